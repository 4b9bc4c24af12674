#include "engine/physics/internal/hinge_constraint.h"

#include "engine/physics/internal/bullet_math.h"

namespace kb {
namespace {

constexpr int kTurn = 3;  // the first angular axis

/// The rotation that takes the x axis to `axis`.
Quat alongAxis(Vec3 axis) {
    const Vec3 unit = normalized(axis);
    const Vec3 across = cross(kRight, unit);
    if (length(across) < 1e-6f) return unit.x >= 0 ? kNoRotation : angleAxis(180, kUp);
    return angleAxis(angleBetween(kRight, unit), normalized(across));
}

/// A place in the world as a frame of the body: about its centre of mass, in its axes.
btTransform inFrameOf(const BodyProxy* body, const Pose& world) {
    const btTransform place = toBullet(world);
    return body ? toBullet(body->frame()).inverse() * place : place;
}

}  // namespace

HingeConstraint::HingeConstraint(HingeJoint& joint, BodyProxy& own, BodyProxy* other, float stepTime)
    : own_(&own), other_(other), ownId_(own.id()), otherId_(other ? std::optional(other->id()) : std::nullopt) {
    const Object& object = joint.object();
    const Pose hinge{object.pointToWorld(joint.anchor), object.rotation() * alongAxis(joint.axis)};
    Pose held = hinge;
    if (!joint.autoConfigureConnectedAnchor) {
        const Object* holder = other ? &other->body().object() : nullptr;
        held.position = holder ? holder->pointToWorld(joint.connectedAnchor) : joint.connectedAnchor;
    }
    btRigidBody& fixed = btTypedConstraint::getFixedBody();
    btRigidBody& second = other ? other->bullet() : fixed;
    bullet_.emplace(own.bullet(), second, inFrameOf(&own, hinge), inFrameOf(other, held));

    btGeneric6DofSpring2Constraint& bullet = *bullet_;
    bullet.setLinearLowerLimit(btVector3(0, 0, 0));
    bullet.setLinearUpperLimit(btVector3(0, 0, 0));
    // A lower limit above the upper one leaves the axis free.
    if (joint.useLimits) {
        bullet.setAngularLowerLimit(btVector3(radians(joint.limits.min), 0, 0));
        bullet.setAngularUpperLimit(btVector3(radians(joint.limits.max), 0, 0));
        bullet.setBounce(kTurn, joint.limits.bounciness);
    } else {
        bullet.setAngularLowerLimit(btVector3(1, 0, 0));
        bullet.setAngularUpperLimit(btVector3(-1, 0, 0));
    }
    if (joint.useSpring) {
        bullet.enableSpring(kTurn, true);
        bullet.setStiffness(kTurn, joint.spring.spring);
        bullet.setDamping(kTurn, joint.spring.damper);
        bullet.setEquilibriumPoint(kTurn, radians(joint.spring.targetPosition));
    }
    // Bullet weighs one impulse against the lesser of the two.
    const float strength = std::min(joint.breakForce, joint.breakTorque);
    if (std::isfinite(strength)) bullet.setBreakingImpulseThreshold(strength * stepTime);
}

float HingeConstraint::angle() {
    bullet_->calculateTransforms();
    return degrees(bullet_->getAngle(0));
}

}  // namespace kb
