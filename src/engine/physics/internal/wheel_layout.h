#pragma once

#include <span>

#include "engine/math/math.h"

namespace kb {

/// A wheel's place among the wheels of its body.
struct WheelMount {
    Vec2 place{0, 0};  ///< Metres to the right of the centre of mass, and ahead of it.
    float steerAngle = 0;
    float weightShare = 0;
};

/// Gives each wheel the share of the weight that holds the body level; as even as can be, and 1 in all.
void shareWeight(std::span<WheelMount> mounts);
/// Turns the steered wheels so that all roll round one point, in line with the wheels that are not steered.
void linkSteering(std::span<WheelMount> mounts);

}  // namespace kb
