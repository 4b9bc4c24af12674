/*
 * Splits a body's weight among its wheels and bends their steering angles to one common turn. Both
 * functions rewrite the mounts in place, and neither reads what the other writes.
 */
#include "engine/physics/internal/wheel_layout.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace kb {

void shareWeight(std::span<WheelMount> mounts) {
    const float count = static_cast<float>(mounts.size());
    Vec2 middle{0, 0};
    for (const WheelMount& mount : mounts) middle += mount.place / count;

    // The shares vary linearly with the place, at the slope that makes their moments about the centre of mass cancel.
    constexpr float kLeastSpread = 1e-3f;  // m²; keeps wheels in one line solvable
    glm::mat2 spread(kLeastSpread);
    for (const WheelMount& mount : mounts) spread += glm::outerProduct(mount.place - middle, mount.place - middle);
    // Wheels 1 m ahead and 2 m behind give a middle of -0.5 and a slope near 0.11, so shares of
    // 2/3 and 1/3.
    const Vec2 slope = glm::inverse(spread) * -middle;

    float total = 0;
    for (WheelMount& mount : mounts) {
        // Cutting a negative share to zero raises the sum above 1, hence the division by the total
        // below.
        mount.weightShare = std::max(0.0f, 1 / count + dot(slope, mount.place - middle));
        total += mount.weightShare;
    }
    for (WheelMount& mount : mounts) mount.weightShare /= total;
}

void linkSteering(std::span<WheelMount> mounts) {
    float pivot = 0;
    float fixedCount = 0;
    for (const WheelMount& mount : mounts) {
        if (mount.steerAngle != 0) continue;
        pivot += mount.place.y;
        ++fixedCount;
    }
    if (fixedCount == 0) return;
    pivot /= fixedCount;

    float tangents = 0;
    float wheelbases = 0;
    for (const WheelMount& mount : mounts) {
        if (mount.steerAngle == 0) continue;
        tangents += std::tan(radians(mount.steerAngle));
        wheelbases += mount.place.y - pivot;
    }
    constexpr float kLeastWheelbase = 0.1f;
    // Also reached when no wheel is turned, or when steered wheels ahead of and behind the pivot
    // cancel out.
    if (std::abs(wheelbases) < kLeastWheelbase) return;

    const float curvature = tangents / wheelbases;
    for (WheelMount& mount : mounts) {
        if (mount.steerAngle == 0) continue;
        // With curvature 0.2, 2.5 m ahead of the pivot, wheels at x = 0.75 and -0.75 get about
        // 30.5 and 23.5 degrees.
        mount.steerAngle = degrees(std::atan2(curvature * (mount.place.y - pivot), 1 - curvature * mount.place.x));
    }
}

}  // namespace kb
