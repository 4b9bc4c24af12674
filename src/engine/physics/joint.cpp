/*
 * Keeps a joint in the physics world's list while it is enabled, and drops its constraint when it
 * is disabled.
 */
#include "engine/physics/joint.h"

#include "engine/physics/internal/joint_constraint.h"
#include "engine/physics/physics_world.h"

namespace kb {

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::onEnable() {
    scene().system<PhysicsWorld>().joints_.push_back(*this);
}

void Joint::onDisable() {
    std::erase(scene().system<PhysicsWorld>().joints_, Ref<Joint>(*this));
    constraint_.reset();
}

}  // namespace kb
