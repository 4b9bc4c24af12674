#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace kb {

class ColliderProxy;
class RigidBody;
struct Geometry;

/// A shape that takes part in physics. It follows its object's place and scale, and belongs to the nearest rigid body
/// on or above that object; without one it is scenery.
///
/// A trigger stops nothing. It reports the colliders that overlap it, other triggers included, provided that their
/// layers meet and at least one of the two is on a body: enter in the first step, stay in each later one, then exit.
/// A collider that is switched off or destroyed while inside raises no exit. The callbacks reach both colliders'
/// objects, and the body of a solid collider too; a car does not hear what its sensors touch.
class Collider : public Component {
public:
    float friction = 0.6f;  ///< Two surfaces slide with the geometric mean of theirs. Tyres have their own curves.

    bool isTrigger() const { return trigger_; }
    Collider& setTrigger(bool trigger) { return change(trigger_, trigger); }
    /// In the object's space.
    Vec3 center() const { return center_; }
    Collider& setCenter(Vec3 center) { return change(center_, center); }

    /// Null for scenery.
    RigidBody* body() const;
    /// The object of its body, or its own if it has none: the thing that was hit.
    Object& owner() const;

protected:
    explicit Collider(Vec3 center = kZero) : center_(center) {}

    /// Sets a field on which the shape depends.
    template <class T>
    Collider& change(T& field, const T& value) {
        if (std::exchange(field, value) != value) reshape();
        return *this;
    }
    void reshape();
    void onEnable() override;
    void onDisable() override;

private:
    friend class ColliderProxy;
    friend class RigidBody;

    /// The shape on an object of that scale.
    virtual Geometry geometry(Vec3 scale) const = 0;

    ColliderProxy* proxy_ = nullptr;  ///< Only while running.
    Vec3 center_;
    bool trigger_ = false;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = kOne, Vec3 center = kZero) : Collider(center), size_(size) {}

    Vec3 size() const { return size_; }
    Collider& setSize(Vec3 size) { return change(size_, size); }

private:
    Geometry geometry(Vec3 scale) const override;

    Vec3 size_;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = kZero) : Collider(center), radius_(radius) {}

    float radius() const { return radius_; }
    Collider& setRadius(float radius) { return change(radius_, radius); }

private:
    Geometry geometry(Vec3 scale) const override;

    float radius_;
};

/// Stands along its object's y axis.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = kZero)
        : Collider(center), radius_(radius), height_(height) {}

    float radius() const { return radius_; }
    Collider& setRadius(float radius) { return change(radius_, radius); }
    /// From tip to tip.
    float height() const { return height_; }
    Collider& setHeight(float height) { return change(height_, height); }

private:
    Geometry geometry(Vec3 scale) const override;

    float radius_;
    float height_;
};

/// A mesh's triangles, which rays and wheels meet only from the front. As a trigger, or on a body that is not
/// kinematic, it is the mesh's convex hull.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(MeshPtr mesh = nullptr) : mesh_(std::move(mesh)) {}

    const MeshPtr& mesh() const { return mesh_; }
    /// Also needed after an edit of the same mesh.
    void setMesh(MeshPtr mesh);

private:
    Geometry geometry(Vec3 scale) const override;

    MeshPtr mesh_;
};

}  // namespace kb
