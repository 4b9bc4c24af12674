#pragma once

#include "engine/physics/hinge_joint.h"

namespace kb {

/// One way in which a detached part may hang on: a hinge about an axis through a point of the part.
struct PartJoint {
    Vec3 hingeAnchor = kZero;  ///< In the part's space.
    Vec3 hingeAxis = kRight;
    bool useLimits = false;
    float minLimit = 0, maxLimit = 0;  ///< degrees
    float bounciness = 0;
    bool useSpring = false;
    float springTargetPosition = 0;  ///< degrees
    float springForce = 0, springDamper = 0;
};

/// A body panel that can come loose: it leaves the car as a body of its own, dangling from a hinge or falling free, and
/// can be put back. Only scene events detach and reattach it.
class DetachablePart : public Component {
public:
    Ref<RigidBody> parentBody;  ///< The car's.
    float mass = 0.1f;          ///< kg, which the car loses while the part is off.
    float drag = 0;
    float angularDrag = 0.05f;
    float breakForce = 25;  ///< N, and N·m, that its hinge bears.
    List<PartJoint> joints;

    bool detached = false;

    /// With `makeJoint`, it keeps hanging by one of its joints, chosen at random.
    void Detach(bool makeJoint);
    void Reattach();

private:
    void onStart() override;

    Ref<Object> initialParent;
    Vec3 initialLocalPos = kZero;
    Quat initialLocalRot = kNoRotation;
    Vec3 initialPos = kZero;
    Ref<RigidBody> rb;
    Ref<HingeJoint> hinge;
    Vec3 initialAnchor = kZero, displacedAnchor = kZero;
};

}  // namespace kb
