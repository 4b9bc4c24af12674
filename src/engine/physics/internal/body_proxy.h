#pragma once

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <vector>

#include "engine/math/bounds.h"
#include "engine/physics/internal/proxy_id.h"
#include "engine/physics/rigid_body.h"

namespace kb {

class ColliderProxy;
class Space;

/// A running rigid body as physics sees it. Its velocities stay in the RigidBody; Bullet borrows them for contacts.
class BodyProxy {
public:
    BodyProxy(Space& space, RigidBody& body, ProxyId id);

    RigidBody& body() const { return body_; }
    ProxyId id() const { return id_; }
    bool isDynamic() const { return !body_.kinematic_; }
    bool isMoving() const { return isDynamic() && !body_.sleeping_; }
    /// Wakes it for this step only: bodies that lie against each other must be able to fall asleep together.
    void rouse() { body_.sleeping_ = false; }

    /// Of every kind: solids, triggers and wheels.
    const std::vector<ColliderProxy*>& colliders() const { return colliders_; }
    void add(ColliderProxy& collider);
    void remove(ColliderProxy& collider);
    /// One of the colliders has changed.
    void reshape();

    /// Of the solid colliders, in the body's axes.
    const Bounds& extent();
    Vec3 localCenter() { return body_.centerOfMass_.value_or(extent().center()); }
    /// The change of angular velocity that an angular impulse makes, for a body turned that way.
    Vec3 spinFrom(Vec3 angularImpulse, Quat rotation);

    // The stages of a step, in order

    /// Catches up with what game code has done to the object.
    void followObject(float stepTime);
    void prepare();
    void applyForces(Vec3 gravity, float stepTime);
    void lendToBullet();
    void takeFromBullet();
    void advance(float stepTime);
    void moveObject();

    // During a step

    btRigidBody& bullet() { return bullet_; }
    /// Of the centre of mass.
    const Pose& frame() const { return frame_; }
    void shift(Vec3 offset) { frame_.position += offset; }
    Vec3& velocity() { return body_.velocity_; }
    Vec3& angularVelocity() { return body_.angularVelocity_; }
    float inverseMass() const { return body_.inverseMass(); }

    void refreshSpace();

private:
    /// About the body's axes; 0 about one that is locked.
    Vec3 inverseInertia();
    Vec3 freeAxes() const;
    void limitSpin();
    void noteRest(float stepTime);

    Space& space_;
    RigidBody& body_;
    ProxyId id_;
    std::vector<ColliderProxy*> colliders_;
    Bounds extent_;  ///< Empty when it needs working out.
    Vec3 center_ = kZero;
    Pose frame_;
    bool frameKnown_ = false;
    Pose lastPose_;  ///< The object's, as physics last knew it.
    Pose lastLocalPose_;
    btEmptyShape noShape_;  ///< Contacts are found collider by collider.
    btRigidBody bullet_;
};

}  // namespace kb
