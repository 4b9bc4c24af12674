/*
 * Answers rays, overlaps and sweeps against a finished shape without changing it. Rays are taken
 * into the shape's own space and handled by kind: planes for boxes and hulls, ball equations for
 * capsules, Bullet for triangles. Overlaps and sweeps rest on Bullet, with the asking shape convex
 * and a mesh allowed on the other side.
 */
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/shape.h"

namespace kb {
namespace {

/// How far along `direction`, which need not be of unit length, a line enters a ball about the origin.
std::optional<float> enterBall(Vec3 start, Vec3 direction, float radius) {
    // Solves |start + t * direction| = radius for the smaller t. From x = -3 along +x at a ball of
    // radius 1: a = 1, b = -3, the discriminant is 9 - 8 = 1, and t = (3 - 1) / 1 = 2. The result
    // is negative if the start is inside or past the ball.
    const float a = lengthSquared(direction);
    const float b = dot(start, direction);
    const float discriminant = square(b) - a * (lengthSquared(start) - square(radius));
    // No direction is left when a ray along y has been flattened, and the division below would
    // fail.
    if (a == 0 || discriminant < 0) return {};
    return (-b - std::sqrt(discriminant)) / a;
}

bool convexOverlap(const btConvexShape& a, const btTransform& placeA, const btConvexShape& b,
                   const btTransform& placeB) {
    // The distance is that of the shapes' cores, inside their margins.
    btGjkEpaSolver2::sResults result{};
    if (btGjkEpaSolver2::Distance(&a, placeA, &b, placeB, btVector3(1, 0, 0), result)) {
        // With margins of 0.01 each, cores 0.015 apart overlap and cores 0.025 apart do not.
        return result.distance < a.getMargin() + b.getMargin();
    }
    // Reached when no distance was found. Cores that cut into each other overlap; if Bullet gave
    // up for another reason, the answer is no.
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
}

struct TriangleOverlap final : btTriangleCallback {
    TriangleOverlap(const btConvexShape& convex, const btTransform& inMesh) : shape(convex), place(inMesh) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        // Bullet goes on handing over triangles after a hit, so the rest are passed over here.
        if (found) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // The mesh is meant as a bare surface; Bullet's usual margin would thicken it.
        triangle.setMargin(0);
        found = convexOverlap(shape, place, triangle, btTransform::getIdentity());
    }

    const btConvexShape& shape;
    btTransform place;
    bool found = false;
};

struct NearestTriangle final : btTriangleRaycastCallback {
    NearestTriangle(Vec3 from, Vec3 to) : btTriangleRaycastCallback(toBullet(from), toBullet(to), kF_FilterBackfaces) {}

    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int /*part*/, int /*index*/) override {
        normal = fromBullet(hitNormal);
        // Becomes the new limit for the triangles still to come, so the last normal stored is that
        // of the nearest hit.
        return fraction;
    }

    std::optional<Vec3> normal;
};

}  // namespace

std::optional<Strike> Shape::raycast(const Pose& pose, const Ray& ray) const {
    // For a unit quaternion this is the inverse. A pose has no scale, so distances found in local
    // space hold in the world too.
    const Quat toLocal = glm::conjugate(pose.rotation);
    const Ray local{toLocal * (ray.origin - pose.position), toLocal * ray.direction, ray.length};
    std::optional<Strike> strike;
    switch (geometry_.kind) {
        case Geometry::Kind::Box:
        case Geometry::Kind::Hull: strike = raycastPlanes(local); break;
        case Geometry::Kind::Capsule: strike = raycastCapsule(local); break;
        case Geometry::Kind::Triangles: strike = raycastTriangles(local); break;
        // Rays pass through a disc.
        case Geometry::Kind::Disc: break;
    }
    if (strike) strike->normal = pose.rotation * strike->normal;
    return strike;
}

// Cuts the ray with each plane: it is inside from the last entry to the first exit. For a box of
// half size 1, a ray from x = -3 along +x enters at 2 and leaves at 4, so it hits at 2. With a
// length of 1.5 the exit is 1.5 at most, and it misses.
std::optional<Strike> Shape::raycastPlanes(const Ray& ray) const {
    // Stays negative if the ray starts behind every plane it faces, which the end takes for no
    // hit.
    Strike entry{-1, kZero};
    float exit = ray.length;
    for (const Plane& plane : planes_) {
        const float height = dot(plane.normal, ray.origin) - plane.offset;
        const float descent = -dot(plane.normal, ray.direction);
        if (descent > 0) {
            if (height / descent > entry.distance) entry = {height / descent, plane.normal};
        } else if (height > 0) {
            // In front of this plane and not coming nearer, so it can't get inside.
            return {};
        } else if (descent < 0) {
            exit = std::min(exit, height / descent);
        }
    }
    if (entry.distance < 0 || entry.distance > exit) return {};
    return entry;
}

std::optional<Strike> Shape::raycastCapsule(const Ray& ray) const {
    const float radius = geometry_.halfSize.x;
    const float reach = geometry_.halfSize.y - radius;
    // From the nearest point of the core line to `point`. Its length tells inside from outside,
    // and its direction is the surface normal.
    const auto fromCore = [reach](Vec3 point) { return point - kUp * std::clamp(point.y, -reach, reach); };
    if (length(fromCore(ray.origin)) < radius) return {};

    // Seen along y the straight part is a circle. The flattened direction is not made unit length
    // again, so the result is still a distance along the whole ray.
    std::optional<float> side = enterBall(projectOnPlane(ray.origin, kUp), projectOnPlane(ray.direction, kUp), radius);
    // Beyond the straight part the end balls decide.
    if (side && std::abs(ray.origin.y + ray.direction.y * *side) > reach) side.reset();

    std::optional<Strike> nearest;
    for (const std::optional<float>& entry : {side, enterBall(ray.origin - kUp * reach, ray.direction, radius),
                                              enterBall(ray.origin + kUp * reach, ray.direction, radius)}) {
        // A ray can also enter an end ball from within the capsule, but it has then crossed the
        // side or the other ball earlier, and the nearest entry wins.
        if (!entry || *entry < 0 || *entry > (nearest ? nearest->distance : ray.length)) continue;
        nearest = Strike{*entry, normalized(fromCore(ray.origin + ray.direction * *entry))};
    }
    return nearest;
}

std::optional<Strike> Shape::raycastTriangles(const Ray& ray) const {
    // No further than the mesh can be, since the hit comes as a fraction of the length.
    const float reach = std::min(ray.length, distance(ray.origin, bounds_.center()) + length(bounds_.size()));
    NearestTriangle nearest(ray.origin, ray.origin + ray.direction * reach);
    static_cast<btBvhTriangleMeshShape&>(*bullet_).performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (!nearest.normal) return {};
    // The fraction is of `reach`, not of the ray's length: 0.25 of a reach of 20 m is 5 m.
    return Strike{nearest.m_hitFraction * reach, *nearest.normal};
}

bool Shape::overlaps(const Pose& pose, const Shape& other, const Pose& otherPose) const {
    // This shape as seen from the other, which can then stay at the origin.
    const btTransform place = toBullet(otherPose).inverseTimes(toBullet(pose));
    if (other.bullet_->isConvex()) return convexOverlap(convex(), place, other.convex(), btTransform::getIdentity());

    btVector3 min;
    btVector3 max;
    // Limits the search to triangles near this shape, in the mesh's space.
    bullet_->getAabb(place, min, max);
    TriangleOverlap overlap(convex(), place);
    static_cast<const btConcaveShape&>(*other.bullet_).processAllTriangles(&overlap, min, max);
    return overlap.found;
}

std::optional<Strike> Shape::sweep(const Pose& pose, Vec3 motion, const Shape& other, const Pose& otherPose) const {
    const btTransform from = toBullet(pose);
    const btTransform to = toBullet(Pose{pose.position + motion, pose.rotation});
    btCollisionWorld::ClosestConvexResultCallback nearest(from.getOrigin(), to.getOrigin());
    btCollisionObject obstacle;
    obstacle.setCollisionShape(other.bullet_.get());
    btCollisionWorld::objectQuerySingle(&convex(), from, to, &obstacle, other.bullet_.get(), toBullet(otherPose),
                                        nearest, 0);
    if (!nearest.hasHit()) return {};
    // Bullet gives a share of the motion, which becomes metres here. The normal points from the
    // other shape towards the moving one, and `preventTunnelling` pushes the body back along it.
    return Strike{nearest.m_closestHitFraction * length(motion), normalized(fromBullet(nearest.m_hitNormalWorld))};
}

}  // namespace kb
