#include "engine/physics/internal/space.h"

namespace kb {
namespace {

/// The slab test of a ray against boxes, with the ray's reciprocals worked out once rather than divided by at each box.
class Slabs {
public:
    explicit Slabs(const Ray& ray) : origin_(ray.origin) {
        for (int axis = 0; axis < 3; ++axis) {
            parallel_[axis] = ray.direction[axis] == 0;
            reciprocal_[axis] = parallel_[axis] ? 0 : 1 / ray.direction[axis];
        }
    }

    /// Whether a ray of that length meets the box. A product may differ from the quotient by an ulp, so a ray that
    /// only grazes a box is let through, and the shape's own test decides.
    bool crosses(const Bounds& bounds, float length) const {
        constexpr float kGrazing = 1e-5f;  // of the distance
        float entry = 0;
        float exit = length;
        for (int axis = 0; axis < 3; ++axis) {
            const float toMin = bounds.min[axis] - origin_[axis];
            const float toMax = bounds.max[axis] - origin_[axis];
            if (parallel_[axis]) {
                if (toMin > 0 || toMax < 0) return false;
                continue;
            }
            const float near = toMin * reciprocal_[axis];
            const float far = toMax * reciprocal_[axis];
            entry = std::max(entry, std::min(near, far));
            exit = std::min(exit, std::max(near, far));
        }
        return entry <= exit + kGrazing * std::max(entry, 1.0f);
    }

private:
    Vec3 origin_;
    Vec3 reciprocal_{0};
    glm::bvec3 parallel_{false};
};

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

namespace {

/// The nearest that a ray strikes, of the colliders offered to it. A ray shortens as it strikes, so that farther ones
/// are not tried.
class RayStrike {
public:
    RayStrike(const Ray& ray, const Space::RayFilter& filter) : ray_(ray), slabs_(ray), filter_(filter) {}

    bool crosses(const Bounds& bounds) const { return slabs_.crosses(bounds, ray_.length); }
    void tryTree(Space::Group group, const ColliderProxy& collider, const Bounds& treeBounds) {
        if (crosses(treeBounds)) tryCollider(group, collider);
    }
    void tryCollider(Space::Group group, const ColliderProxy& collider) {
        const LayerMask layers = group == Space::kSolids ? filter_.solids : filter_.triggers;
        if (!(layers & layerMask(collider.layer())) || (!filter_.dynamicBodies && collider.dynamicBody())) return;
        const std::optional<Strike> strike = collider.shape()->raycast(collider.pose(), ray_);
        if (!strike) return;
        nearest_ = &collider;
        normal_ = strike->normal;
        ray_.length = strike->distance;
    }

    std::optional<RayHit> hit() const {
        if (!nearest_) return {};
        return RayHit{nearest_->collider(), ray_.origin + ray_.direction * ray_.length, normal_, ray_.length};
    }

private:
    Ray ray_;
    Slabs slabs_;
    const Space::RayFilter& filter_;
    const ColliderProxy* nearest_ = nullptr;
    Vec3 normal_ = kZero;
};

}  // namespace

std::optional<RayHit> Space::raycast(Ray ray, const RayFilter& filter) const {
    RayStrike strike(ray, filter);
    for (const Group group : {kSolids, kTriggers}) {
        if ((group == kSolids ? filter.solids : filter.triggers) == 0) continue;
        for (const auto& tree : trees_[group]) {
            tree.search([&](const Bounds& bounds) { return strike.crosses(bounds); },
                        [&](const ColliderProxy& collider) { strike.tryCollider(group, collider); });
        }
    }
    return strike.hit();
}

// A branch is entered only if the ray crosses its bounds, and those contain the bounds of every branch and item below,
// so a ray that crosses an item's bounds would have reached it: trying each item that the ray crosses, in the order of
// the search, strikes what raycast() strikes.
std::vector<std::optional<RayHit>> Space::raycasts(std::span<const Ray> rays, const RayFilter& filter) const {
    constexpr float kRounding = 1e-3f;  // metres round the rays' ends, more than a slab test's rounding can reach
    Bounds reach;
    for (const Ray& ray : rays) {
        reach.add(ray.origin);
        reach.add(ray.origin + ray.direction * ray.length);
    }
    reach = widened(reach, kRounding);

    std::vector<RayStrike> strikes;
    for (const Ray& ray : rays) strikes.emplace_back(ray, filter);
    for (const Group group : {kSolids, kTriggers}) {
        if ((group == kSolids ? filter.solids : filter.triggers) == 0) continue;
        for (const auto& tree : trees_[group]) {
            tree.search([&](const Bounds& bounds) { return intersect(reach, bounds); },
                        [&](const ColliderProxy& collider, const Bounds& bounds) {
                            for (RayStrike& strike : strikes) strike.tryTree(group, collider, bounds);
                        });
        }
    }
    std::vector<std::optional<RayHit>> hits;
    hits.reserve(strikes.size());
    for (const RayStrike& strike : strikes) hits.push_back(strike.hit());
    return hits;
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
    overlaps.erase(std::unique(overlaps.begin(), overlaps.end()), overlaps.end());
    return overlaps;
}

}  // namespace kb
