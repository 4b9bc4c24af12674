#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace kb {

class BodyProxy;

enum class ForceMode {
    Force,           ///< Acts during the next step.
    Acceleration,    ///< The same, whatever the mass.
    Impulse,         ///< Acts at once.
    VelocityChange,  ///< The same, whatever the mass.
};

struct RotationLocks {
    bool x = false;
    bool y = false;
    bool z = false;
};

/// Lets physics move its object, with the solid colliders on and under that object as its shape.
///
/// Moving the object puts the body there with the velocity it had. Moving a parent carries the body along, and its
/// velocity then counts relative to that parent. A body that is switched off comes back at rest.
class RigidBody final : public Component {
public:
    float mass = 1;                    ///< kg
    float drag = 0;                    ///< The share of its velocity that it loses per second.
    float angularDrag = 0.05f;         ///< Likewise.
    float maxAngularSpeed = 7;         ///< rad/s
    float maxDepenetrationSpeed = 10;  ///< m/s at which it is pushed out of what it overlaps.
    float restSpeed = 0.03f;           ///< m/s, and rad/s, under which it counts as lying still.
    bool useGravity = true;
    RotationLocks rotationLocks;  ///< The own axes about which physics does not turn it.

    RigidBody() = default;
    explicit RigidBody(float kilograms) : mass(kilograms) {}

    /// A kinematic body is moved by game code alone, but sets off triggers like any other. Its velocity is how it was
    /// moved over the last step, which it keeps when it stops being kinematic.
    bool isKinematic() const { return kinematic_; }
    RigidBody& setKinematic(bool kinematic);

    /// In metres along the object's axes. Until it is set, the middle of the solid colliders.
    Vec3 centerOfMass() const;
    RigidBody& setCenterOfMass(Vec3 center);
    Vec3 worldCenterOfMass() const;

    /// Of the centre of mass, in m/s.
    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 velocity);
    float speed() const { return length(velocity_); }
    /// In rad/s about the world's axes.
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vec3 velocity);
    Vec3 velocityAt(Vec3 worldPoint) const;

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    // The same in the body's own axes.
    void addLocalForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addLocalTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    // For code that steers a body every frame. Moving the object itself would keep it from being drawn between steps;
    // these wait for the next step, and the getters answer with what is waiting.
    Vec3 position() const { return nextPosition_.value_or(object().position()); }
    Quat rotation() const { return nextRotation_.value_or(object().rotation()); }
    void movePosition(Vec3 position) { nextPosition_ = position; }
    void moveRotation(Quat rotation) { nextRotation_ = rotation; }

    /// A body that has lain still for a while costs nothing until it is touched, pushed or moved. One on wheels stays
    /// awake.
    bool isSleeping() const { return sleeping_; }
    void sleep();
    void wake();

private:
    friend class BodyProxy;
    friend class ColliderProxy;
    friend class PhysicsWorld;

    void onEnable() override;
    void onDisable() override;
    void rehomeColliders();
    /// Sets one of the velocities or accelerations.
    void change(Vec3& motion, Vec3 value);
    void halt();
    float inverseMass() const;
    /// The change of angular velocity that an angular impulse makes.
    Vec3 spinFrom(Vec3 angularImpulse) const;

    BodyProxy* proxy_ = nullptr;  ///< Only while running.
    std::optional<Vec3> centerOfMass_;
    std::optional<Vec3> nextPosition_;
    std::optional<Quat> nextRotation_;
    Vec3 velocity_ = kZero;
    Vec3 angularVelocity_ = kZero;
    Vec3 acceleration_ = kZero;  ///< Gathered for the next step, as is the one below.
    Vec3 angularAcceleration_ = kZero;
    float timeAtRest_ = 0;
    bool kinematic_ = false;
    bool sleeping_ = false;
};

}  // namespace kb
