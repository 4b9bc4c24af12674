#pragma once

#include <btBulletDynamicsCommon.h>

#include <map>
#include <set>

#include "engine/physics/internal/space.h"

namespace kb {

/// Keeps solids out of each other, with Bullet's contact finding and its solver. Bullet's own world is not used: that
/// walks every static object in each step, and the order of its pairs depends on memory addresses.
class JointConstraint;

class ContactSolver {
public:
    explicit ContactSolver(Space& space);
    ~ContactSolver();

    /// Finds the contacts of the moving bodies, and appends the sleepers that they touch.
    void detect(std::vector<BodyProxy*>& moving, float stepTime);
    /// The bodies of each pair, jointed together, meet nothing of each other from the next detect() on.
    void keepApart(std::set<IdPair> bodies) { apart_ = std::move(bodies); }
    void solve(float stepTime, const std::vector<JointConstraint*>& joints);
    /// After all have advanced: takes back what a fast body has travelled into something, keeping its velocity for the
    /// contact of the next step.
    void preventTunnelling(BodyProxy& body, float stepTime) const;
    /// By the two owners, as the first sees it, and without `other`. One that is asleep has no points.
    std::map<IdPair, Collision> touches() const;

private:
    /// Two colliders that are near each other.
    class Pair;

    void collide(ColliderProxy& own, ColliderProxy& other, float stepTime, std::vector<BodyProxy*>& moving);
    bool isAsleep(const IdPair& colliders) const;

    Space& space_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btSequentialImpulseConstraintSolver solver_;
    std::map<IdPair, std::unique_ptr<Pair>> pairs_;
    std::uint64_t step_ = 0;
    std::set<IdPair> apart_;
};

}  // namespace kb
