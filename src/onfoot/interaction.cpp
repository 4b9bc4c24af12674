/*
 * Runs an interaction as a state machine driven by trigger contacts, the player's keys and
 * animation events. Contacts fill the list of objects in reach, and onFrame picks the closest.
 * Starting one either walks the driver to its start collider or, if already there, sets the driver
 * in place at once. From then on the clips' events, passed on by AnimatorEvents, move the state
 * forward until control is handed back. While this goes on the search for the closest is off,
 * which keeps the current object from being cleared.
 */
#include "onfoot/interaction.h"

#include "common/tags.h"
#include "engine/animation/animator.h"
#include "engine/game.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "onfoot/character.h"
#include "onfoot/gui.h"
#include "onfoot/ik_controller.h"
#include "onfoot/inventory.h"

namespace kb {

// Runs on entering a trigger and again while staying in it, so an object that was hidden at first
// can still be listed once the line to it is clear.
void CharacterInteraction::touching(Collider& other) {
    Object& touched = other.object();
    if (state == State::Move && TriggerChk == 0 && touched.tag == tags::kFreeJuhang) {
        InteractiveObject* found = touched.tryGet<InteractiveObject>();
        if (!found) return;
        const bool listed = std::ranges::find(availableInteractiveObjects, Ref<InteractiveObject>(*found)) !=
                            availableInteractiveObjects.end();
        // Whatever the line meets in the blocker mask counts as hiding the object. One that was
        // listed before is taken out again.
        const bool hidden = scene()
                                .system<PhysicsWorld>()
                                .linecast(object().position(), found->object().position(), blockerDetectionLayerMask)
                                .has_value();
        if (hidden) {
            std::erase(availableInteractiveObjects, Ref<InteractiveObject>(*found));
        } else if (!listed) {
            availableInteractiveObjects.push_back(*found);
            TriggerChk = 1;
        }
    }
    if (!currentInteractiveObject || currentInteractiveObject->interactionStartCollider.get() != &other) return;
    if (state == State::WalkToInteraction) {
        // The state changes before the call, so further contacts with the same collider do not
        // begin the arrival a second time.
        state = State::ReachInteraction;
        ReachInteraction();
    }
    if (state == State::WalkToInteraction || state == State::ReachInteraction) TriggerChk = 0;
    isSmallTriggerReached = true;
}

void CharacterInteraction::onTriggerExit(Collider& other) {
    // Leaving whichever trigger it was reopens the listing, so objects still being touched can be
    // added by their next contact.
    TriggerChk = 0;
    if (InteractiveObject* found = other.object().tryGet<InteractiveObject>())
        std::erase(availableInteractiveObjects, Ref<InteractiveObject>(*found));
    if (currentInteractiveObject && currentInteractiveObject->interactionStartCollider.get() == &other)
        isSmallTriggerReached = false;
}

void CharacterInteraction::onFrame() {
    if (startLerpCharacterLocationTrigger) {
        // Cleared before the routine starts, so one arrival starts one settling move.
        startLerpCharacterLocationTrigger = false;
        startRoutine(
            LerpCharacterLocation(character->animator->object(),
                                  currentInteractiveObject->interactionStartCollider->object(), characterLerpTime),
            "LerpCharacterLocation");
    }
    // Starting an interaction empties the list and turns this off. Without the early return, the
    // empty list would clear currentInteractiveObject in the middle of the interaction.
    if (!calculateClosest) return;
    if (availableInteractiveObjects.empty()) {
        closestInteractiveObject = {};
        currentInteractiveObject = {};
        return;
    }
    // The first listed wins a tie.
    const Vec3 here = object().position();
    Ref<InteractiveObject> closest = availableInteractiveObjects[0];
    for (const Ref<InteractiveObject>& candidate : availableInteractiveObjects) {
        if (distance(here, candidate->object().position()) < distance(here, closest->object().position()))
            closest = candidate;
    }
    closestInteractiveObject = closest;
}

void CharacterInteraction::StartGoToInteraction(InteractiveObject& target) {
    if (state != State::Move || !target.isAvailable) return;
    Character& driver = *character;
    // A refusal comes before anything is changed, so the driver stays free and the object stays
    // available.
    if (!target.InteractionConditionsCheck(driver)) {
        driver.gui->PlayFailSound();
        return;
    }
    // Set before the branches below, since ReachInteraction() works on the current object.
    currentInteractiveObject = target;
    target.StartGoToInteraction(driver);
    target.MoveColliders(driver);
    if (isSmallTriggerReached) {
        state = State::ReachInteraction;
        ReachInteraction();
    } else {
        // The player's control is off while the move target leads the driver to the start
        // collider; touching() ends the walk there.
        driver.canControl = false;
        driver.moveTarget->setPosition(target.interactionStartCollider->object().position());
        state = State::WalkToInteraction;
    }
    calculateClosest = false;
    availableInteractiveObjects.clear();
    closestInteractiveObject = {};
}

void CharacterInteraction::ReachInteraction() {
    Character& driver = *character;
    if (currentInteractiveObject) {
        InteractiveObject& target = *currentInteractiveObject;
        driver.ik->lookAtWeightGoal = 0;
        driver.followPhysics = false;
        // Kinematic and a trigger, the body is neither moved by forces nor stopped by the
        // colliders around the start.
        driver.rigidBody->setKinematic(true);
        driver.capsule->setTrigger(true);
        const Object& start = target.interactionStartCollider->object();
        // The body goes to the start at once, while the model is eased there by the routine that
        // the next frame starts.
        driver.object().setPose({start.position(), start.rotation()});
        startLerpCharacterLocationTrigger = true;
        driver.animator->setTrigger(target.animatorTriggerStart);
        target.ReachInteraction(driver);
    }
    driver.StopCharacter();
}

// Each step blends from where the model is now, so the shares compound and the move is quick to
// close in. With a time of 0.5 the rate is 2; frames of 0.125 s give shares of 0.25, 0.5, 0.75 and
// 1, leaving 0.75, 0.375, 0.094 and then none of the way. The target is read anew each frame, so
// one that moves is followed.
Routine CharacterInteraction::LerpCharacterLocation(Ref<Object> moved, Ref<Object> target, float time) {
    // A time of zero or less gets a rate so high that an ordinary frame finishes the move in one
    // step.
    const float rate = time > 0 ? 1 / time : 1e6f;
    for (float i = 0; i < 1;) {
        i += frameTime() * rate;
        const float share = std::min(i, 1.0f);
        moved->setPosition(lerp(moved->position(), target->position(), share));
        moved->setRotation(normalize(lerp(moved->rotation(), target->rotation(), share)));
        co_yield kNextFrame;
    }
}

void CharacterInteraction::StartInteraction() {
    // The event counts just once per arrival, because both branches below leave this state.
    if (state != State::ReachInteraction) return;
    InteractiveObject& target = *currentInteractiveObject;
    if (target.isInterruptable) {
        state = State::ContinuouslyInteract;
        currentInterruptable = target;
    } else {
        state = State::Interact;
    }
    target.StartInteraction(*character);
}

void CharacterInteraction::InterruptInteraction() {
    if (state == State::WalkToInteraction) {
        InterruptGoToInteraction();
        // The object's own InterruptInteraction is not called for a broken-off walk, so it is made
        // available again here. The current object is still set, as it is onFrame that clears it.
        currentInteractiveObject->isAvailable = true;
    } else if (state == State::ContinuouslyInteract) {
        // The state is left to the object, which has to set InterruptInteraction for
        // RetrieveControlToCharacter to be accepted later.
        currentInterruptable->InterruptInteraction(*character);
    }
}

void CharacterInteraction::InterruptGoToInteraction() {
    character->StopCharacter();
    handBack(false);
    state = State::Move;
    calculateClosest = true;
}

void CharacterInteraction::RetrieveControlToCharacter() {
    if (state != State::Interact && state != State::InterruptInteraction) return;
    state = State::Move;
    if (!currentInteractiveObject) return;
    InteractiveObject& target = *currentInteractiveObject;
    calculateClosest = true;
    // Taken out before the search resumes, so a picked object is not offered again from the old
    // list.
    if (target.isPickable) std::erase(availableInteractiveObjects, currentInteractiveObject);
    target.RetrieveControlToCharacter(*character);
    handBack(true);
    isSmallTriggerReached = false;
}

void CharacterInteraction::PlayInteractionAudio() {
    if (currentInteractiveObject) currentInteractiveObject->PlayInteractionAudio(*character);
}

void CharacterInteraction::handBack(bool mayStayUnderParentchk) {
    Character& driver = *character;
    driver.canControl = driver.followPhysics = true;
    driver.ik->lookAtWeightGoal = 1;
    driver.rigidBody->setKinematic(false);
    driver.capsule->setTrigger(false);
    // An interaction may have carried the rig along with what it was with.
    if (Object* rig = driver.originalParent.get()) {
        // The rig stays where it is just when the caller allows it and its parent is Parentchk; an
        // empty Parentchk means it is detached.
        if (!mayStayUnderParentchk || !Parentchk || rig->parent() != Parentchk.get()) rig->setParent(nullptr);
    }
    const Object& model = driver.animator->object();
    // The clip may have carried the model away from the body, so the body is brought to the model
    // and not the other way round.
    driver.object().setPose({model.position(), model.rotation()});
    Vec3 ahead = model.forward();
    // Levelled, so a model tilted by a slope or a seat does not give a heading that points up or
    // down.
    ahead.y = 0;
    driver.horizontalForward = ahead;
}

void AnimatorEvents::receive(std::string_view event) {
    Character& driver = *character;
    CharacterInteraction& interaction = *driver.interaction;
    if (event == "StartInteraction") return interaction.StartInteraction();
    if (event == "RetrieveControlToCharacter") return interaction.RetrieveControlToCharacter();
    if (event == "PlayInteractionAudio") return interaction.PlayInteractionAudio();
    if (event == "UseItemFinished") {
        driver.ik->lookAtWeightGoal = 1;
        return driver.inventory->UseSelectedItem();
    }
    if (event == "ShowItem") {
        driver.ItemsInHand[driver.inventory->selectedItemVisualIndex]->setActive(true);
        return;
    }
    if (event == "HideItem") {
        // Hides them all, because using up an item may already have moved the selected index on to
        // the next one.
        for (const Ref<Object>& item : driver.ItemsInHand) item->setActive(false);
        return;
    }
    if (event == "SetMeleeTrue" || event == "SetMeleeFalse") {
        return driver.animator->setBool("IsMelee", event == "SetMeleeTrue");
    }
    // The weapon's events ("EngageArmPose", "ReloadFinish" and the like) go to the weapon side, which does nothing.
}

}  // namespace kb
