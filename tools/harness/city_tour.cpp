#include "harness/city_tour.h"

#include "content/open_city/open_city.h"
#include "content/scenery/paths.h"
#include "engine/scene/scene.h"
#include "world/traffic/ai_car.h"

namespace kb {
namespace {

constexpr float kTownSpeed = 45, kSchoolSpeed = 27;
constexpr float kJunctionRadius = 20;  // metres
constexpr float kCrawl = 1;            // m/s

/// It keeps to its lane, which a left turn from an avenue begins by leaving, except on the ring road, where it moves
/// over when nobody is beside it in the other lane. It stays in town.
const Movement& chooseMovement(const Carriageway& way, int lane, const std::function<bool(int)>& laneIsFree,
                               Random& random) {
    std::vector<const Movement*> choices;
    for (const Movement& each : way.to.movements) {
        const int inLane = std::max(each.inLane, 1);
        const bool reachable = inLane == lane || (way.road.kind == RoadKind::Ring && laneIsFree(inLane));
        if (each.in == &way && reachable && each.out->to.plan.kind != JunctionKind::End) choices.push_back(&each);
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

Town townOf(Playtest& play) {
    Scene& scene = play.game.scene();
    if (const Ref<Object> open = scene.find("OpenCity")) {
        const OpenCity& city = *open->get<OpenCity>();
        return {city.streets, city.signals};
    }
    const TestCity& city = *scene.find("TestCity")->get<TestCity>();
    return {city.streets, city.signals};
}

bool letsGo(const TrafficLight& light, Instruction::Code turn) {
    if (!dynamic_cast<const SignLightAniILBAN*>(&light))
        return light.vPos == SimultaneousPhase::kGo || light.vPos == TeePhase::kGo;
    return light.vPos == (turn == Instruction::Left ? GeneralPhase::kLeftArrow : GeneralPhase::kGreen);
}

namespace {

/// A way through the junction at a carriageway's end: along it from `start` metres, moving over from `offset` into the
/// movement's lane, to the stop line, and through by the movement.
struct Approach {
    Path path;
    float line;  ///< Metres along the path at which the car's nose reaches the stop line.
};

Approach intoMovement(const Carriageway& way, float start, float offset, const Movement& movement, float nose) {
    const Stretch shift = movement.inLane == Carriageway::kTurnLane ? Stretch{way.median()->to, way.turnLane()->from}
                                                                    : Stretch{start, start + 40};
    Path path;
    for (float along = start; along < way.stopLine() - 2; along += 3) {
        const float share = smoothstep(shift.from, shift.to, along);
        path.push_back(way.at(along, lerp(offset, way.laneOffset(movement.inLane), share)).position);
    }
    if (path.empty()) path.push_back(way.at(start, offset).position);
    const float line = paths::lengthOf(path) + distance(path.back(), movement.path.front()) - nose;
    path.insert(path.end(), movement.path.begin(), movement.path.end());
    return {std::move(path), line};
}

/// The movement to take out of a carriageway, from the lane that the car is in; none ends the drive.
using Choice =
    std::function<const Movement*(const Carriageway& way, int lane, const std::function<bool(int)>& laneIsFree)>;

/// Drives lawfully through junction after junction, taking the movement chosen at each, until the time is up or there
/// is no choice. Returns the metres covered.
float driveLawfully(Playtest& play, TestDriver& driver, const Carriageway& first, float seconds, const Choice& choose) {
    const StreetSignals& signals = townOf(play).signals;
    const std::vector<AICAR*> traffic = play.game.scene().find("Traffic")->getAllBelow<AICAR>();
    const Carriageway* way = &first;
    int lane = way->lanes();
    float covered = 0;
    while (seconds > 0) {
        const Route centre(way->line({0, way->length()}, 0, 5));
        const float start = centre.nearest(driver.axlePoint(0.5f), way->length() / 2, way->length());
        const float offset = centre.offset(driver.axlePoint(0.5f), start);
        const auto laneIsFree = [&](int wanted) {
            return std::ranges::none_of(traffic, [&](const AICAR* car) {
                const Vec3 place = car->object().position();
                if (!car->object().activeSelf() || distance(place, driver.axlePoint(0.5f)) > 40) return false;
                const float along = centre.nearest(place, start, 40);
                return along > start - 25 && along < start + 15 &&
                       std::abs(centre.offset(place, along) - way->laneOffset(wanted)) < kLaneWidth / 2 + 0.5f;
            });
        };
        const Movement* chosen = choose(*way, lane, laneIsFree);
        if (!chosen) break;
        const Movement& movement = *chosen;
        const auto [path, line] = intoMovement(*way, start, offset, movement, driver.noseAhead());
        const Route route(path);
        const Vec3 junction = way->to.centre();

        const auto watch = [&, line = line](Intent& intent) {
            seconds -= play.frameTime();
            intent.finished = seconds <= 0;
            intent.speed = way->road.schoolZone ? kSchoolSpeed : kTownSpeed;
            const bool canStop = line - intent.along > driver.car().currentSpeed / 4 - 1;
            bool holdBack = mustWait(signals, movement);
            intent.stopAt = route.length() + 100;
            for (const AICAR* car : traffic) {
                if (!car->object().activeSelf() || distance(car->object().position(), driver.axlePoint(0.5f)) > 50)
                    continue;
                // Any of its wheels in the way, as when it swings out of the lane to turn.
                float along = route.length() + 100;
                for (const Ref<WheelCollider>& wheel : car->wheels) {
                    const Vec3 point = wheel->object().position();
                    const float at = route.nearest(point, intent.along + 25, 25);
                    if (at > intent.along + 2 && std::abs(route.offset(point, at)) < 1.9f) along = std::min(along, at);
                }
                const bool ahead = along < route.length();
                if (ahead) intent.stopAt = std::min(intent.stopAt, along - 8);
                // It does not follow a car into the junction unless there is room beyond, and it lets whatever is
                // crossing the junction clear it first.
                const bool inJunction = distance(car->object().position(), junction) < kJunctionRadius;
                const bool stopped = car->RGBDY->speed() < kCrawl;
                if (ahead ? along - 8 > line && stopped : inJunction && !stopped) holdBack = true;
            }
            if (canStop && holdBack) intent.stopAt = std::min(intent.stopAt, line - 1);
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

}  // namespace

float tourCity(Playtest& play, const Carriageway& first, float seconds, std::uint64_t seed) {
    Random random(seed);
    TestDriver driver(play);
    return driveLawfully(play, driver, first, seconds, [&](const Carriageway& way, int lane, const auto& laneIsFree) {
        return &chooseMovement(way, lane, laneIsFree, random);
    });
}

void driveAlong(Playtest& play, TestDriver& driver, const std::vector<const Carriageway*>& ways) {
    std::size_t next = 1;
    driveLawfully(
        play, driver, *ways.front(), std::numeric_limits<float>::infinity(),
        [&](const Carriageway& way, int lane, const auto& /*laneIsFree*/) -> const Movement* {
            if (next == ways.size()) return nullptr;
            const Movement* best = nullptr;
            for (const Movement& each : way.to.movements) {
                if (each.in != &way || each.out != ways[next]) continue;
                if (!best || std::abs(std::max(each.inLane, 1) - lane) < std::abs(std::max(best->inLane, 1) - lane))
                    best = &each;
            }
            if (!best) throw PlaytestError("no way from " + way.from.plan.name + " to " + ways[next]->to.plan.name);
            ++next;
            return best;
        });
}

Path throughJunction(Vec3 from, const Carriageway& in, const Carriageway& out, float onFor) {
    const int lane = in.lanes();
    const Movement* through = nullptr;
    for (const Movement& movement : in.to.movements) {
        if (movement.in == &in && movement.out == &out && movement.inLane == lane) through = &movement;
    }
    if (!through) throw PlaytestError("no way from " + in.from.plan.name + " to " + out.to.plan.name);
    const Route centre(in.line({0, in.length()}, 0, 5));
    const float start = centre.nearest(from, in.length() / 2, in.length());
    Path path = intoMovement(in, start, centre.offset(from, start), *through, 0).path;
    const Path on = out.line({out.open().from, out.open().from + onFor}, out.laneOffset(out.lanes()));
    path.insert(path.end(), on.begin(), on.end());
    return path;
}

}  // namespace kb
