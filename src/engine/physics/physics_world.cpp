/*
 * Advances the scene's bodies by one step, then tells components what touched. simulate() wakes
 * jointed bodies, gathers joints and contacts, applies forces, solves, and moves the bodies and
 * then their objects. step() takes the trigger overlaps before the first callback, and the two
 * logs turn the pairs of this step into enter, stay and exit phases. Pairs carry ids, looked up
 * again just before telling, because a handler may have removed what they stand for.
 */
#include "engine/physics/physics_world.h"

#include "engine/game.h"
#include "engine/physics/internal/contact_solver.h"
#include "engine/physics/internal/joint_constraint.h"
#include "engine/physics/internal/touch_log.h"
#include "engine/physics/internal/wheel_solver.h"
#include "engine/physics/joint.h"

namespace kb {
namespace {

int depthOf(const BodyProxy* body) {
    int depth = 0;
    for (const Object* above = body->body().object().parent(); above; above = above->parent()) ++depth;
    return depth;
}

Collision seenFromOtherSide(Collision collision, Object& other) {
    collision.other = other;
    collision.relativeVelocity = -collision.relativeVelocity;
    for (ContactPoint& contact : collision.contacts) {
        contact.normal = -contact.normal;
        std::swap(contact.own, contact.other);
    }
    return collision;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene),
      space_(std::make_unique<Space>(scene.game().physics())),
      contacts_(std::make_unique<ContactSolver>(*space_)),
      wheels_(std::make_unique<WheelSolver>(*space_)),
      triggerLog_(std::make_unique<TouchLog>()),
      contactLog_(std::make_unique<TouchLog>()) {}

PhysicsWorld::~PhysicsWorld() = default;

std::optional<RayHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    const Vec3 unit = normalized(direction);
    // A direction without length gives no hit, and so does a linecast() between equal points.
    if (unit == kZero) return {};
    space_->refresh();
    // With layers 0b0110 and zone layers 0b0100, solids are sought on 0b0110 but triggers on
    // 0b0010 alone.
    return space_->raycast({origin, unit, maxDistance},
                           {.solids = layers, .triggers = layers & ~space_->settings().zoneLayers});
}

std::vector<std::optional<RayHit>> PhysicsWorld::raycasts(std::span<const Vec3> origins, Vec3 direction,
                                                          float maxDistance, LayerMask layers) {
    const Vec3 unit = normalized(direction);
    // One empty entry for each origin, so that a result can still be found by its origin's index.
    if (unit == kZero) return std::vector<std::optional<RayHit>>(origins.size());
    space_->refresh();
    std::vector<Ray> rays;
    for (const Vec3 origin : origins) rays.push_back({origin, unit, maxDistance});
    return space_->raycasts(rays, {.solids = layers, .triggers = layers & ~space_->settings().zoneLayers});
}

void PhysicsWorld::step() {
    simulate(scene_.game().clock().stepTime);

    // Everything is found before anything is told, since a callback may change the scene in any way.
    std::vector<IdPair> overlaps = space_->triggerOverlaps();
    reportContacts();
    reportTriggers(std::move(overlaps));
}

void PhysicsWorld::simulate(float stepTime) {
    for (auto& [id, body] : space_->bodies()) body.followObject(stepTime);
    space_->refresh();
    // Comes before the moving bodies are gathered, or a sleeping partner in a joint would miss
    // this step.
    rouseJointed();

    std::vector<BodyProxy*> moving;
    for (auto& [id, body] : space_->bodies()) {
        if (body.isDynamic()) body.prepare();
        if (body.isMoving()) moving.push_back(&body);
    }
    // Also gives the contact solver the pairs that must not collide, so it comes before detect().
    const std::vector<JointConstraint*> jointed = joints(stepTime);
    contacts_->detect(moving, stepTime);
    for (BodyProxy* body : moving) {
        body->applyForces(space_->settings().gravity, stepTime);
        wheels_->solve(*body, stepTime);
    }
    contacts_->solve(stepTime, jointed);
    // A joint that breaks here frees its constraint, so the pointers in `jointed` must not be used
    // from here on.
    breakJoints();
    for (BodyProxy* body : moving) {
        body->advance(stepTime);
        contacts_->preventTunnelling(*body, stepTime);
    }

    std::ranges::stable_sort(moving, {}, depthOf);  // a parent moved later would drag its child along
    for (BodyProxy* body : moving) {
        body->moveObject();
        WheelSolver::followGround(*body);
    }
    space_->refresh();
}

BodyProxy* PhysicsWorld::proxyOf(const RigidBody* body) {
    return body && body->running() ? body->proxy_ : nullptr;
}

void PhysicsWorld::rouseJointed() {
    for (const Ref<Joint>& joint : joints_) {
        const std::array bodies{proxyOf(joint->object().tryGet<RigidBody>()), proxyOf(joint->connectedBody.get())};
        // Bodies that have come to rest together stay asleep until something wakes one of them.
        const bool stirring = !bodies[1] || std::ranges::any_of(bodies, [](BodyProxy* body) {
            return body && !body->body().isSleeping();
        });
        if (!stirring) continue;
        for (BodyProxy* body : bodies) {
            if (body) body->rouse();
        }
    }
}

std::vector<JointConstraint*> PhysicsWorld::joints(float stepTime) {
    std::vector<JointConstraint*> joints;
    std::set<IdPair> apart;
    for (const Ref<Joint>& joint : joints_) {
        BodyProxy* own = proxyOf(joint->object().tryGet<RigidBody>());
        BodyProxy* other = proxyOf(joint->connectedBody.get());
        // A connected body that is set but not running suspends the joint; it is not taken as a
        // hold to the world.
        if (!own || !own->isDynamic() || (joint->connectedBody && !other)) continue;
        if (other && !other->isDynamic()) other = nullptr;                // a kinematic body holds it as the world does
        if (!own->isMoving() && !(other && other->isMoving())) continue;  // asleep together
        std::unique_ptr<JointConstraint>& constraint = joint->constraint_;
        // The constraint is kept from step to step while it joins the same bodies. If the
        // connected body turns kinematic, `other` is null from then on and the old constraint no
        // longer fits.
        if (!constraint || !constraint->joins(*own, other)) {
            constraint = std::make_unique<JointConstraint>(*joint, *own, other, stepTime);
        }
        joints.push_back(constraint.get());
        if (other && !joint->enableCollision) apart.insert(pairOf(own->id(), other->id()));
    }
    contacts_->keepApart(std::move(apart));
    return joints;
}

void PhysicsWorld::breakJoints() {
    // Walks a copy, because disabling a joint erases it from joints_ through onDisable().
    for (const Ref<Joint>& joint : std::vector(joints_)) {
        if (!joint->constraint_) continue;
        if (joint->constraint_->broken()) {
            joint->destroy();
            // Destruction waits for the end of the frame, so disabling is what takes the joint out
            // of joints_ and frees its constraint now.
            joint->setEnabled(false);
        } else {
            joint->angle_ = joint->constraint_->angle();
        }
    }
}

template <class Argument>
void PhysicsWorld::tell(Object& object, const Callback<Argument>& callback, Argument& argument) {
    // By index, because a handler may add components. Nothing is freed before the end of the frame.
    for (std::size_t i = 0; i < object.components().size() && object.activeInScene(); ++i) {
        Component& component = *object.components()[i];
        // Passes over a component that is not yet created, which one added by a handler may be.
        if (component.created_) component.guarded(callback.name, [&] { (component.*callback.handler)(argument); });
    }
}

void PhysicsWorld::reportContacts() {
    static constexpr std::array<Callback<const Collision>, TouchLog::kPhaseCount> kCallbacks{{
        {"onContactEnter", &Component::onContactEnter},
        {"onContactStay", &Component::onContactStay},
        {"onContactExit", &Component::onContactExit},
    }};

    std::map<IdPair, Collision> touches = contacts_->touches();
    std::vector<IdPair> owners;
    owners.reserve(touches.size());
    for (const auto& [pair, collision] : touches) owners.push_back(pair);

    for (const auto& [pair, phase] : contactLog_->update(std::move(owners))) {
        // A pair that has just parted is missing from `touches`, so this makes an empty Collision
        // for its exit.
        Collision& collision = touches[pair];
        // A resting pair is still in `touches`, but without contacts. It stays in the log, so no
        // exit is told, nor any stay until contacts return.
        if (phase != TouchLog::kExit && collision.contacts.empty()) continue;  // asleep
        Object* first = space_->object(pair.first);
        Object* second = space_->object(pair.second);
        if (!first || !second) continue;
        collision.other = second;
        tell<const Collision>(*first, kCallbacks[phase], collision);
        // Moves the collision out, so it has to come after the first side is told.
        tell<const Collision>(*second, kCallbacks[phase], seenFromOtherSide(std::move(collision), *first));
    }
}

void PhysicsWorld::reportTriggers(std::vector<IdPair> overlaps) {
    static constexpr std::array<Callback<Collider>, TouchLog::kPhaseCount> kCallbacks{{
        {"onTriggerEnter", &Component::onTriggerEnter},
        {"onTriggerStay", &Component::onTriggerStay},
        {"onTriggerExit", &Component::onTriggerExit},
    }};
    const auto tellSide = [](const Collider& own, const Callback<Collider>& callback, Collider& other) {
        Object& owner = own.isTrigger() ? own.object() : own.owner();
        tell(own.object(), callback, other);
        // Handlers on the collider's own object come first, then those on its owner. A trigger
        // counts as its own owner, and this test keeps one object from being told twice.
        if (&owner != &own.object()) tell(owner, callback, other);
    };

    for (const auto& [pair, phase] : triggerLog_->update(std::move(overlaps))) {
        const ColliderProxy* first = space_->collider(pair.first);
        const ColliderProxy* second = space_->collider(pair.second);
        if (!first || !second) continue;
        Collider& trigger = (first->isTrigger() ? first : second)->collider();
        Collider& visitor = (first->isTrigger() ? second : first)->collider();
        tellSide(trigger, kCallbacks[phase], visitor);
        tellSide(visitor, kCallbacks[phase], trigger);
    }
}

}  // namespace kb
