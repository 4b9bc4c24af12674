#pragma once

#include "engine/physics/joint.h"

namespace kb {

/// A ball in a socket, as at a shoulder or a hip: its body twists about `axis` and swings about `swingAxis` and about
/// the axis square to both, each within its limits.
class BallJoint final : public Joint {
public:
    Vec3 swingAxis = kUp;  ///< In the object's space; made square to `axis`.
    JointLimits twistLimits{-20, 20};
    JointLimits swingLimits{-45, 45};  ///< About `swingAxis`; no more than 85 either way.
    JointLimits otherSwingLimits{-45, 45};

private:
    Turns turns() const override;
    Vec3 secondAxis() const override { return swingAxis; }
};

}  // namespace kb
