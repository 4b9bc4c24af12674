// What the candidate does next.

#include "harness/candidate.h"

#include <fmt/core.h>

#include "car/gear_stick.h"
#include "engine/audio/speech.h"
#include "judging/road/scene_juhang.h"
#include "world/traffic/ai_car.h"

namespace kb {
namespace {

using enum Instruction::Code;

// How long the indicator must have been on before changeLane may move over. The same time decides
// how far ahead of its starting point it begins to signal.
constexpr float kSignalNotice = 4.3f;  // seconds
constexpr float kTurningSpeed = 20;
constexpr float kRunOut = 16;  // metres of straight after a turn

// The 300 and 100 announcements of a turn mean the same, so hearing the second changes nothing.
// None is a real instruction here, to park at the end, and differs from having heard nothing.
constexpr std::pair<Phrase::Number, Instruction::Code> kMeanings[] = {
    {Phrase::LeftIn300, Left},       {Phrase::LeftIn100, Left},         {Phrase::RightIn300, Right},
    {Phrase::RightIn100, Right},     {Phrase::StraightIn300, Straight}, {Phrase::StraightIn100, Straight},
    {Phrase::TurnRound, TurnAround}, {Phrase::EndAhead, None},
};

void append(Path& path, const Path& more) {
    for (const Vec3& point : more) {
        // Drops points that all but coincide with the last one kept, as happens where two pieces
        // join. After an end at 0, points at 0.1, 0.15 and 0.3 leave only the last. The path must
        // already hold a point.
        if (distance(point, path.back()) > 0.2f) path.push_back(point);
    }
}

}  // namespace

// The candidate begins in the lay-by, which counts as one lane beyond the last. way_ points into
// route_, which must therefore have at least one stage.
Candidate::Candidate(TestDriver& driver)
    : driver_(driver),
      signals_(driver.car().scene().find<TestCity>()->signals),
      route_(testCityStreets()),
      way_(&route_.stages.front().way),
      lane_(way_->lanes() + 1) {
    for (AICAR* vehicle : driver.car().scene().root().getAllBelow<AICAR>()) traffic_.push_back(vehicle->object());
}

// Each round of the loop deals with one road and the junction or parking at its end. A
// PlaytestError from anywhere below becomes false, and whereabouts then still tells where the car
// was.
bool Candidate::takeTest() {
    try {
        pullOut();
        while (driver_.cockpit().audiovar != RoadStep::Finished) driveToEndOfRoad();
        return true;
    } catch (const PlaytestError&) {
        return false;
    }
}

std::string Candidate::whereabouts() const {
    const Vec2 place = placeOn(*way_, driver_.axlePoint(0.5f));
    return fmt::format("{} to {}, {:.1f} m along, {:.1f} m out, lane {}, speed {}", way_->from.plan.name,
                       way_->to.plan.name, place.y, place.x, lane_, driver_.car().currentSpeed);
}

void Candidate::pullOut() {
    driver_.getReady();
    indicate(Indicator::Left);
    const float here = along();
    const Stretch lane{way_->laneOffset(way_->lanes()) - 2, way_->kerbOffset()};
    // The gap is awaited here because changeLane does no waiting when it starts from the lay-by.
    // The window reaches 25 m back for traffic coming up and 20 m ahead.
    if (!driver_.hands.waitUntil([&] { return isFree(*way_, {here - 25, here + 20}, lane, 6); }, 200))
        throw PlaytestError("there is no gap to pull out into");
    changeLane(way_->lanes(), 0, way_->stopLine());
}

/// It acts on what it has heard once the route arrow is up as well.
std::optional<Instruction::Code> Candidate::instruction() {
    if (!followsDirections) return route_.stages[stage_].turn;
    const GearSwich& cockpit = driver_.cockpit();
    for (const std::string& words : cockpit.game().speech().spoken()) {
        for (const auto& [phrase, meaning] : kMeanings) {
            // A later phrase overwrites an earlier one, and the meaning stays in heard_ between
            // calls until arriveOn clears it.
            if (words == cockpit.NvoiceText[phrase]) heard_ = meaning;
        }
    }
    const bool needsArrow = heard_ == Left || heard_ == Right || heard_ == Straight;
    return needsArrow && !cockpit.imt4->navi2->activeInScene() ? std::nullopt : heard_;
}

void Candidate::driveToEndOfRoad() {
    // The watch ends this drive as soon as an instruction is there, which leaves the rest of the
    // road for changing lanes. Coming within 10 m of the stop line without one is an error.
    follow({.path = laneAhead(way_->stopLine() - 10),
            .watch = [&](Intent& intent) { intent.finished = instruction().has_value(); }});
    if (!instruction()) throw PlaytestError("no instruction came");

    const Stage stage{*way_, *instruction(), 0, lane_};
    const float solid = way_->stopLine() - Carriageway::kSolidLength;
    // Moves one lane at a time, as changeLane updates lane_: from 3 to 1 it goes by way of 2. The
    // turn lane cannot be entered much before it opens but may be entered up to the solid line;
    // other changes must end 25 m sooner.
    for (const int wanted = stage.laneFor(lane_); lane_ != wanted;) {
        const int next = lane_ + (wanted > lane_ ? 1 : -1);
        const bool turnLane = next == Carriageway::kTurnLane;
        changeLane(next, turnLane ? way_->turnLane()->from - 15 : 0, turnLane ? solid : solid - 25);
    }
    stage.turn == None ? park() : stage.turn == TurnAround ? turnRound(stage) : cross(stage);
}

/// It begins no sooner than `from`, and waits for a gap rather than pass the deadline.
void Candidate::changeLane(int lane, float from, float deadline) {
    constexpr float kShortest = 20;     // metres
    constexpr float kPatience = 9;      // seconds of signalling
    constexpr float kSettlingTime = 1;  // seconds, on top of the next signal's notice
    const GearSwich& cockpit = driver_.cockpit();
    const Indicator side = lane < lane_ ? Indicator::Left : Indicator::Right;
    const float offset = way_->laneOffset(lane);
    const auto speed = [&] { return driver_.car().rb->speed(); };
    const auto span = [&] {
        // The inner max keeps the upper bound from falling below the lower, which std::clamp
        // requires. At speed 10 with no reaction time the change takes 25 m; with 22 m left it
        // takes 22, and with 12 m left still 20.
        return std::clamp(speed() * (2.5f + 2 * driver_.reactionTime), kShortest,
                          std::max(deadline - along(), kShortest));
    };
    const auto gap = [&] {
        return isFree(*way_, {along() - 12, along() + span() + 8}, {offset - 2, offset + 2}, 4) &&
               isFree(*way_, {along(), along() + kShortest}, {way_->laneOffset(lane_) - 1, way_->laneOffset(lane_) + 1},
                      0);
    };

    const float start = along();
    const double since = cockpit.game().clock().unscaledTime();
    const bool fromLayBy = lane_ > way_->lanes();
    const auto await = [&](Intent& intent) {
        // The cockpit's timer counts down from 4, so the difference is the time signalled; at -0.3
        // it comes to 4.3 seconds.
        const float signalled = 4 - (side == Indicator::Left ? cockpit.mytimerArrow1 : cockpit.mytimerArrow2);
        // Signalling begins about 5.3 seconds before the starting point: 53 m away at speed 10.
        // The floor of 4 keeps a distance of some 21 m even for a standing car.
        const bool near = along() + std::max(speed(), 4.0f) * (kSignalNotice + 1) > from;
        const bool settled = cockpit.game().clock().unscaledTime() > since + kSettlingTime;
        indicate(near && settled && signalled < kPatience ? side : Indicator::Off);
        intent.speed = std::min(intent.speed, 30.0f);
        // stopAt counts from the start of this path, hence the subtraction. Without a gap the car
        // halts 20 m before the deadline, which leaves room for the shortest change.
        intent.stopAt = std::min(intent.stopAt, deadline - kShortest - start);
        intent.finished = signalled > kSignalNotice && along() >= from && gap();
    };
    if (!fromLayBy) follow({.path = laneAhead(way_->length()), .watch = await});

    constexpr int kSteps = 12;
    // Read again after the wait, since the car has moved on and its speed may have changed.
    const float here = along(), length = span();
    Path path;
    for (int step = 0; step <= kSteps; ++step) {
        const float share = static_cast<float>(step) / kSteps;
        // Smoothstep makes the path leave and join parallel to the lanes: a quarter of the way
        // along, the car is only about 16% across.
        path.push_back(
            way_->at(here + length * share, lerp(way_->laneOffset(lane_), offset, smoothstep(0.0f, 1.0f, share)))
                .position);
    }
    path.push_back(way_->at(here + length + 2, offset).position);
    follow({.path = path, .watch = [&](Intent& intent) {
                intent.speed = std::min(intent.speed, lane > way_->lanes() ? 18.0f : 30.0f);
            }});
    // Set only once the move is complete, because laneAhead and the gap check go by the lane the
    // car is still in.
    lane_ = lane;
    indicate(Indicator::Off);
}

void Candidate::cross(const Stage& stage) {
    // The lane must allow this turn, which the lane changes in driveToEndOfRoad have seen to.
    const Movement& movement = *stage.movementFrom(lane_);
    const Carriageway& out = *movement.out;
    const ArmSignals signals = signals_.ahead(*way_);
    const Ref<Signal> farWalk = signals_.ahead(out.opposite()).walk;

    Plan plan{laneAhead(way_->stopLine())};
    // Measured to the car's nose, so that it is the nose and not the axle that stops at the line:
    // 40 m away with 3 m of nose gives 37.
    const float line = way_->stopLine() - along() - driver_.noseAhead();
    append(plan.path, movement.path);
    // Taken before the run-out is added, while the path still ends where the junction does.
    const float zebra = Route(plan.path).length() - driver_.noseAhead();
    append(plan.path, {out.at(out.open().from + kRunOut, out.laneOffset(movement.outLane)).position});

    if (stage.turn == Right) {
        // It stops whatever the light shows, and does not set off towards pedestrians.
        const auto clear = [=, this] {
            const float offset = way_->laneOffset(lane_), exit = movement.out->laneOffset(movement.outLane);
            return waitedInNeutral_ && farWalk->vPos == WalkPhase::kWait &&
                   isFree(*movement.out, {-15, movement.out->open().from + 15}, {exit - 2, exit + 2}, 4) &&
                   isFree(*way_, {way_->stopLine(), way_->length()}, {offset - 1, offset + 6}, 0);
        };
        // Cleared so that a wait at an earlier junction does not count for this one.
        waitedInNeutral_ = false;
        plan.gates.push_back({line, signals.walk, WalkPhase::kWait, clear});
    } else {
        const float go = !way_->turnLane()    ? SimultaneousPhase::kGo
                         : stage.turn == Left ? GeneralPhase::kLeftArrow
                                              : GeneralPhase::kGreen;
        plan.gates.push_back({line, signals.light, go});
    }
    plan.gates.push_back({zebra, farWalk, WalkPhase::kWait});

    const Indicator side = stage.turn == Left ? Indicator::Left : Indicator::Right;
    plan.watch = [&](Intent& intent) {
        // What was said up to here belongs to this junction. Left in place, it would be taken by
        // instruction() as the order for the next road.
        if (intent.along < zebra) driver_.cockpit().game().speech().clearSpoken();
        if (stage.turn == Straight) return;
        if (intent.along > line - 45 && intent.along < zebra - 4) indicate(side);
        if (intent.along > line - 20) intent.speed = std::min(intent.speed, kTurningSpeed);
    };
    follow(plan);
    arriveOn(out, movement.outLane);
}

void Candidate::turnRound(const Stage& stage) {
    const Carriageway& back = way_->opposite();
    const float place = std::max(way_->uTurnWindow().from + 22, along() + 8);
    const float kerbLane = back.laneOffset(back.lanes());
    // A half circle of this radius carries the car across by the kerb lane's offset, 9 m for a
    // radius of 4.5, but it is not made tighter than 1.3 wheelbases.
    const float radius = std::max(kerbLane / 2, 1.3f * driver_.wheelbase());

    PathPen pen = driver_.ahead();
    pen.path = laneAhead(place);
    // The pen started from the car, so after its path is replaced the heading must be set to the
    // road's at the turning place, or the arc would leave at an angle.
    pen.heading = eulerAngles(way_->at(place).rotation).y;
    const float line = place - along();
    // The same place as measured on the way back: 150 m along a 200 m road is 50 m along the
    // opposite one.
    const float here = back.length() - place;
    Plan plan{pen.turn(-180, radius).path};
    const float settled = back.length() - stage.end() + 22;
    append(plan.path, back.line({settled - 12, settled}, kerbLane));
    const auto clear = [&] { return isFree(back, {here - 30, here + 12}, {1, back.kerbOffset()}, 5); };
    plan.gates.push_back({line, signals_.ahead(*way_).light, GeneralPhase::kLeftArrow, clear});
    plan.watch = [&](Intent& intent) {
        if (intent.along < line + radius * 2) {
            indicate(Indicator::Left);
            driver_.cockpit().game().speech().clearSpoken();
        }
        if (intent.along > line + radius * 5) indicate(Indicator::Off);
        // The arc is about 3.14 radii long, so the slow speed lasts until a little beyond its end.
        if (intent.along < line + radius * 4)
            intent.speed = std::min(intent.speed, intent.along > line - 8 ? 6.0f : 18.0f);
    };
    follow(plan);
    arriveOn(back, back.lanes());
}

void Candidate::park() {
    const Stretch bay = route_.bay();
    changeLane(way_->lanes() + 1, bay.from - 22, bay.to - 8);
    // The max keeps at least a metre of path if the car is already past the stopping place.
    follow({.path = laneAhead(std::max(bay.to - 8, along() + 1)), .stopAtEnd = true});
    if (hasManualGearbox(driver_.car().carIndex())) {
        driver_.shift(ManualGear::First);
    } else {
        driver_.select(Lever::Park);
    }
    driver_.setParkingBrake(true);
    // Checked last, since the stop, the gear and the parking brake all come before the test can
    // count as finished. That state also ends the loop in takeTest.
    if (driver_.cockpit().audiovar != RoadStep::Finished) throw PlaytestError("parking does not end the test");
}

void Candidate::arriveOn(const Carriageway& way, int lane) {
    // Only the address is kept, so the way must outlive the drive along it.
    way_ = &way;
    lane_ = lane;
    ++stage_;
    heard_.reset();
    indicate(Indicator::Off);
}

}  // namespace kb
