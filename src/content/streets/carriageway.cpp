/*
 * Works out where one direction of a road runs and how its length is shared out. Positions come
 * from planned(), which counts in the plan's direction; at() converts this direction's distance
 * for it, and line() samples at(). The stop line, turning lane and median all build on open(),
 * which asks both junctions for their arms, so those must be linked before any of these are
 * called.
 */
#include "content/streets/carriageway.h"

#include "content/streets/street_network.h"

namespace kb {
namespace {

constexpr float kBendRadius = 90;
constexpr float kBendLength = kBendRadius * kPi / 2;
constexpr float kUnderpassDepth = 5.5f;
constexpr float kRampShare = 0.38f;  // of an underpass, at each end

}  // namespace

// The places start_ and end_ follow the plan, while from and to follow the traffic, so both
// directions share the geometry in planned(). The plan and junctions are held by reference and
// must outlive this. Legs of 300 and 200 m with a corner give 500 - 180 + 141.4 = 461.4 m.
Carriageway::Carriageway(const RoadPlan& plan, bool isForwards, const Junction& start, const Junction& end)
    : road(plan),
      forwards(isForwards),
      from(start),
      to(end),
      start_((forwards ? start : end).plan.place),
      end_((forwards ? end : start).plan.place),
      length_(road.corner
                  ? distance(start_, *road.corner) + distance(*road.corner, end_) - 2 * kBendRadius + kBendLength
                  : distance(start_, end_)) {}

const Carriageway& Carriageway::opposite() const {
    return *to.arm(to.armOf(*this)).out;
}

int Carriageway::lanes() const {
    return road.kind == RoadKind::Drive ? 1 : road.kind == RoadKind::Ring ? 2 : 3;
}

Stretch Carriageway::open() const {
    return {from.setBack(from.armOf(*this)), length_ - to.setBack(to.armOf(*this))};
}

std::optional<Stretch> Carriageway::turnLane() const {
    if (road.kind != RoadKind::Avenue || to.plan.kind != JunctionKind::Crossing) return std::nullopt;
    float length = kTurnLaneLength;
    if (from.plan.kind == JunctionKind::Crossing) {
        // The other way has one too: each may reach no further than half way, less a stretch of median.
        constexpr float kLeastMedian = 10;
        // On a 200 m road with its stop line at 178, this allows 178 - 25 - 105 = 48 m. The taper
        // then starts at 105, and its mirror image at 95, which leaves the 10 m of median.
        length = std::min(length, stopLine() - kTurnLaneTaper - (length_ + kLeastMedian) / 2);
    }
    return Stretch{stopLine() - length, stopLine()};
}

std::optional<Stretch> Carriageway::median() const {
    if (road.kind != RoadKind::Avenue) return std::nullopt;
    const auto end = [](const Carriageway& way) {
        return way.turnLane() ? way.turnLane()->from - kTurnLaneTaper : way.stopLine();
    };
    // The opposite way measures from the other end, so its limit is mirrored to become the start
    // here.
    return Stretch{length_ - end(opposite()), end(*this)};
}

std::optional<float> Carriageway::busStop() const {
    for (const LayBy& layBy : road.layBys) {
        if (layBy.use == LayBy::BusStop && layBy.forwards == forwards) return own(layBy.stretch).to;
    }
    return std::nullopt;
}

// Mirroring also swaps the ends, to keep from before to: 30 to 50 on a 200 m road becomes 150 to
// 170.
Stretch Carriageway::own(Stretch planned) const {
    return forwards ? planned : Stretch{length_ - planned.to, length_ - planned.from};
}

Vec3 Carriageway::planned(float along) const {
    const Vec2 corner = road.corner.value_or(end_);
    const Vec2 in = normalized(corner - start_), out = normalized(end_ - corner);
    // Distance past the point where the bend leaves the first leg, 90 m short of the corner.
    // Without a corner it stays 0, so the straight line from start_ serves throughout.
    const float intoBend = road.corner ? along - (distance(start_, corner) - kBendRadius) : 0;
    Vec2 place = start_ + in * along;
    if (intoBend >= kBendLength) {
        place = end_ - out * (length_ - along);
    } else if (intoBend > 0) {
        const float angle = intoBend / kBendRadius;
        // A quarter circle touching both legs: angle 0 gives 90 m before the corner along in, and
        // a right angle gives 90 m beyond it along out.
        place = corner + (in * (std::sin(angle) - 1) + out * (1 - std::cos(angle))) * kBendRadius;
    }

    float depth = 0;
    if (road.underpass) {
        const auto [first, last] = *road.underpass;
        const float ramp = (last - first) * kRampShare;
        // The second smoothstep has its edges reversed, so it falls towards the far end. An
        // underpass from 100 to 200 has ramps of 38 m and lies at full depth from 138 to 162.
        depth = kUnderpassDepth * smoothstep(first, first + ramp, along) * smoothstep(last, last - ramp, along);
    }
    return {place.x, -depth, place.y};
}

Pose Carriageway::at(float along, float offset) const {
    // Flipping the distance here also turns the heading round, since the points half a metre ahead
    // and behind swap over.
    const auto centre = [&](float distance) { return planned(forwards ? distance : length_ - distance); };
    const Quat heading = lookRotation(centre(along + 0.5f) - centre(along - 0.5f));
    return {centre(along) + heading * kRight * offset, heading};
}

Path Carriageway::line(Stretch stretch, float offset, float step) const {
    constexpr float kCurvedStep = 6;
    const float span = stretch.to - stretch.from;
    if (step == 0) step = road.corner || road.underpass ? kCurvedStep : span;
    // Rounding up keeps pieces within the step: 100 m at 6 m makes 17 pieces and 18 points.
    const int pieces = std::max(static_cast<int>(std::ceil(span / step)), 1);
    Path points;
    for (int i = 0; i <= pieces; ++i) points.push_back(at(stretch.from + span * i / pieces, offset).position);
    return points;
}

}  // namespace kb
