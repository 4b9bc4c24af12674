/*
 * Pulls each foot's limb goal onto the ground found by a downward ray, weighted by the float that
 * the animator gives for that foot.
 */
#include "onfoot/ik_controller.h"

#include "engine/physics/physics_world.h"
#include "onfoot/character.h"

namespace kb {

void IKController::onCreate() {
    animator = object().get<Animator>();
}

void IKController::onStart() {
    lookAtTarget = object().addChild("Look At Target");
    lookAtWeightGoal = 1;
}

void IKController::onLimbPlacement(Animator& limbs) {
    leftFootWeight = limbs.getFloat("leftFootWeight");
    rightFootWeight = limbs.getFloat("rightFootWeight");
    placeFoot(limbs, Limb::LeftFoot, leftFootWeight, footPosL);
    placeFoot(limbs, Limb::RightFoot, rightFootWeight, footPosR);
}

void IKController::placeFoot(Animator& limbs, Limb foot, float weight, Vec3& place) {
    limbs.setLimbWeights(foot, weight, weight);
    if (weight <= 0) return;
    const LimbGoal& goal = limbs.limbGoal(foot);
    const Character& body = *character;
    // Starting one unit above the goal and reaching two, the ray finds ground from one above to
    // one below it: a goal at height 0.3 covers 1.3 down to -0.7.
    const auto ground = scene().system<PhysicsWorld>().raycast(goal.position + kUp, -kUp, 2, body.footPlacementLayer);
    if (!ground) return;
    place = ground->point + body.footOffset;
    const Vec3 along = projectOnPlane(goal.rotation * kForward, ground->normal);
    // A foot pointing straight along the normal leaves no direction to face, so it keeps the
    // goal's rotation.
    limbs.setLimbGoal(foot, place, lengthSquared(along) > 0 ? lookRotation(along, ground->normal) : goal.rotation);
}

}  // namespace kb
