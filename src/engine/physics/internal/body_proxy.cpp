/*
 * Carries one rigid body through a physics step: it takes in what was done to the object, applies
 * accelerations and drag, exchanges velocities with Bullet, moves the body on and writes the pose
 * back. During the step the body's place is frame_, the pose of its centre of mass. The object's
 * pose is kept in lastPose_, so that the next followObject() can tell whether something else has
 * moved it.
 */
#include "engine/physics/internal/body_proxy.h"

#include "engine/physics/internal/space.h"

namespace kb {
namespace {

// Exact on purpose: an object nobody has touched still has the very pose that was stored.
bool same(const Pose& a, const Pose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

Pose localPoseOf(const Object& object) {
    return {object.localPosition(), object.localRotation()};
}

}  // namespace

BodyProxy::BodyProxy(Space& space, RigidBody& body, ProxyId id)
    : space_(space),
      body_(body),
      id_(id),
      lastPose_(body.object().pose()),
      lastLocalPose_(localPoseOf(body.object())),
      bullet_(1, nullptr, &noShape_) {
    bullet_.setFlags(0);  // no gyroscopic force, which cannot cope with a locked axis
}

void BodyProxy::add(ColliderProxy& collider) {
    colliders_.push_back(&collider);
    reshape();
}

void BodyProxy::remove(ColliderProxy& collider) {
    std::erase(colliders_, &collider);
    reshape();
}

void BodyProxy::reshape() {
    // An empty extent makes extent() work it out afresh, and the inertia follows from it, as does
    // a centre of mass that was not set explicitly.
    extent_ = {};
    body_.wake();
}

void BodyProxy::refreshSpace() {
    space_.refresh();
}

const Bounds& BodyProxy::extent() {
    if (!extent_.empty()) return extent_;
    for (const ColliderProxy* collider : colliders_) {
        if (!collider->isSolid()) continue;
        const Pose& pose = collider->poseInBody();
        extent_.add(collider->shape()->bounds().transformed(compose(pose.position, pose.rotation)));
    }
    // A body with no solid collider counts as a 1 metre cube, so that it still has a centre and an
    // inertia.
    if (extent_.empty()) extent_ = {-kOne / 2.0f, kOne / 2.0f};
    return extent_;
}

Vec3 BodyProxy::freeAxes() const {
    const RotationLocks& locks = body_.rotationLocks;
    return {locks.x ? 0 : 1, locks.y ? 0 : 1, locks.z ? 0 : 1};
}

Vec3 BodyProxy::inverseInertia() {
    // That of an even box which fills the extent.
    constexpr float kSmallestSize = 0.05f;
    // Without a smallest size, a rod or a point would divide by almost nothing below and spin
    // wildly at a touch.
    const Vec3 size = glm::max(extent().size(), kSmallestSize);
    const Vec3 squares = size * size;
    // A box's moment about x is mass * (y * y + z * z) / 12, and this is its inverse: a 1 metre
    // cube of 6 kg gives 12 / 6 / 2 = 1 about each axis. A locked axis gets 0, so no impulse turns
    // it.
    return freeAxes() * (12 * inverseMass()) /
           Vec3(squares.y + squares.z, squares.x + squares.z, squares.x + squares.y);
}

Vec3 BodyProxy::spinFrom(Vec3 angularImpulse, Quat rotation) {
    // The inertia is diagonal only in the body's axes, so the impulse is turned into them, scaled
    // and turned back.
    return rotation * (inverseInertia() * (glm::conjugate(rotation) * angularImpulse));
}

void BodyProxy::followObject(float stepTime) {
    Object& object = body_.object();
    if (isDynamic() && !same(object.pose(), lastPose_) && same(localPoseOf(object), lastLocalPose_)) {
        // A parent has carried it, and its motion turns with that parent.
        const Quat turn = glm::normalize(object.rotation() * glm::conjugate(lastPose_.rotation));
        velocity() = turn * velocity();
        angularVelocity() = turn * angularVelocity();
    }
    // Requested moves come after the check for a parent's motion, which relies on an unchanged
    // local pose, and before the kinematic velocity, which has to include them.
    if (const auto position = std::exchange(body_.nextPosition_, {})) object.setPosition(*position);
    if (const auto rotation = std::exchange(body_.nextRotation_, {})) object.setRotation(*rotation);
    if (!isDynamic()) {
        // Game code moves it, so its motion is what it has done since the last step, which it keeps when let go.
        const Quat turn = glm::normalize(object.rotation() * glm::conjugate(lastPose_.rotation));
        // A quaternion and its negative are the same turn, so the size of w together with the
        // flipped axis picks the shorter way: w = -0.5 is read as 120 degrees, not 240. The
        // minimum keeps a w rounded above 1 from giving NaN.
        const float angle = 2 * std::acos(std::min(std::abs(turn.w), 1.0f));
        const Vec3 axis = normalized(Vec3(turn.x, turn.y, turn.z) * (turn.w < 0 ? -1.0f : 1.0f));
        velocity() = (object.position() - lastPose_.position) / stepTime;
        angularVelocity() = axis * (angle / stepTime);
    }

    lastLocalPose_ = localPoseOf(object);
    // An object that has not moved keeps its frame and may stay asleep.
    if (same(object.pose(), lastPose_)) return;
    lastPose_ = object.pose();
    frameKnown_ = false;
    body_.wake();
}

void BodyProxy::prepare() {
    if (center_ != localCenter()) {
        center_ = localCenter();
        frameKnown_ = false;
        for (ColliderProxy* collider : colliders_) collider->forgetContacts();
    }
    // Otherwise the frame goes on from the last step, so that rounding on the way through the object never adds up.
    if (!std::exchange(frameKnown_, true)) {
        // The object's origin and its centre of mass differ by the turned center_; moveObject()
        // takes the same offset off again.
        frame_ = {lastPose_.position + lastPose_.rotation * center_, glm::normalize(lastPose_.rotation)};
    }
    bullet_.setWorldTransform(toBullet(frame_));
}

void BodyProxy::applyForces(Vec3 gravity, float stepTime) {
    if (body_.useGravity) velocity() += gravity * stepTime;
    // The exchange empties what has been gathered, so an acceleration acts for one step.
    velocity() += std::exchange(body_.acceleration_, kZero) * stepTime;
    // The clamp stops strong drag from reversing the motion: in a step of 0.02 s, drag 2 leaves
    // 0.96 of the speed and drag 100 leaves none.
    velocity() *= clamp01(1 - body_.drag * stepTime);
    angularVelocity() += std::exchange(body_.angularAcceleration_, kZero) * stepTime;
    angularVelocity() *= clamp01(1 - body_.angularDrag * stepTime);
    limitSpin();
}

void BodyProxy::limitSpin() {
    Vec3& spin = angularVelocity();
    // Locks hold in the body's axes, so the spin is turned into them, stripped of the locked parts
    // and turned back.
    if (freeAxes() != kOne) spin = frame_.rotation * (freeAxes() * (glm::conjugate(frame_.rotation) * spin));
    if (length(spin) > body_.maxAngularSpeed) spin = normalized(spin) * body_.maxAngularSpeed;
}

void BodyProxy::lendToBullet() {
    // One that sleeps on is only something to lean on, as the ground is.
    const bool moves = isMoving();
    // To Bullet, mass 0 means immovable. The inertia given here is only a filler that the next
    // call replaces.
    bullet_.setMassProps(moves ? 1 / inverseMass() : 0, btVector3(1, 1, 1));
    bullet_.setInvInertiaDiagLocal(moves ? toBullet(inverseInertia()) : btVector3(0, 0, 0));
    // Uses the rotation that prepare() gave to Bullet, so prepare() has to come first.
    bullet_.updateInertiaTensor();
    bullet_.setLinearVelocity(toBullet(velocity()));
    bullet_.setAngularVelocity(toBullet(angularVelocity()));
}

void BodyProxy::takeFromBullet() {
    velocity() = fromBullet(bullet_.getLinearVelocity());
    angularVelocity() = fromBullet(bullet_.getAngularVelocity());
    frame_ = fromBullet(bullet_.getWorldTransform());  // it pushes overlapping bodies apart without giving them speed
    limitSpin();
}

void BodyProxy::advance(float stepTime) {
    frame_.position += velocity() * stepTime;
    const float rate = length(angularVelocity());
    // GLM's angleAxis takes radians, so angular velocity is in radians per second, unlike the
    // degrees used elsewhere.
    if (rate > 0) frame_.rotation = glm::angleAxis(rate * stepTime, angularVelocity() / rate) * frame_.rotation;
    frame_.rotation = glm::normalize(frame_.rotation);
    noteRest(stepTime);
}

void BodyProxy::noteRest(float stepTime) {
    const float rest = body_.restSpeed;
    const bool still = length(velocity()) < rest && length(angularVelocity()) < rest;
    // One step at or above restSpeed, in either motion, starts the count again.
    body_.timeAtRest_ = still ? body_.timeAtRest_ + stepTime : 0;
}

void BodyProxy::moveObject() {
    Object& object = body_.object();
    object.setPose({frame_.position - frame_.rotation * center_, frame_.rotation});
    // Read back instead of copied from frame_, since rounding in the object would otherwise look
    // like a move in the next step.
    lastPose_ = object.pose();
    lastLocalPose_ = localPoseOf(object);

    constexpr float kTimeToSleep = 1;
    // Wheels keep their body from being put to sleep here, however long it stands.
    if (body_.timeAtRest_ > kTimeToSleep && std::ranges::none_of(colliders_, &ColliderProxy::wheel)) body_.sleep();
}

}  // namespace kb
