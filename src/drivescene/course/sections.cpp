/*
 * Brings the car, the cockpit and the step of the course test into the state that a chosen stage
 * starts from. The choice is stored in the hub's `Buttoncheck` and acted on by a delayed call,
 * which gives up if the choice of stages is still open. Most stages then start with belt and
 * engine seen to, while the full course goes back to the belt step with the engine off.
 */
#include "drivescene/course/sections.h"

#include "car/car_controller.h"

namespace kb {

void CourseSections::ButtoncheckFun(int section) {
    constexpr float kDelay = 1.1f;  // seconds: just longer than the choice takes to close
    hub->Buttoncheck = section;
    for (const Section& each : sections) showIfPresent(each.endchro, false);
    pols->setActive(true);
    callAfter("ButtonInvok", kDelay, &CourseSections::ButtonInvok);
}

void CourseSections::ButtonInvok() {
    using namespace CourseStage;
    const int stage = hub->Buttoncheck;
    // `Controls` has no end mark to switch on, and a number from `Count` upwards has no entry in
    // `sections`.
    if (hub->scrollp->activeInScene() || stage == Controls || stage >= Count) return;
    const Section& section = sections[stage];
    section.endchro->setActive(true);
    if (section.place) hub->MainCar->setPose(section.place->pose());

    if (stage == MovingOff) {
        pols->setActive(false);
        startUpAt(CourseStep::WipersDone);
    } else if (stage == FullCourse) {
        hub->keyswnum = 0;
        hub->audiovar = CourseStep::Belt;
        hub->resetSwitches();
    } else {
        hub->z = StartSignal::Done;  // being lifted out of the start box is not leaving it without a signal
        // Otherwise drawn as 0 or 1 when the scene starts; this stage does not leave it to chance.
        if (stage == SuddenStop) hub->randomvar = 1;
        startUpAt(CourseStep::Driving);
        hub->showHelp(stage == Parking        ? CourseHelp::ParkAhead
                      : stage == Acceleration ? CourseHelp::SpeedUpAhead
                                              : CourseHelp::FollowArrows);
        const bool manual = hasManualGearbox(hub->SaveData2);
        hub->pointer3->setActive(true);
        hub->pointer7->setActive(!manual);
        hub->pointer9->setActive(!manual);
        hub->pointer92->setActive(manual);
    }
}

void CourseSections::startUpAt(CourseStep::Number step) {
    hub->audiovar = step;
    if (hub->safebeltsw == 0) hub->safebeltswf();
    // A running engine is left as it is, and so is `AniImsi`.
    if (hub->keyswnum == 1) return;
    hub->keyready = 1;
    // The same value as the examiner's `EngineRuns`, on which `checkMoveOff` brings up its hints
    // for the pedals.
    hub->AniImsi = 2;  // as if the key's hint had been and gone
    hub->imt->brakeenter();
    hub->keysw();
    hub->imt->brakeexit();
}

}  // namespace kb
