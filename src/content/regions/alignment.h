#pragma once

#include <span>

#include "engine/geometry/mesh_builder.h"

/// The middle line of a road out in the country, laid as a surveyor would set it out: straights and circular bends
/// one after another, each with its own gradient.
namespace kb::regions {

struct Leg {
    float length = 0;  ///< metres, along the ground; of a bend, its arc
    float turn = 0;    ///< Degrees; positive to the right, 0 for a straight.
    float grade = 0;   ///< Rise per metre.
};

constexpr Leg straight(float length, float grade = 0) {
    return {length, 0, grade};
}
/// `turn` degrees round a circle of that radius.
constexpr Leg bend(float turn, float radius, float grade = 0) {
    return {radius * (turn < 0 ? -turn : turn) * kPi / 180, turn, grade};
}

struct Alignment {
    Path middle;
    float heading = 0;  ///< At its end, in degrees from north towards east.
};

/// From `start`, heading that way (degrees from north towards east), with a point at least every few metres.
Alignment lay(Vec3 start, float heading, std::span<const Leg> legs);

}  // namespace kb::regions
