/*
 * Drives the on-foot rigid body from the character's heading and from the motion in its animation.
 * SetPositionRotation() turns the body, and onAnimatorMove() turns the distance the clips moved in
 * the frame into horizontal velocity. Both read the character's state, and followPhysics decides
 * whether the clips move the body at all.
 */
#include "onfoot/animator_movement.h"

#include "engine/physics/rigid_body.h"
#include "onfoot/character.h"
#include "onfoot/input_manager.h"
#include "onfoot/skill.h"

namespace kb {

void AnimatorMovement::onCreate() {
    animator = object().get<Animator>();
}

void AnimatorMovement::SetPositionRotation() {
    Character& body = *character;
    RigidBody& physics = *physicsRigidbody;
    // This flattens the character's own heading, not a copy, so that the turn stays horizontal.
    body.horizontalForward.y = 0;
    const Quat rotation = physics.rotation();
    const Vec3 f = normalized(rotation * kForward);
    // With no heading yet, the body keeps the one it has.
    const Vec3 h = lengthSquared(body.horizontalForward) > 0 ? normalized(body.horizontalForward) : f;
    // A turn is positive when the cross product points down. A heading 90 degrees away counts as
    // 30.
    const float turn =
        glm::clamp(cross(f, h).y < 0 ? degrees(angleBetween(f, h)) : -degrees(angleBetween(f, h)), -kMaxTurn, kMaxTurn);
    const bool aiming = body.weaponsController->GetIsAim();
    // Larger values turn more slowly. Facing the heading gives 2.5 / 2.5 = 1, and facing directly
    // away gives 0.5 / 2.5 = 0.2, so the body turns fastest when it has furthest to go.
    rotateSmoothness = !aiming && body.canControl ? (dot(f, h) + 1.5f) / 2.5f : body.rotateSmoothnessAim;

    Object& target = *body.targetTransform;
    const float seconds = frameTime();
    if (body.isMove || aiming) {
        // Leaning into the turn, the more the faster it goes.
        const float lean = turn * 0.5f * body.input->vertical / kFullLean;
        target.setRotation(angleAxis(lean, f) * lookRotation(h));
        // The cap at 1 keeps a long frame from turning past the target.
        physics.moveRotation(slerp(rotation, target.rotation(), std::min(1.0f, seconds * 3 / rotateSmoothness)));
    } else {
        Vec3 level = f;
        level.y = 0;
        // A body facing straight up or down has no level direction to look along, so the target
        // keeps its rotation.
        if (lengthSquared(level) > 0) target.setRotation(lookRotation(level));
        physics.moveRotation(slerp(rotation, target.rotation(), std::min(1.0f, seconds / body.rotateSmoothnessAim)));
    }
    // The model is put back at its parent's origin, so the rigid body alone carries it.
    if (body.followPhysics) object().setLocalPosition(kZero).setLocalRotation(kNoRotation);
}

void AnimatorMovement::onAnimatorMove(Animator& moved) {
    const Character& body = *character;
    const float seconds = frameTime();
    // A frame of no length would divide by zero below, and a non-zero Jumpchk leaves the velocity
    // alone.
    if (!body.followPhysics || body.Jumpchk != 0 || seconds <= 0) return;
    // Halving the time doubles the speed: 0.03 metres in 0.02 seconds is 1.5 metres a second, or 3
    // while running.
    const Vec3 travel = moved.deltaPosition() / (RunChk == 1 ? seconds * 0.5f : seconds);
    RigidBody& physics = *physicsRigidbody;
    // The vertical velocity is kept, so falling is not interrupted.
    physics.setVelocity({travel.x, physics.velocity().y, travel.z});
}

}  // namespace kb
