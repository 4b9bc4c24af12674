/*
 * Turns a plan into junctions and carriageways that point at each other, then works out each
 * lawful movement through a junction as a path. The constructor's order matters: junctions first,
 * then two carriageways for each road, then the arms, and last the movements, which look up
 * neighbouring arms. Junctions refer into the stored plan and movements hold pointers to
 * carriageways, so none of these may move once built. The curves in the anonymous namespace serve
 * pathBetween, which joins one lane's end to another's start.
 */
#include "content/streets/street_network.h"

#include <fmt/core.h>

#include "engine/scene/miss.h"

namespace kb {
namespace {

/// The arm on the side of the junction that `outwards` points to.
int armTowards(Vec3 outwards) {
    if (std::abs(outwards.z) > std::abs(outwards.x)) return outwards.z < 0 ? 1 : 3;
    return outwards.x < 0 ? 2 : 4;
}

/// Straight on as far as need be, then the widest quarter circle that joins two lanes at right angles.
Path quarterTurn(const Pose& from, const Pose& to) {
    constexpr int kSteps = 10;
    const Vec3 in = from.rotation * kForward, out = to.rotation * kForward;
    // The corner is where the entry lane's line comes level with the exit. From (0, 0) heading
    // along z to (10, 14) heading along x, it is (0, 14); the shorter leg gives radius 10, so the
    // arc runs from (0, 4) to (10, 14). If the exit leg is the longer, the arc ends short of the
    // exit and pathBetween adds the rest.
    const Vec3 corner = from.position + in * dot(to.position - from.position, in);
    const float radius = std::min(distance(from.position, corner), distance(corner, to.position));
    Path path;
    for (int step = 0; step <= kSteps; ++step) {
        const float angle = kPi / 2 * step / kSteps;
        path.push_back(corner + (in * (std::sin(angle) - 1) + out * (1 - std::cos(angle))) * radius);
    }
    return path;
}

/// A smooth curve that leaves and arrives in the directions of the two poses. It leaves out its first point.
void appendCurve(Path& path, const Pose& from, const Pose& to) {
    constexpr int kSteps = 8;
    const float reach = distance(from.position, to.position) * 0.38f;
    const Vec3 a = from.position, b = a + from.rotation * kForward * reach;
    const Vec3 d = to.position, c = d - to.rotation * kForward * reach;
    // Starts at 1, not 0, because the path must already end at the first pose; a second copy would
    // make a piece of no length.
    for (int step = 1; step <= kSteps; ++step) {
        const float t = static_cast<float>(step) / kSteps;
        path.push_back(lerp(lerp(lerp(a, b, t), lerp(b, c, t), t), lerp(lerp(b, c, t), lerp(c, d, t), t), t));
    }
}

/// Anticlockwise, as seen from above.
Path roundTheIsland(Vec3 centre, const Pose& from, const Pose& to) {
    constexpr float kMerge = 40;  // degrees between an arm and where its lane meets the circle
    constexpr float kStep = 10;
    const auto onCircle = [&](float bearing) {
        return Pose{centre + euler(0, bearing, 0) * kForward * Junction::kRoundaboutRadius, euler(0, bearing - 90, 0)};
    };
    const float entryBearing = eulerAngles(from.rotation).y + 180;
    // How far round to drive, with bearings falling on the way. Entering on heading 0 gives
    // entryBearing 180: leaving on 90 makes 90, on 0 makes 180, and back on 180 makes 360. Adding
    // 675 and then 45 puts the wrap at 45 degrees, so a small rounding error cannot turn a full
    // circle into none.
    const float round = std::fmod(entryBearing - eulerAngles(to.rotation).y + 675, 360.0f) + 45;  // 90 to 360
    const int steps = static_cast<int>(std::lround((round - 2 * kMerge) / kStep));

    Path path{from.position};
    appendCurve(path, from, onCircle(entryBearing - kMerge));
    for (int step = 1; step <= steps; ++step) path.push_back(onCircle(entryBearing - kMerge - kStep * step).position);
    appendCurve(path, onCircle(entryBearing - kMerge - kStep * steps), to);
    return path;
}

// Adds nothing if that arm has no road out. A negative outLane stands for the kerb lane, whose
// number is known only once the road out is found.
void addMovement(Junction& junction, const Carriageway& in, int inLane, Instruction::Code turn, int outLane) {
    const Carriageway* out = junction.arm(armAfter(junction.armOf(in), turn)).out;
    if (!out) return;
    if (outLane < 0) outLane = out->lanes();
    junction.movements.push_back({&in, inLane, out, outLane, turn, junction.pathBetween(in, inLane, *out, outLane)});
}

void addMovements(Junction& junction, const Carriageway& in) {
    constexpr int kKerbLane = -1;
    const JunctionKind kind = junction.plan.kind;
    if (kind == JunctionKind::Roundabout) {
        for (const auto turn : {Instruction::Right, Instruction::Straight, Instruction::Left})
            addMovement(junction, in, in.lanes(), turn, kKerbLane);
        return;
    }
    // The through road of a T-junction gets no left turn. Its stem gets two side by side, from
    // lanes 1 and 2 into the same lanes.
    if (kind != JunctionKind::Tee || junction.armOf(in) == junction.stem()) {
        addMovement(junction, in, in.turnLane() ? Carriageway::kTurnLane : 1, Instruction::Left, 1);
    }
    if (kind == JunctionKind::Tee && junction.armOf(in) == junction.stem())
        addMovement(junction, in, 2, Instruction::Left, 2);
    const int lanesAhead = in.lanes() - (kind == JunctionKind::Crossing ? 1 : 0);  // there the kerb lane only turns
    for (int lane = 1; lane <= lanesAhead; ++lane) addMovement(junction, in, lane, Instruction::Straight, lane);
    addMovement(junction, in, in.lanes(), Instruction::Right, kKerbLane);
}

}  // namespace

int Junction::armOf(const Carriageway& way) const {
    const bool leaving = &way.from == this;
    // Looks 1 m in from the junction's end rather than at the far junction, so a road that bends
    // still counts for the arm where it meets this one. At the very end the difference would be
    // zero and have no direction.
    return armTowards(way.at(leaving ? 1 : way.length() - 1).position - centre());
}

int Junction::stem() const {
    // Arm numbers wrap, so the one opposite 3 is 5, which is arm 1. The result is 0 if each arm
    // with a road has one opposite.
    for (int number = 1; number <= 4; ++number) {
        if (arm(number).in && !arm(number + 2).in) return number;
    }
    return 0;
}

Path Junction::pathBetween(const Carriageway& in, int inLane, const Carriageway& out, int outLane) const {
    const Pose entry = in.at(in.open().to, in.laneOffset(inLane));
    const Pose exit = out.at(out.open().from, out.laneOffset(outLane));

    Path path{entry.position, exit.position};
    if (plan.kind == JunctionKind::Roundabout) {
        path = roundTheIsland(centre(), entry, exit);
    } else if (armOf(out) != armAfter(armOf(in), Instruction::Straight)) {
        path = quarterTurn(entry, exit);
    }
    // Put in last, since the curves begin at the junction's mouth. The stop line is thus the first
    // point, and paintJunction relies on that to leave it out.
    path.insert(path.begin(), in.at(in.stopLine(), in.laneOffset(inLane)).position);
    if (distance(path.back(), exit.position) > 0.1f) path.push_back(exit.position);
    return path;
}

bool Junction::hasZebra(int number) const {
    if (plan.kind == JunctionKind::Tee) return arm(number).in && number != armAfter(stem(), Instruction::Left);
    return plan.kind == JunctionKind::Crossing;
}

float Junction::setBack(int number) const {
    if (plan.kind == JunctionKind::End) return 0;
    if (plan.kind == JunctionKind::Roundabout) return kRoundaboutRadius + 20;
    // Far enough out for the kerbs of the roads on either side to sweep round into this one's.
    float widest = 0;
    // These are the arms to either side. With kerbs 12 m and 9 m from the middle of their roads,
    // the result is 12 + 9 = 21. It reads the arms, so they must be linked first.
    for (const int side : {number + 1, number + 3}) {
        if (arm(side).in) widest = std::max(widest, arm(side).in->kerbOffset());
    }
    return widest + kKerbRadius;
}

StreetNetwork::StreetNetwork(StreetPlan plan) : plan_(std::move(plan)) {
    // A deque keeps its elements in place as it grows, so the references that carriageways take to
    // these junctions stay good.
    for (const JunctionPlan& junction : plan_.junctions) junctions_.push_back({junction});
    for (const RoadPlan& road : plan_.roads) {
        for (const bool forwards : {true, false}) {
            carriageways_.emplace_back(road, forwards, junction(forwards ? road.from : road.to),
                                       junction(forwards ? road.to : road.from));
        }
    }
    for (Junction& junction : junctions_) {
        for (const Carriageway& way : carriageways_) {
            if (&way.to == &junction) junction.arms[junction.armOf(way) - 1].in = &way;
            if (&way.from == &junction) junction.arms[junction.armOf(way) - 1].out = &way;
        }
    }
    // Needs a pass of its own: a movement may lead to any arm, so all arms must be linked before
    // the first is added.
    for (Junction& junction : junctions_) {
        for (const Junction::Arm& arm : junction.arms) {
            if (arm.in) addMovements(junction, *arm.in);
        }
    }
}

const Junction& StreetNetwork::junction(std::string_view name) const {
    for (const Junction& each : junctions_) {
        if (each.plan.name == name) return each;
    }
    throw Miss(fmt::format("no junction \"{}\"", name));
}

const Carriageway& StreetNetwork::way(std::string_view from, std::string_view to) const {
    for (const Carriageway& each : carriageways_) {
        if (each.from.plan.name == from && each.to.plan.name == to) return each;
    }
    throw Miss(fmt::format("no road from \"{}\" to \"{}\"", from, to));
}

}  // namespace kb
