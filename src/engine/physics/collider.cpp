/*
 * Ties colliders to the physics space and turns their settings into a Geometry. Enabling adds a
 * proxy to the space and disabling takes it out; while it exists, reshape() tells it of a changed
 * setting.
 */
#include "engine/physics/collider.h"

#include "engine/physics/internal/space.h"
#include "engine/physics/physics_world.h"

namespace kb {

// Starts at the collider's own object and passes over disabled bodies, so the next enabled one
// further up takes their place.
RigidBody* Collider::body() const {
    for (const Object* above = &object(); above; above = above->parent()) {
        for (const auto& component : above->components()) {
            auto* body = dynamic_cast<RigidBody*>(component.get());
            if (body && body->enabled()) return body;
        }
    }
    return nullptr;
}

Object& Collider::owner() const {
    const RigidBody* above = body();
    return above ? above->object() : object();
}

void Collider::reshape() {
    if (proxy_) proxy_->onMoved();
}

void Collider::onEnable() {
    proxy_ = &scene().system<PhysicsWorld>().space_->add(*this);
}

void Collider::onDisable() {
    scene().system<PhysicsWorld>().space_->remove(*std::exchange(proxy_, nullptr));
}

Geometry BoxCollider::geometry(Vec3 scale) const {
    return {Geometry::Kind::Box, glm::abs(size_ * scale) / 2.0f};
}

Geometry SphereCollider::geometry(Vec3 scale) const {
    // The widest axis sets the whole radius: 0.5 at scale (1, 2, 1) becomes 1.
    const Vec3 radii = glm::abs(scale * radius_);
    return {Geometry::Kind::Capsule, Vec3(std::max({radii.x, radii.y, radii.z}))};
}

Geometry CapsuleCollider::geometry(Vec3 scale) const {
    const Vec3 half = glm::abs(scale * Vec3(radius_, height_ / 2, radius_));
    const float radius = std::max(half.x, half.z);
    // The half height never falls below the radius, so radius 0.5 with height 0.6 gives a sphere.
    return {Geometry::Kind::Capsule, {radius, std::max(half.y, radius), radius}};
}

void MeshCollider::setMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    reshape();
}

Geometry MeshCollider::geometry(Vec3 scale) const {
    return {.kind = Geometry::Kind::Triangles,
            .mesh = mesh_,
            .meshVersion = mesh_ ? mesh_->version() : 0,
            .meshScale = scale};
}

}  // namespace kb
