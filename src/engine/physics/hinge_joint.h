#pragma once

#include "engine/physics/joint.h"

namespace kb {

/// Lets its body turn only about `axis`: a door on its hinges, a knee.
class HingeJoint final : public Joint {
public:
    bool useLimits = false;
    JointLimits limits;
    bool useSpring = false;
    JointSpring spring;

    /// Degrees turned from where it stands at zero, as of the last step.
    float angle() const { return firstAngle(); }

private:
    Turns turns() const override;
};

}  // namespace kb
