#include "engine/physics/hinge_joint.h"

#include "engine/physics/internal/hinge_constraint.h"
#include "engine/physics/physics_world.h"

namespace kb {

HingeJoint::HingeJoint() = default;
HingeJoint::~HingeJoint() = default;

void HingeJoint::onEnable() {
    scene().system<PhysicsWorld>().joints_.push_back(*this);
}

void HingeJoint::onDisable() {
    std::erase(scene().system<PhysicsWorld>().joints_, Ref<HingeJoint>(*this));
    constraint_.reset();
}

}  // namespace kb
