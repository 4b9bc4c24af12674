#include "engine/physics/internal/space.h"

namespace kb {
namespace {

bool crosses(const Ray& ray, const Bounds& bounds) {
    float entry = 0;
    float exit = ray.length;
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = bounds.min[axis] - ray.origin[axis];
        const float toMax = bounds.max[axis] - ray.origin[axis];
        const float direction = ray.direction[axis];
        if (direction == 0) {
            if (toMin > 0 || toMax < 0) return false;
            continue;
        }
        entry = std::max(entry, (direction > 0 ? toMin : toMax) / direction);
        exit = std::min(exit, (direction > 0 ? toMax : toMin) / direction);
    }
    return entry <= exit;
}

}  // namespace

ColliderProxy& Space::add(Collider& collider) {
    const ProxyId id = ++lastId_;
    return colliders_.try_emplace(id, *this, collider, id).first->second;
}

BodyProxy& Space::add(RigidBody& body) {
    const ProxyId id = ++lastId_;
    return bodies_.try_emplace(id, *this, body, id).first->second;
}

void Space::remove(ColliderProxy& collider) {
    collider.withdraw();
    colliders_.erase(collider.id());
}

void Space::remove(BodyProxy& body) {
    while (!body.colliders().empty()) {
        ColliderProxy& collider = *body.colliders().back();
        collider.leaveBody();
        collider.onReparented();
    }
    bodies_.erase(body.id());
}

ColliderProxy* Space::collider(ProxyId id) {
    const auto found = colliders_.find(id);
    return found == colliders_.end() ? nullptr : &found->second;
}

Object* Space::object(ProxyId id) {
    if (const auto body = bodies_.find(id); body != bodies_.end()) return &body->second.body().object();
    const ColliderProxy* found = collider(id);
    return found ? &found->collider().object() : nullptr;
}

void Space::refresh() {
    if (stale_.empty()) return;
    for (const ProxyId id : stale_) {
        if (ColliderProxy* found = collider(id)) found->refresh();
    }
    stale_.clear();
    for (auto& group : trees_) {
        for (auto& tree : group) tree.balance();
    }
}

void Space::wakeAround(const Bounds& bounds) {
    constexpr float kReach = 0.05f;
    const Bounds around = widened(bounds, kReach);
    tree(kSolids, true)
        .search([&](const Bounds& other) { return intersect(around, other); },
                [](const ColliderProxy& collider) {
                    if (collider.body()) collider.body()->body().wake();
                });
}

std::optional<RayHit> Space::raycast(Ray ray, const RayFilter& filter) const {
    const ColliderProxy* nearest = nullptr;
    Vec3 normal = kZero;
    for (const Group group : {kSolids, kTriggers}) {
        const LayerMask layers = group == kSolids ? filter.solids : filter.triggers;
        if (layers == 0) continue;
        const auto cast = [&](const ColliderProxy& collider) {
            if (!(layers & layerMask(collider.layer())) || (!filter.dynamicBodies && collider.dynamicBody())) return;
            const std::optional<Strike> strike = collider.shape()->raycast(collider.pose(), ray);
            if (!strike) return;
            nearest = &collider;
            normal = strike->normal;
            ray.length = strike->distance;
        };
        for (const auto& tree : trees_[group]) {
            tree.search([&](const Bounds& bounds) { return crosses(ray, bounds); }, cast);
        }
    }
    if (!nearest) return {};
    return RayHit{nearest->collider(), ray.origin + ray.direction * ray.length, normal, ray.length};
}

std::vector<IdPair> Space::triggerOverlaps() const {
    std::vector<IdPair> overlaps;
    for (const auto& [id, body] : bodies_) {
        for (const ColliderProxy* own : body.colliders()) {
            if (!own->shape()) continue;
            const auto test = [&](const ColliderProxy& other) {
                if (!meet(*own, other)) return;
                const ColliderProxy& trigger = other.isTrigger() ? other : *own;
                const ColliderProxy& visitor = other.isTrigger() ? *own : other;
                if (trigger.shape()->overlaps(trigger.pose(), *visitor.shape(), visitor.pose())) {
                    overlaps.push_back(pairOf(own->id(), other.id()));
                }
            };
            within(kTriggers, own->bounds(), test);
            if (own->isTrigger()) within(kSolids, own->bounds(), test);
        }
    }
    // A pair with a body on each side has been found from both.
    std::ranges::sort(overlaps);
    overlaps.erase(std::ranges::unique(overlaps).begin(), overlaps.end());
    return overlaps;
}

}  // namespace kb
