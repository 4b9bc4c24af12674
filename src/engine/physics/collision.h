#pragma once

#include "engine/physics/collider.h"

namespace kb {

struct ContactPoint {
    Vec3 point = kZero;
    Vec3 normal = kUp;    ///< From the other collider towards the own.
    Ref<Collider> own;    ///< Of the object that is told.
    Ref<Collider> other;  ///< Its `body()` is the other body.
};

/// A touch between a body and another body or a piece of scenery, as one of the two sees it. However many of their
/// colliders take part, each side's owner is told once.
struct Collision {
    Ref<Object> other;  ///< The other side's owner.
    /// The other's velocity less the own, before the impact: it points from an obstacle into whatever ran into it.
    Vec3 relativeVelocity = kZero;
    List<ContactPoint> contacts;  ///< Empty on exit.
};

struct RayHit {
    Ref<Collider> collider;  ///< Its `owner()` is the thing that was hit.
    Vec3 point = kZero;
    Vec3 normal = kUp;
    float distance = 0;
};

}  // namespace kb
