#include "engine/physics/internal/tyre.h"

namespace kb {
namespace {

/// The impulse that ends `sliding`, or else the one on the edge of the friction ellipse that opposes what sliding is
/// left. Both are -sliding / (response + give): the second for the give that just brings it inside the ellipse.
Vec2 frictionImpulse(Vec2 sliding, Vec2 response, Vec2 limit) {
    constexpr int kNewtonSteps = 3;
    float give = 0;
    for (int step = 0;; ++step) {
        const Vec2 impulse = -sliding / (response + give);
        const Vec2 used = impulse / limit;
        const float excess = length(used);
        if (excess <= 1) return impulse;
        if (step == kNewtonSteps) return impulse / excess;
        // 1 / excess is almost linear in the give, so Newton's method on that needs few steps.
        const Vec2 shares = used / excess;
        give += (excess - 1) / dot(shares, shares / (response + give));
    }
}

}  // namespace

Tyre::Result Tyre::solve(Vec2 velocity, float loadImpulse) const {
    constexpr float kLeastImpulse = 1e-6f;
    const Vec2 limit = glm::max(grip * loadImpulse, kLeastImpulse);
    const float sideResponse = response.x + creep / limit.x;

    const Vec2 locked = frictionImpulse(velocity, {sideResponse, response.y}, limit);
    const float toHold = locked.y * radius - spin * inertia;
    if (std::abs(toHold) <= brakeImpulse) return {locked, 0};

    const float braked = spin + std::copysign(brakeImpulse, toHold) / inertia;
    const Vec2 sliding{velocity.x, velocity.y - braked * radius};
    const Vec2 rolling = frictionImpulse(sliding, {sideResponse, response.y + square(radius) / inertia}, limit);
    return {rolling, braked - rolling.y * radius / inertia};
}

}  // namespace kb
