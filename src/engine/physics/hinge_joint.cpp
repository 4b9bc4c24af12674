/*
 * Turns the hinge's settings into three turn limits and an optional, borrowed spring.
 */
#include "engine/physics/hinge_joint.h"

namespace kb {

Joint::Turns HingeJoint::turns() const {
    return {.limits = {useLimits ? limits : JointLimits{1, -1}, JointLimits{}, JointLimits{}},
            .spring = useSpring ? &spring : nullptr};
}

}  // namespace kb
