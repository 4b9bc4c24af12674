/*
 * Runs the lift as a chain of timed calls: the trigger starts the rise, and each stage starts the
 * next 5 s later, until DoorTime3 makes the lift ready 15 s after the entry.
 */
#include "world/garage/garage_lift.h"

#include "common/tags.h"
#include "engine/physics/collider.h"

namespace kb {

void Lift_UpDown::onTriggerEnter(Collider& other) {
    // Entries during a cycle are ignored, so only one chain runs.
    if (!tags::isPlayer(other.object().tag) || DoorChk != 0 || DoorTimeChk != 1) return;
    DoorChk = 1;
    DoorTimeChk = 0;
    Mcanim1->play("Lift_Up");
    LiftSound->play();
    callAfter("DoorTime", kStage, &Lift_UpDown::DoorTime);
}

void Lift_UpDown::DoorTime() {
    if (DoorChk != 1) return;
    VD->Repair();
    RepairSound->play();
    callAfter("DoorTime2", kStage, &Lift_UpDown::DoorTime2);
}

void Lift_UpDown::DoorTime2() {
    Mcanim1->play("Lift_Down");
    LiftSound->play();
    callAfter("DoorTime3", kStage, &Lift_UpDown::DoorTime3);
}

void Lift_UpDown::DoorTime3() {
    DoorChk = 0;
    DoorTimeChk = 1;
}

}  // namespace kb
