#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <optional>

#include "engine/physics/internal/body_proxy.h"
#include "engine/physics/joint.h"

namespace kb {

/// A joint as Bullet's solver takes it: one of six axes, with the three shifts locked and the three turns limited as
/// the kind of joint says. Its frames are fixed when it is made, so it is made again when either body changes.
class JointConstraint {
public:
    /// `other` is null for the world.
    JointConstraint(Joint& joint, BodyProxy& own, BodyProxy* other, float stepTime);

    /// By id, since a proxy that has gone may leave its place to another.
    bool joins(const BodyProxy& own, const BodyProxy* other) const {
        return own.id() == ownId_ && (other ? std::optional(other->id()) : std::nullopt) == otherId_;
    }
    BodyProxy& own() const { return *own_; }
    BodyProxy* other() const { return other_; }
    btTypedConstraint& bullet() { return *bullet_; }
    bool broken() const { return !bullet_->isEnabled(); }
    /// Of the turn about the joint's axis, in degrees, once the solver has moved the bodies.
    float angle();

private:
    BodyProxy* own_;
    BodyProxy* other_;
    ProxyId ownId_;
    std::optional<ProxyId> otherId_;  ///< None for the world.
    std::optional<btGeneric6DofSpring2Constraint> bullet_;
};

}  // namespace kb
