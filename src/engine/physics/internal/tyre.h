#pragma once

#include "engine/math/math.h"

namespace kb {

/// A wheel on the ground during one step. Every Vec2 is (sideways, forward).
///
/// Forces worked out from slip would jitter at rest, because a step is far longer than a tyre takes to grip. So the
/// tyre gives the impulse that would end its sliding within the step, as far as its grip allows.
struct Tyre {
    float radius = 0;
    float inertia = 0;
    float spin = 0;          ///< rad/s that the motor alone would bring it to.
    float brakeImpulse = 0;  ///< The most that the brake can do, in N m s.
    Vec2 response{0, 0};     ///< m/s that the contact point gains per N s.
    Vec2 grip{0, 0};         ///< The most impulse per unit of load impulse.
    float creep = 0;         ///< m/s at which the rolling tread gives way sideways when all its grip is used.

    struct Result {
        Vec2 impulse;  ///< On the body.
        float spin;
    };
    /// `velocity` is what the contact point would have without this tyre.
    Result solve(Vec2 velocity, float loadImpulse) const;
};

}  // namespace kb
