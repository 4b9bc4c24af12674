#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/collider.h"
#include "engine/physics/internal/bounds_tree.h"
#include "engine/physics/internal/proxy_id.h"
#include "engine/physics/internal/shape.h"

namespace kb {

class BodyProxy;
class Space;
class WheelCollider;

/// A running collider as physics sees it. It is up to date after `Space::refresh`.
class ColliderProxy final : public PoseWatcher {
public:
    ColliderProxy(Space& space, Collider& collider, ProxyId id);

    Collider& collider() const { return collider_; }
    /// Null unless it is one.
    WheelCollider* wheel() const { return wheel_; }
    ProxyId id() const { return id_; }
    int layer() const { return layer_; }
    bool isTrigger() const { return trigger_; }
    bool isSolid() const { return shape_ && !trigger_ && !wheel_; }
    BodyProxy* body() const { return body_; }
    /// Its body, unless that is kinematic.
    BodyProxy* dynamicBody() const;

    /// Null for a mesh collider with nothing in it.
    const Shape* shape() const { return shape_.get(); }
    const Pose& pose() const { return pose_; }
    const Pose& poseInBody() const { return poseInBody_; }
    const Bounds& bounds() const { return bounds_; }
    /// What stands for it in Bullet's contacts.
    btCollisionObject& collisionObject();
    /// Changes whenever contact points found earlier have lost their meaning.
    unsigned revision() const { return revision_; }
    void forgetContacts() { ++revision_; }

    void onMoved() override;
    /// Also for when a body above has come, gone or changed its kind.
    void onReparented() override;
    void refresh();
    void leaveBody();
    /// Before its end.
    void withdraw();

private:
    void joinBody();
    /// Returns whether it has changed.
    bool refreshShape();
    void refreshPoseInBody();
    void refreshLeaf();
    void removeLeaf();

    Space& space_;
    Collider& collider_;
    WheelCollider* wheel_;
    ProxyId id_;
    int layer_;
    bool trigger_ = false;
    BodyProxy* body_ = nullptr;
    std::unique_ptr<Shape> shape_;
    Pose pose_;
    Pose poseInBody_;
    Bounds bounds_;
    btCollisionObject scenery_;
    BoundsTree<ColliderProxy>* tree_ = nullptr;
    BoundsTree<ColliderProxy>::Leaf* leaf_ = nullptr;
    unsigned revision_ = 0;
    bool stale_ = false;
    bool bodyKnown_ = false;
};

}  // namespace kb
