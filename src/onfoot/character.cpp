/*
 * Wires the body's components and its model together at creation, then drives them frame by frame.
 * onFrame takes movement, aim and heading from the input while canControl holds, or makes them up
 * to walk to moveTarget while only followPhysics does, and hands the result to the animator and
 * its movement component. Jumping and step climbing act on the body directly, outside that path.
 * Code that stops or snaps the character therefore has to mind those two flags as well as the
 * movement values.
 */
#include "onfoot/character.h"

#include <cmath>

#include "common/settings.h"
#include "engine/animation/animator.h"
#include "engine/game.h"
#include "engine/physics/physics_world.h"
#include "onfoot/animator_movement.h"
#include "onfoot/camera_controller.h"
#include "onfoot/character_ragdoll.h"
#include "onfoot/ik_controller.h"
#include "onfoot/input_manager.h"
#include "onfoot/interaction.h"
#include "onfoot/inventory.h"
#include "onfoot/skill.h"
#include "onfoot/virtual_input.h"

namespace kb {

void Character::onCreate() {
    SaveDatas = storedCar(game().store());
    rigidBody = object().get<RigidBody>();
    // The upper ray looks for what is too high to step onto: from that height above the feet.
    const Vec3 upper = stepRayUpper->position();
    stepRayUpper->setPosition({upper.x, object().position().y + stepHeight, upper.z});

    Object& model = animator->object();
    animatorMovement = model.get<AnimatorMovement>();
    ik = model.get<IKController>();
    input = object().get<InputManager>();
    weaponsController = object().get<Skill>();
    skillFirearmsVariables = object().get<SkillFirearmsVariables>();
    ragdoll = object().get<CharacterRagdollController>();
    inventory = object().get<Inventory>();
    interaction = object().get<CharacterInteraction>();
    weaponsController->skillFirearmsVariables = skillFirearmsVariables;
    for (Ref<Character>* back :
         {&animatorMovement->character, &input->character, &weaponsController->character, &ragdoll->character,
          &ik->character, &inventory->character, &interaction->character, &model.get<AnimatorEvents>()->character}) {
        *back = *this;
    }
    animatorMovement->physicsRigidbody = rigidBody;
    animatorMovement->physicsTransform = object();

    cameraTarget = scene().add("Camera Target");
    cameraController->cameraTarget = cameraTarget;
    moveTarget = moveTargets[SaveDatas];
    originalParent = object().parent();
}

void Character::onFrame() {
    Skill& skill = *weaponsController;
    const Object& camera = cameraController->object();
    if (canControl) {
        skill.SetIsAim(input->isAim);
        vertical = input->vertical;
        horizontal = input->horizontal;
        isMove = input->isMove;
        if (!skill.GetIsReloadWeapon()) skill.SetIsShootHold(input->isShootHold);
        horizontalForward = input->isAim ? cameraTarget->position() - object().position() : camera.forward();
    } else if (followPhysics) {
        skill.SetIsAim(input->isAim);
        horizontal = 0;
        skill.SetIsShootHold(false);
        isMove = true;
        vertical = kStickSpeed;  // as the stick walks
        horizontalForward = moveTarget->position() - object().position();
    }

    Animator& animation = *animator;
    animation.setBool("IsAim", skill.GetIsAim());
    damp("Vertical", vertical, verticalSpeed_);
    damp("Horizontal", horizontal, horizontalSpeed_);
    // aimAngle is worked out at the end of onFrame, so this is the angle of the frame before.
    damp("AimAngle", aimAngle, aimSpeed_);
    animation.setBool("IsMove", isMove);
    animation.setBool("IsArmed", skill.GetIsArmed());
    animation.setBool("IsReloadWeapon", skill.GetIsReloadWeapon());
    // The figure runs, rather than walks, by its own flag.
    animation.setBool("Run", animatorMovement->RunChk == 1);

    animatorMovement->SetPositionRotation();
    cameraController->isZoom = skill.GetIsAim();
    // For an upright character, looking straight down gives 0, level 90 and straight up 180.
    aimAngle = degrees(angleBetween(camera.forward(), -object().up()));
}

void Character::damp(const char* parameter, float value, float& speed) {
    const float seconds = frameTime();
    if (seconds <= 0) return;
    Animator& animation = *animator;
    // The animator holds the current value and `speed` carries the damping from frame to frame, so
    // each parameter needs a speed of its own.
    animation.setFloat(parameter, smoothDamp(animation.getFloat(parameter), value, speed, moveDampTime, seconds));
}

void Character::StartGoToInteraction(InteractiveObject& target) {
    Skill& skill = *weaponsController;
    // The skill component may refuse, and then neither it nor the interaction is started.
    if (!skill.CheckIfCanStartGoToInteraction()) return;
    skill.StartGoToInteraction();
    interaction->StartGoToInteraction(target);
}

void Character::InterruptInteraction() {
    interaction->InterruptInteraction();
}

void Character::UseItem() {
    if (!inventory->selectedItem || weaponsController->GetIsArmed()) return;
    if (interaction->GetState() != CharacterInteraction::State::Move) return;
    animator->setTrigger("UseItem");
    animator->setInt("ItemIndex", inventory->selectedItemVisualIndex);
    ik->lookAtWeightGoal = 0;
}

// The zeros last only while canControl and followPhysics are both off; otherwise the next onFrame
// writes the movement anew, from the input or for the walk to moveTarget.
void Character::StopCharacter() {
    weaponsController->SetIsAim(false);
    vertical = horizontal = 0;
    isMove = false;
    horizontalForward = kZero;
}

void Character::SwitchControl(bool on) {
    cameraController->isControllable = on;
    InputManager& keys = *input;
    keys.isCharacterControllable = on;
    // onFrame copies these while the player has control, so clearing them stops a driver whose
    // stick or key was held as control went, and leaves nothing old for when it returns.
    keys.vertical = keys.horizontal = 0;
    keys.isMove = false;
    if (!keys.debugAimOn) keys.isAim = false;
    keys.isShootHold = false;
}

void Character::Jump() {
    if (Jumpchk == 1) return;
    Jumpchk = 1;
    // The lock ends by time, not by landing: JumpCk opens it after 1.2 seconds and gives the
    // capsule its friction back.
    callAfter("JumpCk", kJumpTime, &Character::JumpCk);
    animator->play("jump_start");
    capsule->friction = 0;
    RigidBody& body = *rb;
    const Vec3 velocity = body.velocity();
    body.setVelocity({velocity.x, 0, velocity.z});
    const Vec3 gravity = game().physics().gravity;
    // The take-off speed is the root of 2 g h for a height of 1 metre: gravity of 9.81 gives about
    // 4.43 metres a second, whatever the mass. The vertical speed was cleared above, so rising or
    // falling does not alter it.
    body.addForce(kUp * std::sqrt(2 * std::abs(gravity.y)), ForceMode::VelocityChange);
    body.addForce(object().forward() * length(gravity) * 0.3f, ForceMode::Acceleration);
}

void Character::JumpCk() {
    capsule->friction = kFriction;
    Jumpchk = 0;
}

void Character::Shoot() {
    weaponsController->SetShootTrigger(true);
}

void Character::NextFireMode() {
    weaponsController->NextFireMode();
}

void Character::onStep() {
    if (vertical >= kClimbing) climbSteps();
}

void Character::climbSteps() {
    PhysicsWorld& physics = scene().system<PhysicsWorld>();
    Object& body = rigidBody->object();
    const Vec3 lower = stepRayLower->position(), upper = stepRayUpper->position();
    // Straight ahead, and to either side of it.
    for (const Vec3 way : {kForward, Vec3(1.5f, 0, 1), Vec3(-1.5f, 0, 1)}) {
        const Vec3 direction = body.directionToWorld(way);
        if (!physics.raycast(lower, direction, 0.1f, footPlacementLayer)) continue;
        // A hit near the feet with nothing at the upper ray is a step; a hit on both is taken for
        // a wall and left alone.
        if (physics.raycast(upper, direction, 0.2f, footPlacementLayer)) continue;
        // Each direction that finds a step lifts by itself: over 0.02 seconds one gives 2 × 0.02 =
        // 0.04 metres, all three 0.12.
        body.setPosition(body.position() + kUp * stepSmooth * frameTime());
    }
}

}  // namespace kb
