/*
 * Finds where solids touch, lets Bullet push them apart, and reports the touches. `detect` starts
 * a step by raising the step counter, then refreshes a stored pair for each two solids that are
 * near each other and may meet, and appends sleepers that are touched to the list it is walking.
 * `solve` and `touches` recognise fresh pairs by that counter, so `detect` has to run before them
 * in a step. Pairs live on between steps, which lets Bullet keep its contact points. They are held
 * in a map by id, so the solver gets them in the same order in each run.
 */
#include "engine/physics/internal/contact_solver.h"

#include "engine/physics/internal/joint_constraint.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

namespace kb {
namespace {

constexpr float kContactReach = 0.02f;    // metres within which Bullet keeps a contact point
// Used twice, and the two must agree: as the solver's rate, and in `tunePoints` to turn a speed
// limit into a depth.
constexpr float kSeparationRate = 0.4f;   // the share of an overlap that one step undoes
constexpr float kAllowedOverlap = 0.05f;  // metres that a fast body may travel into something

btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;  // beyond these it uses the heap
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

// Bodies and colliders share one numbering, so a collider without a body can stand under its own
// id without being mistaken for a body.
ProxyId ownerId(const ColliderProxy& collider) {
    return collider.body() ? collider.body()->id() : collider.id();
}

// Balls count too, since their geometry is a capsule.
bool isRound(const ColliderProxy& collider) {
    return collider.shape()->geometry().kind == Geometry::Kind::Capsule;
}

// A kinematic body counts as standing still here, as scenery does.
Vec3 velocityOf(const ColliderProxy& collider) {
    return collider.dynamicBody() ? collider.body()->velocity() : kZero;
}

/// Contacts with a box the size of a town drown in rounding. If the collider is a box, gives the part of it that lies
/// round `near` and moves `place` to that part's centre.
std::optional<btBoxShape> croppedBox(const ColliderProxy& collider, const Bounds& near, btTransform& place) {
    constexpr float kSurround = 2;  // metres; too far for the cut faces to be touched
    const Shape& shape = *collider.shape();
    if (shape.geometry().kind != Geometry::Kind::Box) return {};

    const Pose& pose = collider.pose();
    // The box is cut in its own space, where its faces lie along the axes. With `near` at x 100 to
    // 101 in that space and a box from -500 to 500, the part runs from 98 to 103: centre 100.5,
    // half size 2.5.
    const Bounds local = near.transformed(glm::inverse(compose(pose.position, pose.rotation)));
    const Bounds around = widened(local, kSurround);
    const Bounds part{glm::max(around.min, shape.bounds().min), glm::min(around.max, shape.bounds().max)};
    // The box lies wholly outside the surroundings. The caller then uses it uncut, and `place` is
    // as it was.
    if (glm::any(glm::greaterThan(part.min, part.max))) return {};

    // The centre is in the box's space, so it goes through the whole transform; the rotation
    // stays.
    place.setOrigin(place * toBullet(part.center()));
    std::optional<btBoxShape> box(std::in_place, toBullet(part.size() / 2.0f));
    box->setMargin(shape.bullet().getMargin());
    return box;
}

}  // namespace

// Two colliders with the Bullet algorithm and contact points that belong to them. `first` is the
// one whose search made the pair and may have the higher id, so the order need not be that of the
// map's key.
class ContactSolver::Pair {
public:
    Pair(btDispatcher& dispatcher, ColliderProxy& a, ColliderProxy& b)
        : first(a), second(b), dispatcher_(dispatcher), revisions_(a.revision(), b.revision()) {}
    // A copy would free the same algorithm twice.
    Pair(const Pair&) = delete;
    Pair& operator=(const Pair&) = delete;
    // The algorithm lies in memory of the dispatcher, so it is destroyed by hand and then given
    // back. There must be one: `collide` calls `findPoints` on each new pair, as its `lastStep` of
    // 0 differs from a counter that `detect` has raised to at least 1.
    ~Pair() {
        algorithm_->~btCollisionAlgorithm();
        dispatcher_.freeCollisionAlgorithm(algorithm_);
    }

    bool isOutdated() const { return revisions_ != std::pair(first.revision(), second.revision()); }
    bool isTouching() const { return manifold && manifold->getNumContacts() > 0; }

    void findPoints(float stepTime) {
        const btTransform firstPlace = toBullet(first.pose());
        btTransform secondPlace = toBullet(second.pose());
        // This may move `secondPlace`, so it has to come before the wrapper that takes the place.
        // Both wrappers still name the colliders' own collision objects, so the manifold's bodies
        // are the same whether the box is cut or not.
        const std::optional<btBoxShape> part = croppedBox(second, first.bounds(), secondPlace);
        const btCollisionShape* secondShape = part ? &*part : &second.shape()->bullet();
        const btCollisionObjectWrapper a(nullptr, &first.shape()->bullet(), &first.collisionObject(), firstPlace, -1,
                                         -1);
        const btCollisionObjectWrapper b(nullptr, secondShape, &second.collisionObject(), secondPlace, -1, -1);
        // Kept from step to step, because the points and the impulses that the solver starts from
        // are remembered in its manifold.
        if (!algorithm_) algorithm_ = dispatcher_.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        btManifoldResult result(&a, &b);
        algorithm_->processCollision(&a, &b, btDispatcherInfo(), &result);

        // An algorithm may make its manifold only while it processes, so this looks again until
        // there is one.
        if (!manifold) {
            btManifoldArray manifolds;
            algorithm_->getAllContactManifolds(manifolds);
            if (manifolds.size() > 0) manifold = manifolds[0];
        }
        // Taken now because the solver is about to change the velocities.
        relativeVelocity = velocityOf(second) - velocityOf(first);
        if (isTouching()) tunePoints(stepTime);
    }

    /// As `own`, which is one of the two, sees them.
    void describePoints(ColliderProxy& own, std::vector<ContactPoint>& points) const {
        const ColliderProxy& other = &own == &first ? second : first;
        // Bullet's normal points from B to A, and A is the manifold's body 0. Which of the two
        // that is depends on the algorithm, so it is compared instead of assumed.
        const float towardsOwn = manifold->getBody0() == &own.collisionObject() ? 1 : -1;
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold->getContactPoint(i);
            points.push_back({fromBullet(point.m_positionWorldOnA + point.m_positionWorldOnB) / 2.0f,
                              fromBullet(point.m_normalWorldOnB) * towardsOwn, own.collider(), other.collider()});
        }
    }

    // Safe to use from `detect` to the end of the step, which is before game code can switch them off.
    ColliderProxy& first;
    ColliderProxy& second;
    btPersistentManifold* manifold = nullptr;
    Vec3 relativeVelocity = kZero;  ///< Of the second to the first, before the solver.
    std::uint64_t lastStep = 0;

private:
    void tunePoints(float stepTime) {
        // The more cautious of the dynamic bodies sets the limit. With none, it stays too large to
        // matter.
        float separationSpeed = std::numeric_limits<float>::max();
        for (const ColliderProxy* side : {&first, &second}) {
            if (!side->dynamicBody()) continue;
            separationSpeed = std::min(separationSpeed, side->body()->body().maxDepenetrationSpeed);
        }
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            btManifoldPoint& point = manifold->getContactPoint(i);
            // The geometric mean: 0.4 and 0.9 give 0.6, and a friction of 0 on either side makes
            // the contact slippery.
            point.m_combinedFriction = std::sqrt(first.collider().friction * second.collider().friction);
            // Overlaps are negative distances, and the solver undoes the share `kSeparationRate`
            // of one in a step. At a limit of 10 m/s and steps of 0.02 s, the depth is cut to 10 *
            // 0.02 / 0.4 = 0.5 m, of which 0.2 m are undone: just 10 m/s.
            point.setDistance(std::max(point.getDistance(), -separationSpeed * stepTime / kSeparationRate));
        }
    }

    btDispatcher& dispatcher_;
    std::pair<unsigned, unsigned> revisions_;
    btCollisionAlgorithm* algorithm_ = nullptr;
};

ContactSolver::ContactSolver(Space& space) : space_(space), configuration_(smallPools()), dispatcher_(&configuration_) {
    dispatcher_.setDispatcherFlags(0);  // the same reach for contact points, whatever the shapes' size
}

// Defined here, where `Pair` is complete. The pairs are declared after the dispatcher and so are
// destroyed before it, which they need to give back their algorithms.
ContactSolver::~ContactSolver() = default;

void ContactSolver::detect(std::vector<BodyProxy*>& moving, float stepTime) {
    ++step_;
    // Bodies that `collide` appends get their turn in this same loop, so a push wakes a whole heap
    // within one step.
    for (std::size_t i = 0; i < moving.size(); ++i) {  // by index, since it grows
        for (ColliderProxy* own : moving[i]->colliders()) {
            if (!own->isSolid()) continue;
            // Widened by the reach of contact points, so that a pair is not dropped while Bullet
            // would still keep its points.
            space_.within(Space::kSolids, widened(own->bounds(), kContactReach), [&](ColliderProxy& other) {
                if (space_.meet(*own, other)) collide(*own, other, stepTime, moving);
            });
        }
    }
    // Pairs that were not met in this step have parted, unless they sleep: nobody searched for
    // those, and `touches` must go on reporting them.
    std::erase_if(pairs_,
                  [this](const auto& entry) { return entry.second->lastStep != step_ && !isAsleep(entry.first); });
}

void ContactSolver::collide(ColliderProxy& own, ColliderProxy& other, float stepTime, std::vector<BodyProxy*>& moving) {
    if (own.body() && other.body() && apart_.contains(pairOf(own.body()->id(), other.body()->id()))) return;
    // Makes an empty entry for a new pair, which the next line fills. An outdated pair is replaced
    // whole, so its old points go with it.
    std::unique_ptr<Pair>& pair = pairs_[pairOf(own.id(), other.id())];
    if (!pair || pair->isOutdated()) pair = std::make_unique<Pair>(dispatcher_, own, other);
    // Two moving bodies find each other from both sides; the second visit ends here.
    if (std::exchange(pair->lastStep, step_) == step_) return;
    // Bullet finds one point a step unless it tries the shapes tilted too. On one point a flat face would rock for
    // ever; on the extra ones a ball would roll away.
    constexpr int kTilts = 3;
    // Set for each pair, since the configuration is shared and Bullet reads the number when it
    // makes an algorithm, which happens inside `findPoints`.
    configuration_.setConvexConvexMultipointIterations(isRound(own) || isRound(other) ? 0 : kTilts);
    pair->findPoints(stepTime);

    BodyProxy* touched = other.dynamicBody();
    // A body that moves already is not appended again.
    if (!pair->isTouching() || !touched || touched->isMoving()) return;
    touched->rouse();
    moving.push_back(touched);
}

// Whether the pair rests: both colliders still exist, neither belongs to a moving body, and at
// least one has a dynamic body.
bool ContactSolver::isAsleep(const IdPair& colliders) const {
    bool sleeper = false;
    for (const ProxyId id : {colliders.first, colliders.second}) {
        const ColliderProxy* collider = space_.collider(id);
        if (!collider || (collider->body() && collider->body()->isMoving())) return false;
        sleeper = sleeper || collider->dynamicBody();
    }
    // Checked last, because it follows the pair's references, which hold only once both ids have
    // been found.
    return sleeper && !pairs_.at(colliders)->isOutdated();
}

void ContactSolver::solve(float stepTime, const std::vector<JointConstraint*>& joints) {
    std::vector<btPersistentManifold*> manifolds;
    // By id, so that a body with many contacts is listed once and the order repeats from run to
    // run.
    std::map<ProxyId, BodyProxy*> bodies;
    for (const auto& [ids, pair] : pairs_) {
        if (pair->lastStep != step_ || !pair->isTouching()) continue;
        manifolds.push_back(pair->manifold);
        for (BodyProxy* body : {pair->first.dynamicBody(), pair->second.dynamicBody()}) {
            if (body) bodies[body->id()] = body;
        }
    }
    std::vector<btTypedConstraint*> constraints;
    for (JointConstraint* joint : joints) {
        // The solver switches off a constraint whose impulse has passed its threshold; from then
        // on it is left out.
        if (joint->broken()) continue;
        constraints.push_back(&joint->bullet());
        for (BodyProxy* body : {&joint->own(), joint->other()}) {
            if (body) bodies[body->id()] = body;
        }
    }
    if (manifolds.empty() && constraints.empty()) return;

    std::vector<btCollisionObject*> objects;
    for (const auto& [id, body] : bodies) {
        body->lendToBullet();
        objects.push_back(&body->bullet());
    }
    btContactSolverInfo info;
    info.m_timeStep = stepTime;
    info.m_erp2 = kSeparationRate;
    info.m_splitImpulsePenetrationThreshold = 0;  // undoing an overlap never throws a body
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    solver_.solveGroup(objects.data(), static_cast<int>(objects.size()), manifolds.data(),
                       static_cast<int>(manifolds.size()), constraints.data(), static_cast<int>(constraints.size()),
                       info, nullptr, &dispatcher_);
    // A joint can bring in a body that is not moving. The solver needs it, but its result is not
    // taken over.
    for (const auto& [id, body] : bodies) {
        if (body->isMoving()) body->takeFromBullet();
    }
}

void ContactSolver::preventTunnelling(BodyProxy& body, float stepTime) const {
    Vec3 travel = body.velocity() * stepTime;
    // With steps of 0.02 s this lets through all that is slower than 0.1 / 0.02 = 5 m/s, which
    // spares most bodies the sweeps.
    if (length(travel) < 2 * kAllowedOverlap) return;

    // The colliders still stand where they did at the start of the step.
    for (const ColliderProxy* own : body.colliders()) {
        if (!own->isSolid()) continue;
        Bounds path = own->bounds();
        path.add(Bounds{path.min + travel, path.max + travel});
        space_.within(Space::kSolids, path, [&](const ColliderProxy& other) {
            if (!space_.meet(*own, other)) return;
            // Seen from the other collider, which can then stand still during the sweep.
            const Vec3 motion = travel - velocityOf(other) * stepTime;
            if (length(motion) < 2 * kAllowedOverlap) return;
            const std::optional<Strike> strike = own->shape()->sweep(own->pose(), motion, *other.shape(), other.pose());
            if (!strike) return;
            // Only its own travel is taken back, or something that rams it could shove it through a wall.
            const float depth = std::min(-dot(motion, strike->normal) * (1 - strike->distance / length(motion)),
                                         -dot(travel, strike->normal));
            if (depth <= kAllowedOverlap) return;

            // Say 1 m of travel straight at a wall that is met after 0.3 m: the depth is 1 * (1 -
            // 0.3) = 0.7, so 0.65 m are taken back and the body ends 0.05 m inside, where the next
            // step finds a contact. Travel along the wall is kept.
            const Vec3 back = strike->normal * (depth - kAllowedOverlap);
            body.shift(back);
            // Later obstacles are tested against what is left of the travel, or the same overlap
            // would be taken back twice.
            travel += back;
        });
    }
}

std::map<IdPair, Collision> ContactSolver::touches() const {
    std::map<IdPair, Collision> touches;
    for (const auto& [ids, pair] : pairs_) {
        if (!pair->isTouching()) continue;
        const IdPair owners = pairOf(ownerId(pair->first), ownerId(pair->second));
        // Makes the entry even for a sleeping pair, which thus counts as touching though it adds
        // no points.
        Collision& touch = touches[owners];
        if (pair->lastStep != step_) continue;

        // Owners are sorted by id but the pair is not. If `first` belongs to owner 9 and `second`
        // to owner 4, the velocity is negated and the points are described as 4 sees them.
        const bool inOrder = owners.first == ownerId(pair->first);
        touch.relativeVelocity = inOrder ? pair->relativeVelocity : -pair->relativeVelocity;
        pair->describePoints(inOrder ? pair->first : pair->second, touch.contacts);
    }
    return touches;
}

}  // namespace kb
