#pragma once

#include <array>
#include <map>
#include <span>

#include "engine/physics/collision.h"
#include "engine/physics/internal/body_proxy.h"
#include "engine/physics/internal/collider_proxy.h"
#include "engine/physics/physics_settings.h"

namespace kb {

/// A scene's running bodies and colliders, and where they are. Only what has moved or changed is looked at again, so
/// scenery and zones at rest cost nothing.
class Space {
public:
    enum Group { kSolids, kTriggers, kGroupCount };

    explicit Space(const PhysicsSettings& settings) : settings_(settings) {}

    const PhysicsSettings& settings() const { return settings_; }

    ColliderProxy& add(Collider& collider);
    BodyProxy& add(RigidBody& body);
    void remove(ColliderProxy& collider);
    void remove(BodyProxy& body);

    std::map<ProxyId, BodyProxy>& bodies() { return bodies_; }
    /// Null once it has been switched off, here and below.
    ColliderProxy* collider(ProxyId id);
    /// Of a body or of a collider.
    Object* object(ProxyId id);

    void markStale(const ColliderProxy& collider) { stale_.push_back(collider.id()); }
    /// Brings the colliders up to date with their objects. The queries below rely on it.
    void refresh();
    /// What moves is kept apart, so that it does not wear out the tree of what does not.
    BoundsTree<ColliderProxy>& tree(Group group, bool mobile) { return trees_[group][mobile]; }

    /// Visits the colliders whose bounds meet the given ones.
    template <class Visitor>
    void within(Group group, const Bounds& bounds, const Visitor& visitor) const {
        const auto wanted = [&](const Bounds& other) { return intersect(bounds, other); };
        for (const auto& tree : trees_[group]) {
            tree.search(wanted, [&](ColliderProxy& collider) {
                if (wanted(collider.bounds())) visitor(collider);
            });
        }
    }
    /// Whether the two can touch at all.
    bool meet(const ColliderProxy& a, const ColliderProxy& b) const {
        return a.body() != b.body() && settings_.layers.meets(a.layer(), b.layer());
    }
    void wakeAround(const Bounds& bounds);

    struct RayFilter {
        LayerMask solids = 0;
        LayerMask triggers = 0;
        bool dynamicBodies = true;
    };
    std::optional<RayHit> raycast(Ray ray, const RayFilter& filter) const;
    /// The same as raycast() for each, from one search of the trees: for short rays close together, such as a car's
    /// wheels.
    std::vector<std::optional<RayHit>> raycasts(std::span<const Ray> rays, const RayFilter& filter) const;
    /// Every trigger with everything that overlaps it, in order.
    std::vector<IdPair> triggerOverlaps() const;

private:
    const PhysicsSettings& settings_;
    std::array<std::array<BoundsTree<ColliderProxy>, 2>, kGroupCount> trees_;
    std::map<ProxyId, ColliderProxy> colliders_;
    std::map<ProxyId, BodyProxy> bodies_;
    std::vector<ProxyId> stale_;
    ProxyId lastId_ = 0;
};

}  // namespace kb
