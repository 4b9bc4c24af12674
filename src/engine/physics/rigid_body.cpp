/*
 * Holds a body's velocities and the accelerations gathered for the next step. Setters and forces
 * go through change(), which ignores kinematic bodies and wakes the others when a value differs.
 * While enabled, the body has a proxy in the physics world's space, which works out its centre and
 * spin; without one, simple fallbacks answer.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/internal/space.h"
#include "engine/physics/physics_world.h"

namespace kb {
namespace {

bool actsAtOnce(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

bool ignoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

}  // namespace

RigidBody& RigidBody::setKinematic(bool kinematic) {
    if (std::exchange(kinematic_, kinematic) == kinematic) return *this;
    if (kinematic) halt();
    // A body that stops being kinematic keeps its velocity, but starts with no gathered
    // acceleration.
    acceleration_ = angularAcceleration_ = kZero;
    wake();
    if (proxy_) rehomeColliders();
    return *this;
}

Vec3 RigidBody::centerOfMass() const {
    if (centerOfMass_ || !proxy_) return centerOfMass_.value_or(kZero);
    proxy_->refreshSpace();
    return proxy_->localCenter();
}

RigidBody& RigidBody::setCenterOfMass(Vec3 center) {
    if (std::exchange(centerOfMass_, center) != center) wake();
    return *this;
}

Vec3 RigidBody::worldCenterOfMass() const {
    return object().position() + object().directionToWorld(centerOfMass());
}

void RigidBody::setVelocity(Vec3 velocity) {
    change(velocity_, velocity);
}

void RigidBody::setAngularVelocity(Vec3 velocity) {
    change(angularVelocity_, velocity);
}

Vec3 RigidBody::velocityAt(Vec3 worldPoint) const {
    return velocity_ + cross(angularVelocity_, worldPoint - worldCenterOfMass());
}

void RigidBody::addForce(Vec3 force, ForceMode mode) {
    Vec3& motion = actsAtOnce(mode) ? velocity_ : acceleration_;
    // With a mass of 2, a force of 10 adds 5 to the velocity as an Impulse, or 5 to the
    // acceleration as a Force; VelocityChange adds the full 10.
    change(motion, motion + (ignoresMass(mode) ? force : force * inverseMass()));
}

void RigidBody::addForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    addForce(force, mode);
    // addTorque() divides by inertia, so a push given regardless of mass is first made a true
    // force: an Acceleration of 3 on a mass of 4 counts as 12.
    const Vec3 torque = cross(worldPoint - worldCenterOfMass(), ignoresMass(mode) ? force * mass : force);
    addTorque(torque, actsAtOnce(mode) ? ForceMode::Impulse : ForceMode::Force);
}

void RigidBody::addTorque(Vec3 torque, ForceMode mode) {
    Vec3& motion = actsAtOnce(mode) ? angularVelocity_ : angularAcceleration_;
    change(motion, motion + (ignoresMass(mode) ? torque : spinFrom(torque)));
}

void RigidBody::addLocalForce(Vec3 force, ForceMode mode) {
    addForce(object().directionToWorld(force), mode);
}

void RigidBody::addLocalTorque(Vec3 torque, ForceMode mode) {
    addTorque(object().directionToWorld(torque), mode);
}

void RigidBody::sleep() {
    // Clears the motion directly, since change() would wake the body.
    halt();
    sleeping_ = true;
}

void RigidBody::wake() {
    sleeping_ = false;
    timeAtRest_ = 0;
}

void RigidBody::onEnable() {
    proxy_ = &scene().system<PhysicsWorld>().space_->add(*this);
    rehomeColliders();
}

void RigidBody::onDisable() {
    scene().system<PhysicsWorld>().space_->remove(*std::exchange(proxy_, nullptr));
    halt();
    nextPosition_.reset();
    nextRotation_.reset();
}

void RigidBody::rehomeColliders() {
    for (const Collider* collider : object().getAllBelow<Collider>()) {
        if (collider->proxy_) collider->proxy_->onReparented();
    }
}

void RigidBody::change(Vec3& motion, Vec3 value) {
    // An equal value does not wake the body, so adding a zero force leaves a sleeper asleep.
    if (kinematic_ || motion == value) return;
    motion = value;
    wake();
}

void RigidBody::halt() {
    velocity_ = angularVelocity_ = acceleration_ = angularAcceleration_ = kZero;
}

float RigidBody::inverseMass() const {
    constexpr float kLeastMass = 1e-3f;
    // The floor keeps a mass of zero from dividing by zero; it gives 1000 instead.
    return 1 / std::max(mass, kLeastMass);
}

Vec3 RigidBody::spinFrom(Vec3 angularImpulse) const {
    constexpr float kCubeInertia = 1.0f / 6;  // per kilogram; stands in until the colliders are known
    // Treats the body as a cube one metre wide: at 2 kg, an angular impulse of 1 gives 0.5 / (1/6)
    // = 3 rad/s.
    if (!proxy_) return angularImpulse * (inverseMass() / kCubeInertia);
    proxy_->refreshSpace();
    return proxy_->spinFrom(angularImpulse, object().rotation());
}

}  // namespace kb
