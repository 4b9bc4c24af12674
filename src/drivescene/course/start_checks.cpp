// The course test from the seat belt to the end of the gear check.

#include "car/car_controller.h"
#include "car/gear_stick.h"
#include "drivescene/course/examiner.h"

namespace kb {

// Leads from the belt prompt to a running engine. When `mytimer5sec` runs out the instruction is
// repeated with 5 more seconds, until `timesvar` has reached 3; the next time it runs out, the
// candidate is disqualified.
void CourseExaminer::checkEngineStart() {
    using namespace CourseStep;
    const bool beltPrompt = hub->safebeltAudio->isPlaying();
    const bool running = hub->keyswnum == 1;
    if (at(Belt) && beltPrompt) enter(Engine, CourseHelp::Listen);

    if (at(Engine) && !beltPrompt && !running) {
        // `AniImsi` leaves `Nothing` here, so the hints are set up once while the clock below runs
        // in every frame.
        if (hub->AniImsi == Nothing) {
            hub->AniImsi = Key;
            hub->keyready = 1;
            hide({hub->pointer1, hub->AudioSkip});
            show({hub->pointer2, hub->pointer9});
            hub->showHelp(CourseHelp::StartEngine);
        }
        countDown(hub->mytimer5sec);
    }
    // In a repeat the clock waits for the prompt to end.
    if (at(EngineAgain) && !engin10sec->isPlaying()) countDown(hub->mytimer5sec);

    if ((at(Engine) || at(EngineAgain)) && !running && hub->mytimer5sec <= 0) {
        if (hub->timesvar < kLastAttempt) {
            engin10sec->play();
            // This check has a timer of its own, so it does not go through `instruct`, which sets
            // `mytimer10`.
            hub->mytimer5sec = kAllowance;
            ++hub->timesvar;
            enter(EngineAgain, CourseHelp::StartEngine);
        } else {
            disqualify(CourseHelp::EngineMissed);
            // `disqualify` keeps the step, and at `EngineAgain` with the time used up it would be
            // called again in the next frame.
            enter(NeverStarted);
        }
    }

    // Needs the sound of the engine as well as the key, because `checkGears` takes the end of that
    // sound as its cue to begin.
    if ((at(Engine) || at(EngineAgain)) && running && hub->carenginAudio->isPlaying() && hub->AniImsi == Key) {
        engin10sec->stop();
        hub->AniImsi = EngineRuns;
        hub->timesvar = kLastAttempt + 1;
        hide({hub->pointer9});
        enter(EngineStarted, CourseHelp::Wait);
    }
}

// Either fault ends the gear check at once by going to `GearDone`, from where `checkGears` moves
// on to the lights. Since `failMisuse` sets `gamjumsw`, the second test cannot mark again what the
// first has just marked.
void CourseExaminer::checkGearMisuse() {
    using namespace CourseStep;
    const auto mark = [this](CourseFault::Code code) {
        failMisuse(code, {hub->geartest, hub->geartest1jong}, GearDone, CourseHelp::GearMissed);
    };
    if (playing({hub->geartest, hub->geartest1jong}) && hub->lever() != Lever::Park) mark(CourseFault::ActedEarly);

    // Other controls count as a fault only in the whole course and in the stage of the controls.
    const bool strict = hub->Buttoncheck == TestProgress::kWholeCourse || hub->Buttoncheck == CourseStage::Controls;
    const bool checking = (at(EngineStarted) && hub->carenginAudio->isPlaying()) || within(GearPrompt, OutOfGear);
    if (strict && checking && !manual() && hub->gamjumsw == 0 &&
        (signalling() || beamOn() || hub->wipersw2 == 1 || strayControl())) {
        mark(CourseFault::WrongControl);
    }
}

void CourseExaminer::checkGears() {
    using namespace CourseStep;
    if (at(EngineStarted) && hub->keyswnum == 1 && !hub->carenginAudio->isPlaying()) {
        hub->ddingdong->play();
        show({hub->AudioSkip});
        instruct(manual() ? hub->geartest1jong : hub->geartest, GearPrompt, CourseHelp::Listen);
    }
    checkGearMisuse();
    // Holds the lever of an automatic in Park from the end of this check until the light prompt is
    // done with.
    if (!manual() && within(GearDone, LightPrompt)) hub->parkLever();
    if (!timeRuns()) return;

    if (at(GearPrompt) && !playing({hub->geartest, hub->geartest1jong})) {
        manual() ? show({hub->pointer92}) : show({hub->pointer7, hub->pointer9});
        hide({hub->AudioSkip});
        hub->mytimer10 = kLongAllowance;  // for the way there and back
        enter(IntoGear, manual() ? CourseHelp::StickToReverse : CourseHelp::LeverToDrive);
    }

    const int stick = hub->imt6->GearNum;
    const auto missed = [this](int step, int helpSlot) {
        // Tells the rest of `checkGears` that the check is lost: the way back is no longer timed,
        // and the lights may follow from `OutOfGear` too.
        hub->gamjumvar = 1;
        fail(CourseFault::TooLate, step, helpSlot);
    };
    if (at(IntoGear)) {
        const auto late = [&] {
            hub->parkLever();
            missed(OutOfGear, manual() ? CourseHelp::GearMissed : CourseHelp::Wait);
        };
        if (await(manual() ? stick == ManualGear::Reverse : hub->lever() == Lever::Drive, late)) {
            hub->bbic->play();
            hide({hub->pointer7});
            manual() ? show({hub->pointer92}) : show({hub->pointer8, hub->pointer9});
            // Set directly, as `enter` would blank the clock. `mytimer10` is not renewed either: a
            // lever in Drive after 4 of the 10 seconds leaves 6 for getting back to Park.
            hub->audiovar = OutOfGear;
            hub->showHelp(manual() ? CourseHelp::StickToNeutral : CourseHelp::LeverToPark);
        }
    } else if (at(OutOfGear) && hub->gamjumvar == 0) {
        const auto late = [&] {
            parkAndRelease();
            missed(GearMissed, CourseHelp::GearMissed);
        };
        if (await(manual() ? stick == ManualGear::Neutral : hub->lever() == Lever::Park, late)) {
            hub->ddingdong->play();
            hide({hub->pointer8, hub->pointer9, hub->pointer92});
            enter(GearDone);
        }
    }

    const bool over = at(GearDone) || (hub->gamjumvar == 1 && within(OutOfGear, GearMissed));
    if (over && timeRuns() && !hub->gamjum->isPlaying()) {
        // Faults of misuse can be marked again from the next check on.
        hub->gamjumsw = 0;
        show({hub->AudioSkip});
        instruct(hub->junjolight, LightPrompt, CourseHelp::Listen);
    }
}

}  // namespace kb
