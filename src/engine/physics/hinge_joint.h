#pragma once

#include <limits>
#include <memory>

#include "engine/physics/rigid_body.h"

namespace kb {

class HingeConstraint;

struct JointLimits {
    float min = 0;  ///< degrees
    float max = 0;
    float bounciness = 0;  ///< 0 stops dead at a limit, 1 bounces back as fast.
};

struct JointSpring {
    float spring = 0;          ///< N·m for each radian away from the target.
    float damper = 0;          ///< N·m for each radian a second.
    float targetPosition = 0;  ///< degrees
};

/// Holds the rigid body of its object to another, or to the world, so that it can only turn about one axis: a door on
/// its hinges. Pulled harder than it can bear, it breaks and is gone.
class HingeJoint final : public Component {
public:
    HingeJoint();
    ~HingeJoint() override;

    Ref<RigidBody> connectedBody;  ///< None holds it to the world.
    Vec3 anchor = kZero;           ///< In the object's space.
    Vec3 axis = kRight;            ///< Likewise.
    /// Takes `connectedAnchor` to be where `anchor` is when the joint starts.
    bool autoConfigureConnectedAnchor = true;
    Vec3 connectedAnchor = kZero;  ///< In the connected body's space, or the world's.
    bool enableCollision = false;  ///< Whether the two bodies still collide with each other.

    bool useLimits = false;
    JointLimits limits;
    bool useSpring = false;
    JointSpring spring;

    float breakForce = std::numeric_limits<float>::infinity();   ///< N
    float breakTorque = std::numeric_limits<float>::infinity();  ///< N·m

    /// Degrees turned from where it started, as of the last step.
    float angle() const { return angle_; }

private:
    friend class PhysicsWorld;
    friend class ContactSolver;

    void onEnable() override;
    void onDisable() override;

    std::unique_ptr<HingeConstraint> constraint_;  ///< While running and whole.
    float angle_ = 0;
};

}  // namespace kb
