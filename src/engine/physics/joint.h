#pragma once

#include <array>
#include <limits>
#include <memory>

#include "engine/physics/rigid_body.h"

namespace kb {

class JointConstraint;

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

/// Holds the rigid body of its object to another, or to the world, at an anchor, letting it turn only as far as the
/// kind of joint allows. Pulled harder than it can bear, it breaks and is gone.
class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    Ref<RigidBody> connectedBody;  ///< None holds it to the world.
    Vec3 anchor = kZero;           ///< In the object's space.
    Vec3 axis = kRight;            ///< Likewise.
    /// Takes the joint to stand at zero, with `connectedAnchor` where `anchor` is, as the bodies lie when it starts.
    /// Otherwise it stands at zero where the object's rotation in the connected body's space is `connectedRotation`.
    bool autoConfigureConnectedAnchor = true;
    Vec3 connectedAnchor = kZero;  ///< In the connected body's space, or the world's.
    Quat connectedRotation = kNoRotation;
    bool enableCollision = false;  ///< Whether the two bodies still collide with each other.

    float breakForce = std::numeric_limits<float>::infinity();   ///< N
    float breakTorque = std::numeric_limits<float>::infinity();  ///< N·m

protected:
    /// How far it may turn about its axis, about its second axis and about the third, in degrees from where it stands
    /// at zero. A minimum above the maximum leaves that turn free.
    struct Turns {
        std::array<JointLimits, 3> limits{};
        const JointSpring* spring = nullptr;  ///< About the axis.
    };

    float firstAngle() const { return angle_; }

private:
    friend class PhysicsWorld;
    friend class JointConstraint;

    virtual Turns turns() const = 0;
    /// The joint's second axis, in the object's space; any square to `axis` will do for most kinds.
    virtual Vec3 secondAxis() const { return kZero; }

    void onEnable() override;
    void onDisable() override;

    std::unique_ptr<JointConstraint> constraint_;  ///< While running and whole.
    float angle_ = 0;
};

}  // namespace kb
