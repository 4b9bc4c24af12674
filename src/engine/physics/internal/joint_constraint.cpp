#include "engine/physics/internal/joint_constraint.h"

#include "engine/physics/internal/bullet_math.h"

namespace kb {
namespace {

constexpr int kFirstTurn = 3;  // Bullet's axes 0..2 shift, 3..5 turn

/// The rotation that takes the x axis to `axis` and, if `second` is given, the y axis as near to it as can be.
Quat alongAxes(Vec3 axis, Vec3 second) {
    const Vec3 unit = normalized(axis);
    const Vec3 y = normalized(projectOnPlane(second, unit));
    if (y != kZero) return glm::quat_cast(glm::mat3(unit, y, cross(unit, y)));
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

JointConstraint::JointConstraint(Joint& joint, BodyProxy& own, BodyProxy* other, float stepTime)
    : own_(&own), other_(other), ownId_(own.id()), otherId_(other ? std::optional(other->id()) : std::nullopt) {
    const Object& object = joint.object();
    const Quat axes = alongAxes(joint.axis, joint.secondAxis());
    const Pose pin{object.pointToWorld(joint.anchor), object.rotation() * axes};
    Pose held = pin;
    if (!joint.autoConfigureConnectedAnchor) {
        const Object* holder = other ? &other->body().object() : nullptr;
        held.position = holder ? holder->pointToWorld(joint.connectedAnchor) : joint.connectedAnchor;
        held.rotation = (holder ? holder->rotation() : kNoRotation) * joint.connectedRotation * axes;
    }
    btRigidBody& fixed = btTypedConstraint::getFixedBody();
    btRigidBody& second = other ? other->bullet() : fixed;
    bullet_.emplace(own.bullet(), second, inFrameOf(&own, pin), inFrameOf(other, held));

    btGeneric6DofSpring2Constraint& bullet = *bullet_;
    bullet.setLinearLowerLimit(btVector3(0, 0, 0));
    bullet.setLinearUpperLimit(btVector3(0, 0, 0));
    // A lower limit above the upper one leaves the axis free.
    const Joint::Turns turns = joint.turns();
    btVector3 lower, upper;
    for (int i = 0; i < 3; ++i) {
        const JointLimits& limits = turns.limits[i];
        lower[i] = limits.min > limits.max ? 1 : radians(limits.min);
        upper[i] = limits.min > limits.max ? -1 : radians(limits.max);
        bullet.setBounce(kFirstTurn + i, limits.bounciness);
    }
    bullet.setAngularLowerLimit(lower);
    bullet.setAngularUpperLimit(upper);
    if (const JointSpring* spring = turns.spring) {
        bullet.enableSpring(kFirstTurn, true);
        bullet.setStiffness(kFirstTurn, spring->spring);
        bullet.setDamping(kFirstTurn, spring->damper);
        bullet.setEquilibriumPoint(kFirstTurn, radians(spring->targetPosition));
    }
    // Bullet weighs one impulse against the lesser of the two.
    const float strength = std::min(joint.breakForce, joint.breakTorque);
    if (std::isfinite(strength)) bullet.setBreakingImpulseThreshold(strength * stepTime);
}

float JointConstraint::angle() {
    bullet_->calculateTransforms();
    return degrees(bullet_->getAngle(0));
}

}  // namespace kb
