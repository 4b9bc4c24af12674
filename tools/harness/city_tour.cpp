#include "harness/city_tour.h"

#include "content/scenery/paths.h"
#include "engine/scene/scene.h"
#include "world/traffic/ai_car.h"

namespace kb {
namespace {

constexpr float kTownSpeed = 45, kSchoolSpeed = 27;

/// It keeps to its lane, which a left turn from an avenue begins by leaving.
const Movement& chooseMovement(const Carriageway& way, int lane, Random& random) {
    std::vector<const Movement*> choices;
    for (const Movement& each : way.to.movements) {
        const bool reachable = std::max(each.inLane, 1) == lane || way.road.kind == RoadKind::Ring;
        if (each.in == &way && reachable && each.out->road.kind != RoadKind::Drive) choices.push_back(&each);
    }
    return *choices[random.index(choices.size())];
}

bool mustWait(const StreetSignals& signals, const Movement& movement) {
    if (!movement.in->to.signalled()) return false;
    const auto walking = [](const ArmSignals& arm) { return arm.walk && arm.walk->vPos == WalkPhase::kWalk; };
    const ArmSignals own = signals.ahead(*movement.in);
    if (movement.turn != Instruction::Right) return !letsGo(*own.light, movement.turn);
    if (walking(own) || walking(signals.ahead(movement.out->opposite()))) return true;
    // It gives way by waiting until the road that it joins has red.
    const Junction& junction = movement.in->to;
    const ArmSignals fromLeft = signals.at(junction, junction.armOf(*movement.in) + 1);
    if (junction.plan.kind == JunctionKind::Crossing) return false;
    return fromLeft.light ? letsGo(*fromLeft.light, Instruction::Straight) : !letsGo(*own.light, Instruction::Straight);
}

}  // namespace

TestCity& testCityOf(Playtest& play) {
    return *play.game.scene().find("TestCity")->get<TestCity>();
}

bool letsGo(const TrafficLight& light, Instruction::Code turn) {
    if (!dynamic_cast<const SignLightAniILBAN*>(&light))
        return light.vPos == SimultaneousPhase::kGo || light.vPos == TeePhase::kGo;
    return light.vPos == (turn == Instruction::Left ? GeneralPhase::kLeftArrow : GeneralPhase::kGreen);
}

float tourCity(Playtest& play, const Carriageway& first, float seconds, std::uint64_t seed) {
    TestDriver driver(play);
    const StreetSignals& signals = testCityOf(play).signals;
    const std::vector<AICAR*> traffic = play.game.scene().find("Traffic")->getAllBelow<AICAR>();
    Random random(seed);
    const Carriageway* way = &first;
    int lane = way->lanes();
    float covered = 0;
    while (seconds > 0) {
        const Movement& movement = chooseMovement(*way, lane, random);
        const Route centre(way->line({0, way->length()}, 0, 5));
        const float start = centre.nearest(driver.axlePoint(0.5f), way->length() / 2, way->length());
        const float offset = centre.offset(driver.axlePoint(0.5f), start);
        const Stretch shift = movement.inLane == Carriageway::kTurnLane
                                  ? Stretch{way->median()->to, way->turnLane()->from}
                                  : Stretch{start, start + 40};
        Path path;
        for (float along = start; along < way->stopLine() - 2; along += 3) {
            const float share = smoothstep(shift.from, shift.to, along);
            path.push_back(way->at(along, lerp(offset, way->laneOffset(movement.inLane), share)).position);
        }
        const float line = paths::lengthOf(path) + distance(path.back(), movement.path.front()) - driver.noseAhead();
        path.insert(path.end(), movement.path.begin(), movement.path.end());
        const Route route(path);

        const auto watch = [&](Intent& intent) {
            seconds -= play.frameTime();
            intent.finished = seconds <= 0;
            intent.speed = way->road.schoolZone ? kSchoolSpeed : kTownSpeed;
            const bool canStop = line - intent.along > driver.car().currentSpeed / 4 - 1;
            intent.stopAt = canStop && mustWait(signals, movement) ? line - 1 : route.length() + 100;
            for (const AICAR* car : traffic) {
                if (!car->object().activeSelf()) continue;
                const Vec3 tail = car->wheels[car->wheels.count() - 1]->object().position();
                if (distance(tail, driver.axlePoint(0.5f)) > 50) continue;
                const float along = route.nearest(tail, intent.along + 25, 25);
                if (along > intent.along + 2 && std::abs(route.offset(tail, along)) < 1.9f)
                    intent.stopAt = std::min(intent.stopAt, along - 8);
            }
        };
        const Vec3 before = driver.axlePoint(0.5f);
        const LegReport report =
            driver.drive({.path = path, .speed = kTownSpeed, .stopAtEnd = false, .timeLimit = 400, .watch = watch});
        if (!report) throw PlaytestError("the tour came to a halt before " + way->to.plan.name);
        covered += distance(before, driver.axlePoint(0.5f));
        way = movement.out;
        lane = movement.outLane;
    }
    return covered;
}

}  // namespace kb
