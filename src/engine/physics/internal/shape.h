#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/internal/geometry.h"

class btCollisionShape;
class btConvexShape;
class btTriangleIndexVertexArray;

namespace kb {

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of unit length.
    float length;
};

/// Where a ray, or a moving shape, first meets a surface.
struct Strike {
    float distance;
    Vec3 normal;
};

/// A geometry made ready for Bullet and for queries.
class Shape {
public:
    explicit Shape(const Geometry& geometry);
    ~Shape();

    const Geometry& geometry() const { return geometry_; }
    btCollisionShape& bullet() const { return *bullet_; }
    /// In its own space.
    const Bounds& bounds() const { return bounds_; }

    /// Nothing for a ray that starts inside.
    std::optional<Strike> raycast(const Pose& pose, const Ray& ray) const;
    // For these two, this shape must be convex; the other need not be.
    bool overlaps(const Pose& pose, const Shape& other, const Pose& otherPose) const;
    std::optional<Strike> sweep(const Pose& pose, Vec3 motion, const Shape& other, const Pose& otherPose) const;

private:
    /// The points p behind it have dot(normal, p) < offset.
    struct Plane {
        Vec3 normal;
        float offset;
    };

    void buildBox();
    void buildCapsule();
    void buildHull();
    void buildTriangles();
    void addBoundingPlanes();
    const btConvexShape& convex() const;
    std::optional<Strike> raycastPlanes(const Ray& ray) const;
    std::optional<Strike> raycastCapsule(const Ray& ray) const;
    std::optional<Strike> raycastTriangles(const Ray& ray) const;

    Geometry geometry_;
    Bounds bounds_;
    /// The faces of a box or hull. Bullet's rays against convex shapes are approximate, which would shake a wheel.
    std::vector<Plane> planes_;
    std::vector<Vec3> vertices_;
    std::vector<int> indices_;
    std::unique_ptr<btTriangleIndexVertexArray> triangles_;
    std::unique_ptr<btCollisionShape> bullet_;
};

}  // namespace kb
