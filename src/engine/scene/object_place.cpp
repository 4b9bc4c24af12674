/*
 * Moves objects, and works out their world matrices only when they are read. A setter changes the
 * local values and marks the subtree stale through markMoved(); matrix() later rebuilds what is
 * stale, parents first. World setters convert to the parent's space and go through the local ones.
 * beforeMove() must run before the pose changes, as it saves the pose that drawnMatrix() blends
 * from between physics steps.
 */
#include "engine/game.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace kb {

Object& Object::setLocalPosition(Vec3 position) {
    beforeMove();
    local_.position = position;
    markMoved();
    return *this;
}

Object& Object::setLocalRotation(Quat rotation) {
    beforeMove();
    local_.rotation = glm::normalize(rotation);
    markMoved();
    return *this;
}

Object& Object::setLocalScale(Vec3 scale) {
    localScale_ = scale;
    markMoved();
    return *this;
}

Object& Object::setPosition(Vec3 position) {
    return setLocalPosition(parent() ? parent_->pointToLocal(position) : position);
}

Object& Object::setRotation(Quat rotation) {
    return setLocalRotation(glm::conjugate(parent_->rotation()) * rotation);
}

const Mat4& Object::matrix() const {
    if (stale_) {
        matrix_ = compose(local_.position, local_.rotation, localScale_);
        rotation_ = local_.rotation;
        if (parent()) {
            matrix_ = parent_->matrix() * matrix_;
            // The matrix() call above has just refreshed the parent's rotation_, so it can be read
            // directly.
            rotation_ = parent_->rotation_ * rotation_;
        }
        stale_ = false;
    }
    return matrix_;
}

Quat Object::rotation() const {
    matrix();
    return rotation_;
}

Vec3 Object::scale() const {
    return parent_ ? parent_->scale() * localScale_ : kOne;
}

bool Object::drawnBetweenSteps() const {
    for (const Object* mover = this; mover; mover = mover->parent()) {
        if (mover->isBetweenSteps()) return true;
    }
    return false;
}

Mat4 Object::drawnMatrix() const {
    const Object* mover = this;
    while (mover && !mover->isBetweenSteps()) mover = mover->parent();
    if (!mover) return matrix();

    Pose pose = local_;
    if (mover == this) {
        const float blend = scene_.game().clock().stepBlend();
        // A move from x = 1 to x = 2 with a blend of 0.25 is drawn at 1.25.
        pose = {lerp(beforeStep_.position, pose.position, blend), lerp(beforeStep_.rotation, pose.rotation, blend)};
    }
    const Mat4 local = compose(pose.position, pose.rotation, localScale_);
    return parent() ? parent_->drawnMatrix() * local : local;
}

bool Object::isBetweenSteps() const {
    return movedInStep_ != 0 && movedInStep_ == scene_.game().clock().stepCount();
}

void Object::beforeMove() {
    const Clock& clock = scene_.game().clock();
    if (!clock.stepping()) {
        snap();
    } else if (movedInStep_ != clock.stepCount()) {
        // Only the first move in a step saves the pose: going from 0 to 1 and then to 3 keeps 0.
        movedInStep_ = clock.stepCount();
        beforeStep_ = local_;
    }
}

void Object::markMoved() {
    // This holds because matrix() refreshes each parent() along with the object, so below the root
    // nothing fresh lies under something stale.
    if (stale_) return;  // then so is everything underneath
    stale_ = true;
    ++moves_;
    for (PoseWatcher* watcher : watchers_) watcher->onMoved();
    for (const auto& child : children_) child->markMoved();
}

}  // namespace kb
