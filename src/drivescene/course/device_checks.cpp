// The course test's checks of the headlights, a turn signal and the wipers.

#include "car/car_controller.h"
#include "drivescene/course/examiner.h"

namespace kb {

// Misuse common to all three checks. `sidegearswnum` is 1 while the parking brake is released, and
// the accelerator counts only at exactly full.
bool CourseExaminer::strayControl() const {
    return hub->dangerlight == 1 || hub->sidegearswnum == 1 || hub->imt->MotorInputTouch == throttle::kFull;
}

// Walks from `LightPrompt` to `LightsDone`, one step per right answer, then looks for misuse. The
// blocks stand in step order, so a step entered in one can be taken up by the next in the same
// call.
void CourseExaminer::checkLights() {
    using namespace CourseStep;
    // Makes the handler for a step that ran out of time, with that step's help text. It also puts
    // the lights out: left on, they would count as a stray control in `checkSignals`, which
    // watches from `LightsDone`.
    const auto missed = [this](int helpSlot) {
        return [this, helpSlot] {
            fail(CourseFault::TooLate, LightsDone, helpSlot);
            if (hub->lightsw == 1) hub->lightSW();
            if (hub->lightupsw == 1) hub->lightupSW();
        };
    };
    // Taken first, so that a beam that is on at the last moment of the instruction cannot pass for the answer.
    const bool early = at(LightPrompt) && hub->junjolight->isPlaying() && beamOn();

    if (at(LightPrompt) && !hub->junjolight->isPlaying() && timeRuns()) {
        show({hub->pointer4});
        hide({hub->AudioSkip});
        enter(LightsOn, CourseHelp::LightsOn);
    }
    if (at(LightsOn) && await(hub->lightsw == 1, missed(CourseHelp::LightsMissed))) {
        hub->bbic->play();
        hide({hub->pointer4});
        instruct(sanglight, HighBeam, CourseHelp::HighBeam);
    }
    // The hint and the wait for an answer begin only when the spoken instruction has ended.
    if (at(HighBeam) && !sanglight->isPlaying()) {
        show({hub->pointer5});
        if (await(hub->lightupsw == 1, missed(CourseHelp::HighBeamMissed))) {
            hub->bbic->play();
            hide({hub->pointer5});
            instruct(halight, LowBeam, CourseHelp::LowBeam);
        }
    }
    // One allowance covers both dipping the lights and putting them out.
    if (within(LowBeam, LightsOff) && !halight->isPlaying()) {
        show({hub->pointer4});
        if (at(LowBeam) && hub->lightsw == 1) {
            hub->bbic->play();
            enter(LightsOff, CourseHelp::LightsOff);
        }
        // The step is part of the condition, so going from high beam straight to dark does not
        // pass: low beam has to be seen first, which moves the step to `LightsOff`.
        if (await(at(LightsOff) && !beamOn(), missed(CourseHelp::LowBeamMissed))) {
            hub->ddingdong->play();
            hide({hub->pointer4});
            enter(LightsDone, CourseHelp::Wait);
        }
    }

    // While `gamjum` sounds, neither kind of misuse below is marked.
    if (hub->gamjum->isPlaying()) return;
    const auto mark = [this](CourseFault::Code code) {
        failMisuse(code, {hub->junjolight, halight, sanglight}, LightsDone, CourseHelp::LightsMissed);
    };
    if (early) mark(CourseFault::ActedEarly);
    // A manual car may have its lever out of Park here; any other may not.
    if (within(LightPrompt, LightsOff) && hub->gamjumsw == 0 &&
        (signalling() || hub->wipersw2 == 1 || strayControl() || (!manual() && hub->lever() != Lever::Park))) {
        parkAndRelease();
        mark(CourseFault::WrongControl);
    }
}

// Asks for the left signal when `randomvar` is 0 and otherwise for the right; hint, instruction
// and expected switch all follow that choice.
void CourseExaminer::checkSignals() {
    using namespace CourseStep;
    const bool left = hub->randomvar == 0;
    const Ref<Object>& hint = left ? hub->pointer11 : hub->pointer10;
    const auto late = [this] {
        fail(CourseFault::TooLate, SignalDone, CourseHelp::SignalMissed);
        hub->resetSwitches();
    };

    if (at(LightsDone) && !playing({hub->ddingdong, hub->gamjum}) && timeRuns()) {
        // A signal that is already on must go off first. Until then the step stays at `LightsDone`
        // and the help asks for it.
        if (signalling()) {
            hub->showHelp(CourseHelp::SignalOff);
        } else {
            if (left) {
                hub->parkLever();
                hub->gamjumsw = 0;
            }
            instruct(left ? arrowlightleft : arrowlight, SignalOn, CourseHelp::SignalOn);
        }
    }
    if (at(SignalOn) && !playing({arrowlightleft, arrowlight, hub->ddingdong, hub->gamjum}) && timeRuns()) {
        show({hint});
        // Only the side asked for passes. Once the instruction has ended, the other side is not
        // marked as misuse either, but the time runs on.
        if (await((left ? hub->arrowlight1 : hub->arrowlight2) == 1, late)) {
            hub->bbic->play();
            hide({hint});
            enter(SignalGiven);
        }
    }
    // Waits for the confirming sound, so that it does not overlap the next instruction.
    if (at(SignalGiven) && !hub->bbic->isPlaying()) instruct(arrowlightoff, SignalOff, CourseHelp::SignalOff);
    if (at(SignalOff) && !arrowlightoff->isPlaying()) {
        show({hint});
        if (await(!signalling(), late)) {
            hub->ddingdong->play();
            hide({hint});
            hub->helptextClear();
            enter(SignalDone);
        }
    }

    // The switch's state tells which instruction was answered too soon. On while a switch-on
    // instruction still plays is early, and so is off while `arrowlightoff` plays; on during
    // `arrowlightoff` is as it should be.
    const bool early = signalling() ? playing({arrowlightleft, arrowlight}) : arrowlightoff->isPlaying();
    const bool stray = within(LightsDone, SignalOff) && hub->gamjumsw == 0 &&
                       (beamOn() || hub->wipersw2 == 1 || hub->breakon == 1 || strayControl() ||
                        (!manual() && hub->lever() != Lever::Park));
    if (early || stray) {
        parkAndRelease();
        failMisuse(CourseFault::ActedEarly, {arrowlightleft, arrowlight, arrowlightoff}, SignalDone,
                   CourseHelp::SignalMissed);
    }
}

void CourseExaminer::checkWipers() {
    using namespace CourseStep;
    const bool wiping = hub->wipersw2 == 1;
    const auto late = [this] { fail(CourseFault::TooLate, WipersDone, CourseHelp::WipersMissed); };

    if (at(SignalDone) && !playing({hub->ddingdong, hub->gamjum}) && timeRuns()) {
        // The stray test below demands Park of manual cars too, so the lever is put there before
        // the check begins. Clearing `gamjumsw` arms that test, which runs only while it is 0.
        hub->parkLever();
        hub->gamjumsw = 0;
        instruct(wiperson, WipersOn, CourseHelp::WipersOn);
    }
    if (at(WipersOn) && !wiperson->isPlaying()) {
        show({hub->pointer6});
        if (await(wiping, late)) {
            hub->bbic->play();
            hide({hub->pointer6});
            enter(WipersRunning, CourseHelp::WipersOff);
        }
    }
    // The wipers must still be on. If they are stopped before this instruction, the step stays at
    // `WipersRunning` until they run again.
    if (at(WipersRunning) && wiping && !hub->bbic->isPlaying()) instruct(wipersoff, WipersOff, CourseHelp::WipersOff);
    if (at(WipersOff) && !wipersoff->isPlaying()) {
        show({hub->pointer6});
        if (await(!wiping, late)) {
            hub->ddingdong->play();
            hide({hub->pointer6});
            hub->helptextClear();
            enter(WipersDone);
        }
    }

    // Judged as for the signals: wiping during `wiperson`, or not wiping during `wipersoff`, is
    // too soon.
    const bool early = (wiping ? wiperson : wipersoff)->isPlaying();
    const bool stray = within(WipersOn, WipersOff) &&
                       (signalling() || beamOn() || hub->breakon == 1 || strayControl() || hub->lever() != Lever::Park);
    if (hub->gamjumsw == 0 && (early || stray)) {
        parkAndRelease();
        failMisuse(CourseFault::WrongControl, {wiperson, wipersoff}, WipersDone, CourseHelp::WipersMissed);
    }

    // Only the stage of the controls ends here; in other stages the step stays at `WipersDone`.
    // Entering `DevicesOnly` keeps the next call from scheduling `EndInvoke` again.
    if (at(WipersDone) && hub->Buttoncheck == CourseStage::Controls) {
        constexpr float kVerdictDelay = 0.1f;  // seconds
        callAfter("EndInvoke", kVerdictDelay, &CourseExaminer::EndInvoke);
        enter(DevicesOnly);
    }
}

}  // namespace kb
