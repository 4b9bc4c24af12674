#include "engine/physics/ball_joint.h"

namespace kb {

Joint::Turns BallJoint::turns() const {
    // The solver takes the turns as Euler angles, whose middle one must stay short of a right angle.
    constexpr float kWidestSwing = 85;
    JointLimits swing = swingLimits;
    swing.min = std::max(swing.min, -kWidestSwing);
    swing.max = std::min(swing.max, kWidestSwing);
    return {.limits = {twistLimits, swing, otherSwingLimits}};
}

}  // namespace kb
