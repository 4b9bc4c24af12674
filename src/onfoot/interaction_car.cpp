/*
 * Makes the player's car a lasting interaction. Reaching it puts the rig under the start collider
 * and either restarts the door's clip or sets a timer for perchk. perchk switches over through the
 * hub, or leaves a flag that the hub's onMayGetIn signal picks up later. Interrupting plays the
 * way out and sets the state from which control can come back.
 */
#include "onfoot/interaction_car.h"

#include "common/car_index.h"
#include "common/play_mode.h"
#include "common/settings.h"
#include "drivescene/gear_swich.h"
#include "engine/animation/animator.h"
#include "engine/game.h"
#include "onfoot/camera_controller.h"
#include "onfoot/character.h"

namespace kb {
namespace {

constexpr float kOpenDoorSitTime = 1.7f;  // seconds from the reach to the seat, with the door already open
constexpr float kOpenDoorOutTime = 1.19f;
constexpr int kSlowEnough = 2;  // speed units, for the car to be got into again

/// Ducking into a low seat.
bool getsInLow(int car) {
    return isWalkOutCar(car) && !(car == Car::R8 || car == Car::G70 || car == Car::Camaro);
}

bool getsInUpright(int car) {
    return car == Car::R8 || car == Car::G70 || car == Car::Camaro;
}

}  // namespace

void InteractionCar::onCreate() {
    const Store& store = game().store();
    SceneChk = store.get(keys::kPlayMode);
    SaveData = storedCar(store);
    // Needs SaveData, so it comes after the car index is read.
    startTrigger();
}

void InteractionCar::onStart() {
    imt2->onMayGetIn.add(*this, [this] {
        // The flag is cleared before the call, since perchk may set it again.
        if (std::exchange(waitingToDrive_, false)) perchk();
    });
}

// The two groups do not overlap, and a car in neither keeps the trigger it already has.
void InteractionCar::startTrigger() {
    if (getsInLow(SaveData)) animatorTriggerStart = "GetInVehicle2";
    if (getsInUpright(SaveData)) animatorTriggerStart = "GetInVehicle";
}

void InteractionCar::onFrame() {
    if (isTest(SceneChk)) return;
    const GearSwich& hub = *imt2;
    if (hub.safebeltsw == 1 && bc->enabled()) {
        bc->setEnabled(false);
        interactionStartCollider->setEnabled(false);
    } else if (hub.safebeltsw != 1 && !bc->enabled() && hub.SpeedCom <= kSlowEnough) {
        bc->setEnabled(true);
        interactionStartCollider->setEnabled(true);
    }
}

void InteractionCar::ReachInteraction(Character& character) {
    // No door clip is played in this case, so a timer brings perchk instead.
    if (imt2->DoorChk == 1) {
        callAfter("perchk", kOpenDoorSitTime, &InteractionCar::perchk);
    } else {
        frontLeftDoor->restart("DoorIn");
    }
    character.cameraController->ChangeOrbitCenter(*cameraCenter);
    character.originalParent->setParent(&interactionStartCollider->object());
    seated_ = character;
}

void InteractionCar::InterruptInteraction(Character& character) {
    isAvailable = true;
    // Cleared before perchk can run for the way out, so that call cannot leave the car waiting to
    // be driven.
    seated_ = {};
    waitingToDrive_ = false;
    if (imt2->DoorChk == 1) {
        animatorTriggerStart = "GetInVehicle_NoDoor";
        animatorTriggerInterrupt = "GetOutVehicle_NoDoor";
        character.animator->setTrigger(animatorTriggerInterrupt);
        callAfter("perchk", kOpenDoorOutTime, &InteractionCar::perchk);
    } else if (getsInLow(SaveData) || getsInUpright(SaveData)) {
        // Puts back the trigger that an earlier exit through the open door may have replaced.
        startTrigger();
        animatorTriggerInterrupt = "GetOutVehicle";
        character.animator->setTrigger(animatorTriggerInterrupt);
        frontLeftDoor->restart("DoorOut");
    }
    character.cameraController->ChangeOrbitCenter(*character.cameraCenter);
    character.interaction->SetState(CharacterInteraction::State::InterruptInteraction);
}

void InteractionCar::perchk() {
    GearSwich& hub = *imt2;
    if (hub.PersonOutChk != 1) {
        waitingToDrive_ = seated_ && hub.OnFoot == 1;
        return;
    }
    hub.CarChk();
    // Back to 0, so another call does not switch over again until the hub's value is 1 once more.
    hub.PersonOutChk = 0;
}

}  // namespace kb
