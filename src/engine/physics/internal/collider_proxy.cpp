/*
 * Keeps the physics side of one collider in step with its object. Changes only mark the proxy
 * stale; refresh() then settles its body, shape, world pose, bounds and tree leaf, in that order,
 * because each builds on those before. Solid colliders without a dynamic body stand in the world
 * through scenery_, while those of a dynamic body share its Bullet object.
 */
#include "engine/physics/internal/collider_proxy.h"

#include "engine/physics/internal/space.h"
#include "engine/physics/wheel_collider.h"

namespace kb {

ColliderProxy::ColliderProxy(Space& space, Collider& collider, ProxyId id)
    : space_(space),
      collider_(collider),
      wheel_(dynamic_cast<WheelCollider*>(&collider)),
      id_(id),
      layer_(collider.object().layer()) {
    collider.object().addWatcher(*this);
    onMoved();
}

void ColliderProxy::withdraw() {
    collider_.object().removeWatcher(*this);
    // Done while bounds_ and the shape are still there, so that whatever leaned on this collider
    // wakes and notices the loss.
    if (isSolid()) space_.wakeAround(bounds_);
    leaveBody();
    removeLeaf();
}

BodyProxy* ColliderProxy::dynamicBody() const {
    return body_ && body_->isDynamic() ? body_ : nullptr;
}

btCollisionObject& ColliderProxy::collisionObject() {
    return dynamicBody() ? body_->bullet() : scenery_;
}

void ColliderProxy::onMoved() {
    // Several changes before the next refresh are reported to the space once.
    if (!std::exchange(stale_, true)) space_.markStale(*this);
}

void ColliderProxy::onReparented() {
    bodyKnown_ = false;
    onMoved();
}

void ColliderProxy::refresh() {
    stale_ = false;
    const bool wasSolid = isSolid();
    // The body comes before the shape, because a mesh becomes a hull on a dynamic body.
    if (!std::exchange(bodyKnown_, true)) joinBody();
    const bool reshaped = refreshShape();
    if (reshaped) forgetContacts();
    if (reshaped && body_) body_->reshape();
    // bounds_ still holds the old place here, so this wakes what leaned there; the last line of
    // the method does the same for scenery at the new place.
    if (wasSolid && (reshaped || !dynamicBody())) space_.wakeAround(bounds_);

    const Object& object = collider_.object();
    pose_ = wheel_ ? wheel_->hubPose(wheel_->extension(), 0)
                   : Pose{object.pointToWorld(collider_.center()), object.rotation()};
    if (shape_) bounds_ = shape_->bounds().transformed(compose(pose_.position, pose_.rotation));
    refreshLeaf();

    if (!isSolid()) return;
    if (body_) refreshPoseInBody();
    if (dynamicBody()) return;
    scenery_.setCollisionShape(&shape_->bullet());
    scenery_.setWorldTransform(toBullet(pose_));
    space_.wakeAround(bounds_);
}

void ColliderProxy::joinBody() {
    forgetContacts();
    const RigidBody* above = collider_.body();
    BodyProxy* body = above ? above->proxy_ : nullptr;
    if (body == body_) return;
    leaveBody();
    body_ = body;
    if (body_) body_->add(*this);
}

void ColliderProxy::leaveBody() {
    if (body_) std::exchange(body_, nullptr)->remove(*this);
}

bool ColliderProxy::refreshShape() {
    const bool flagChanged = std::exchange(trigger_, collider_.isTrigger()) != collider_.isTrigger();
    Geometry geometry = collider_.geometry(collider_.object().scale());
    const bool ofMesh = geometry.kind == Geometry::Kind::Triangles;
    if (ofMesh && (trigger_ || dynamicBody())) geometry.kind = Geometry::Kind::Hull;
    // With equal geometry the built shape is kept, and only a switch between solid and trigger
    // counts as a change.
    if (shape_ && shape_->geometry() == geometry) return flagChanged;

    const bool empty = ofMesh && (!geometry.mesh || geometry.mesh->triangleCount() == 0);
    // A missing or empty mesh counts as a change only when there was a shape to lose.
    if (empty && !shape_) return false;
    shape_ = empty ? nullptr : std::make_unique<Shape>(geometry);
    return true;
}

void ColliderProxy::refreshPoseInBody() {
    // Well above the rounding of world coordinates, which must not count as a change of the body's shape.
    constexpr float kShift = 0.005f;
    // For small turns, 1 - |dot| is about the squared angle in radians over 8, so this is roughly
    // half a degree.
    constexpr float kTurn = 1e-5f;

    const Object& object = body_->body().object();
    const Pose now{object.directionToLocal(pose_.position - object.position()),
                   glm::conjugate(object.rotation()) * pose_.rotation};
    const bool turned = 1 - std::abs(dot(now.rotation, poseInBody_.rotation)) > kTurn;
    // The stored pose stays as it was after a small shift, so slow drift adds up until it counts:
    // of two 3 mm shifts the same way, the second passes the limit.
    if (!turned && distance(now.position, poseInBody_.position) < kShift) return;
    poseInBody_ = now;
    forgetContacts();
    body_->reshape();
}

void ColliderProxy::refreshLeaf() {
    // Wheels look for triggers themselves, and nothing looks for them.
    if (!shape_ || wheel_) return removeLeaf();

    // A collider without a body starts in the tree for fixed ones; being refreshed again while it
    // holds a leaf shows that it changes, and moves it to the mobile tree. This must be read
    // before removeLeaf() clears leaf_.
    const bool mobile = body_ || leaf_;
    BoundsTree<ColliderProxy>& tree = space_.tree(trigger_ ? Space::kTriggers : Space::kSolids, mobile);
    if (&tree == tree_) return tree.move(leaf_, bounds_);
    removeLeaf();
    tree_ = &tree;
    leaf_ = tree.insert(*this, bounds_);
}

void ColliderProxy::removeLeaf() {
    if (tree_) std::exchange(tree_, nullptr)->remove(std::exchange(leaf_, nullptr));
}

}  // namespace kb
