// What is judged at the crossings and at the U-turn.

#include "content/road_test/test_builders.h"
#include "judging/road/crossing_judges.h"
#include "judging/road/signal_repeaters.h"
#include "judging/signals/traffic_lights.h"

namespace kb::road_test {
namespace {

/// No car fits between two of these, and none that is inside its lane touches the next lane's.
constexpr float kLaneJudgeWidth = 2;
constexpr float kPastStopLine = 2;  // metres: up to here a car has only stopped badly
// Measured from near the start of the way out, this puts the exit zones clear of the zebra.
constexpr float kPastZebra = Carriageway::kZebraWidth + 6;

Stretch judgeIn(const Carriageway& way, int lane) {
    return about(way.laneOffset(lane), kLaneJudgeWidth);
}

// Marks where a signal binds the car. `go` is the phase of `shown` that lets it pass, so one light
// can bind two lanes by different phases. The scorer must already be joined to the car's
// controller, which is read through it here.
BindingSignal& addBindingSignal(const Zones& zones, const Carriageway& way, float along, const Ref<Signal>& shown,
                                float go) {
    const Stretch width = withTurnLane(way);
    Object& line = zones.addMarker("BindingSignal", way.at(along, way.kerbOffset() / 2));
    auto& signal = line.add<BindingSignal>(go, width.to - width.from);
    signal.shown = shown;
    signal.car = zones.scorer().imt3->imt;
    return signal;
}

// Sets a judge in each lane at the stop line. Lanes count from the middle of the road to the kerb,
// with the turn lane, where there is one, before lane 1.
void addStopLine(const Zones& zones, const Carriageway& way, const ArmSignals& signals) {
    const int arm = way.to.armOf(way);
    const bool general = way.turnLane().has_value();
    const Stretch along = about(way.stopLine() + kPastStopLine);
    for (int lane = general ? Carriageway::kTurnLane : 1; lane <= way.lanes(); ++lane) {
        // Without a turn lane all lanes go together. With one, the turn lane waits for the arrow
        // and the others for the green.
        const float go = !general                         ? SimultaneousPhase::kGo
                         : lane == Carriageway::kTurnLane ? GeneralPhase::kLeftArrow
                                                          : GeneralPhase::kGreen;
        BindingSignal& light = addBindingSignal(zones, way, way.stopLine(), signals.light, go);
        auto& judge = zones.add<LightJudge>(way, along, judgeIn(way, lane));
        // The arm gives the tens and the lane the units. A turn lane moves the rest up by one: on
        // arm 2, lane 1 is 21 without it and 22 with it.
        judge.InColl = arm * 10 + lane + general;
        judge.imtS = light;

        if (lane < way.lanes()) {
            light.stopLine =
                zones.addLine(PenaltyLine::StopLine, way, about(way.stopLine() + 0.5f), judgeIn(way, lane)).object();
        } else {
            // The kerb lane gets no penalty line. It is judged by the walkers' signal instead,
            // under the same code as its light, and is free while the walkers wait.
            auto& walkJudge = zones.add<StopLineJudge>(way, along, judgeIn(way, lane));
            walkJudge.InColl = judge.InColl;
            walkJudge.imtS = addBindingSignal(zones, way, way.stopLine(), signals.walk, WalkPhase::kWait);
        }
    }
}

/// Going straight on at a general light, the first car in the queue is also timed through the green.
void addGreenCheck(const Zones& zones, const Carriageway& way, const Ref<Signal>& light) {
    constexpr float kFirstCar = 5;  // metres
    auto& check = zones.add<StopCheck>(way, {way.stopLine() - kFirstCar, way.stopLine()},
                                       Stretch{way.laneOffset(1), way.laneOffset(way.lanes() - 1)},
                                       stop_checks::GamjumLinecollider1);
    check.CollName2 = StopCheck::kGreen;
    // With no mesh it draws nothing. It is there for its material, through which the repeater
    // passes the light's state to the check; a material of its own keeps that from showing
    // elsewhere.
    check.UpC = check.object().add<MeshRenderer>(nullptr, std::make_shared<Material>());
    auto& repeater = check.object().add<GreenRepeater>();
    repeater.shown = light;
    repeater.lamp = check.UpC;
}

/// It reaches past the stop line's judges, since leaving it takes back the right to turn on red.
void addStopCheck(const Zones& zones, const Stage& stage, const Ref<Signal>& light) {
    const Carriageway& way = stage.way;
    const bool general = way.turnLane().has_value();
    const bool timed = general && stage.turn == Instruction::Straight;
    if (timed) addGreenCheck(zones, way, light);

    // The kind follows from the signal's actual type, so `light` must refer to a signal here.
    const StopCheck::Kind& kind = general                                       ? stop_checks::GamjumLinecolliderNChk1
                                  : dynamic_cast<SignLightAniDONGSI1*>(&*light) ? stop_checks::GamjumLinecolliderNChk2
                                                                                : stop_checks::GamjumLinecolliderNChk3;
    // When the inner lanes have the green check, this one keeps to the kerb lane. Otherwise it
    // spans the whole half of the road.
    const Stretch across = timed ? judgeIn(way, way.lanes()) : Stretch{0, way.kerbOffset()};
    auto& check = zones.add<StopCheck>(way, {way.stopLine() - kApproach, way.stopLine() + kPastStopLine}, across, kind);
    check.CollName2 = stage.laneFor(1) == Carriageway::kTurnLane ? StopCheck::kLeftArrow : StopCheck::kGreen;
    check.imtS = light;
}

// Builds the zones on the road that the stage leads into: the far zebra, the lanes to end in and,
// for a turn, the lanes not to end in. The stage's lane must have a movement through the junction.
void addWayOut(const Zones& zones, const Stage& stage, const StreetSignals& signals, bool firstTurn) {
    const Junction& crossing = stage.way.to;
    const Movement& movement = *stage.movementFrom(stage.laneFor(stage.firstLane));
    const Carriageway& out = *movement.out;
    const int fromArm = crossing.armOf(stage.way), arm = crossing.armOf(out);

    const float zebra = out.open().from + 1;
    auto& farSide = zones.add<StopLineJudge>(out, about(zebra), wholeWidth(out));
    // The start zones judge the first turn's signal. Given an arm that no turn leads into, this does not mark it again.
    farSide.InColl = firstTurn ? fromArm : arm;
    farSide.imtS = addBindingSignal(zones, out, zebra, signals.at(crossing, arm).walk, WalkPhase::kWait);

    const Stretch along = about(out.open().from + kPastZebra);
    zones.add<Navi2onoff>(out, about(zebra), wholeWidth(out));
    // Straight on, any lane will do; after a turn, only the movement's own lane counts. Arm 3,
    // lane 2 gives the code 32.
    for (int lane = 1; lane <= out.lanes(); ++lane) {
        if (stage.turn == Instruction::Straight || lane == movement.outLane)
            zones.add<StopLinecolliderCrossOut>(out, along, judgeIn(out, lane)).OutColl = arm * 10 + lane;
    }
    if (stage.turn == Instruction::Straight) return;

    // A turn that ends with half of the car in the next lane has ended in that lane.
    const Stretch wrongLanes = stage.turn == Instruction::Left ? Stretch{out.laneOffset(2) - 0.8f, out.kerbOffset()}
                                                               : Stretch{0, out.laneOffset(out.lanes() - 1) + 0.8f};
    zones.add<StopLinecollider1>(out, along, wrongLanes).InColl = StopLinecollider1::wrongLaneCode(fromArm, stage.turn);
    // A small zone halfway along the turn's path, by count of points: of nine, the one at index 4.
    // It keeps the default code.
    zones.add<StopLinecollider1>({movement.path[movement.path.size() / 2], out.at(0).rotation}, {3, 3});
}

void addUTurn(const Zones& zones, const Carriageway& way, const Ref<Signal>& signal) {
    const Stretch window = way.uTurnWindow();
    // Offsets below zero lie on the oncoming side, so this line runs 0.3 m beyond the median: at
    // -1.3 for a median 2 m wide.
    const Stretch line = about(-way.medianWidth() / 2 - 0.3f);
    zones.addLine(PenaltyLine::UTurn, way, window, line);

    // The cast throws if the signal is of another type, so a stage that turns around must face
    // this kind.
    const auto& light = dynamic_cast<const SignLightAniILBAN&>(*signal);
    auto& judge = zones.add<UturnLinecolliderIlban_1>(way, window, line);
    judge.C_Left = light.Ilban_R_Left;
    judge.H_Green = light.Ilban_G;

    auto& turned = zones.add<CourseOutCk>(way, window, line);
    // One zone serves as both way in and way out, since the car never enters the junction.
    turned.CollInN = turned.CollOutN = CourseOutCk::kTurnAround;
    // Spans both directions 2 m past the end of the open stretch, where a car that missed the
    // window would cross it.
    zones.addLine(PenaltyLine::WrongUTurn, way, about(way.open().to + 2), {-way.kerbOffset(), way.kerbOffset()});
}

}  // namespace

// Goes through the stages and sets up the judging for each that ends in a manoeuvre. The zones on
// the ways out come last, once it is known which junctions are crossed.
void addCrossingZones(const Zones& zones, const TestRoute& route, const StreetSignals& signals) {
    std::vector<const Junction*> crossed;
    for (const Stage& stage : route.stages) {
        if (stage.turn == Instruction::None) continue;
        const Carriageway& way = stage.way;
        const int arm = way.to.armOf(way);
        const ArmSignals ahead = signals.ahead(way);
        addStopCheck(zones, stage, ahead.light);
        if (stage.turn == Instruction::TurnAround) {
            addUTurn(zones, way, ahead.light);
            // A U-turn happens before the junction, so it gets no stop line or way out, and does
            // not count the junction as crossed.
            continue;
        }
        addStopLine(zones, way, ahead);
        // The first stage is known by its address, so the loop must go by reference; a copy would
        // never match.
        addWayOut(zones, stage, signals, &stage == &route.stages.front());
        // The way in is marked per stage, and the ways out per junction below.
        zones.add<CourseOutCk>(way, about(way.open().to), Stretch{0, way.kerbOffset()}).CollInN = arm;
        if (std::ranges::count(crossed, &way.to) == 0) crossed.push_back(&way.to);
    }

    // The route may cross a junction twice, but each of its ways out has one zone.
    for (const Junction* crossing : crossed) {
        // All four arms are marked, not just the one the route takes, so that a wrong exit is
        // noticed too. A junction crossed twice still gets four zones, not eight.
        for (int arm = 1; arm <= 4; ++arm) {
            const Carriageway& out = *crossing->arm(arm).out;
            zones.add<CourseOutCk>(out, about(out.open().from + kPastZebra), lanesOf(out, 1, out.lanes() + 1))
                .CollOutN = arm;
        }
    }
}

}  // namespace kb::road_test
