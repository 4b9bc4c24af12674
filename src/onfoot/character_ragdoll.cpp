/*
 * Measures how fast the body and its bones move and, on death, takes the living character apart
 * and leaves the bones to physics. onAfterFrame turns health below 0 into killTrigger, and
 * killTrigger into one call of die, so setting the trigger from outside kills as well.
 */
#include "onfoot/character_ragdoll.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "onfoot/animator_movement.h"
#include "onfoot/camera_controller.h"
#include "onfoot/character.h"
#include "onfoot/gui.h"
#include "onfoot/input_manager.h"
#include "onfoot/skill.h"

namespace kb {
namespace {

/// Of the object's position since the last call, over that many seconds; none over no time.
void track(const Object& object, float seconds, Vec3& velocity, Vec3& newpos, Vec3& oldpos) {
    if (seconds <= 0) return;
    newpos = object.position();
    velocity = (newpos - oldpos) / seconds;
    oldpos = newpos;
}

}  // namespace

void BodyPartAlive::onStep() {
    track(object(), frameTime(), velocity, newpos, oldpos);
}

void CharacterRagdollController::onAfterFrame() {
    if (killTrigger) {
        killTrigger = false;
        die();
    }
    // Tested after the trigger, so death by health comes a frame later. A health of exactly 0
    // still lives.
    if (health < 0 && isAlive) killTrigger = true;
    track(object(), frameTime(), velocity, newpos, oldpos);
}

void CharacterRagdollController::onStart() {
    oldpos = object().position();
    camera_ = character->cameraController;
}

void CharacterRagdollController::die() {
    if (Character* body = character.get()) {
        // What is reached through the character comes first, and the character itself is destroyed
        // last.
        body->weaponsController->DropItemInHands();
        body->input->isAim = false;
        // The fallen have no menus.
        body->gui->object().setActive(false);
        camera_->isZoom = false;
        Animator& animator = *body->animator;
        animator.setEnabled(false);
        animator.destroy();
        body->animatorMovement->destroy();
        body->input->destroy();
        body->weaponsController->destroy();
        object().get<CapsuleCollider>()->destroy();
        body->rigidBody->destroy();
        body->destroy();
    }
    isAlive = false;
    for (Ref<BodyPartAlive>& part : bodyPartsAlive) {
        setLimp(part->object(), true);
        // The bone goes on at the speed BodyPartAlive last measured: 0.1 metres in 0.02 seconds
        // makes 5 metres a second.
        part->object().get<RigidBody>()->setVelocity(part->velocity);
    }
    camera_->ChangeOrbitCenter(*deadCameraOrbitCenter);
}

}  // namespace kb
