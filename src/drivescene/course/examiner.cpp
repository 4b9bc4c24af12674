// The limits that hold all through the course test, and what its steps have in common.

#include "drivescene/course/examiner.h"

#include <fmt/format.h>

#include "car/car_controller.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "judging/course/line_judge.h"

namespace kb {
namespace {

constexpr float kSpeedLimit = 20;
constexpr float kRepeatTime = 5;  // seconds, after which lateness or speeding is marked again

}  // namespace

// Cuts off instead of rounding, and drops whole minutes: 75.5 s gives 7550 hundredths, and 75 % 60
// leaves "15:50". Times below zero show as "0:00".
std::string clockText(float seconds) {
    const int hundredths = static_cast<int>(std::max(seconds, 0.0f) * 100);
    return fmt::format("{}:{:02}", hundredths / 100 % 60, hundredths % 100);
}

// The order matters. The limits and the halt come before the checks, so when a fault sound has
// ended the time scale is already 0 by the time the steps are looked at. The checks follow the
// order of the test, each working on the `audiovar` left by the one before.
void CourseExaminer::supervise() {
    if (hub->checkScene != TestKind::Course) return;
    watchLimits();
    if (hub->safebeltAudio->isPlaying()) hub->parkLever();
    haltAfterFaultSound();

    checkEngineStart();
    checkGears();
    checkLights();
    checkSignals();
    checkWipers();
    checkMoveOff();
    checkMoveOffMisuse();
    checkStall();
    checkSuddenStop();
}

void CourseExaminer::watchLimits() {
    // Marks without touching the step or its hints, since these limits apply alongside whatever
    // check is under way.
    const auto mark = [this](CourseFault::Code code, int helpSlot) {
        hub->gamjumwin(code);
        hub->gamjum->play();
        hub->showHelp(helpSlot);
    };
    // The time allowed for the test stands still while the choice of stages is open.
    if (!hub->scrollp->activeInScene()) hub->mytimer540 -= frameTime();
    if (hub->mytimer540 < 0) {
        mark(CourseFault::OverTime, CourseHelp::OverTime);
        // Restarting the same timer at 5 seconds makes lateness count again each time those run
        // out.
        hub->mytimer540 = kRepeatTime;
    }
    if (hub->imt->currentSpeed > kSpeedLimit && hub->SpeedVar2 == 0) {
        mark(CourseFault::Speeding, CourseHelp::SlowDown);
        hub->SpeedVar2 = 1;
        hub->callAfter("SpeedIvk", kRepeatTime, &GearSwich::SpeedIvk);
    }
}

// `gamjumkey` remembers that a fault sound was heard. In the first frame without one, time and
// audio are stopped. While `gamjumokchk` is not 0 the halt stays pending, as the key is kept.
void CourseExaminer::haltAfterFaultSound() {
    if (playing({hub->gamjum, hub->silkyuck})) {
        hub->gamjumkey = 1;
    } else if (hub->gamjumkey == 1 && hub->gamjumokchk == 0) {
        hub->gamjumkey = 0;
        game().clock().timeScale = 0;
        game().audio().setPaused(true);
        const bool inBay = hub->TvarChk == 0 && hub->Tvar == kParkingZones && imt5->GvarIn == InCode::BayEnd;
        if (inBay || hub->endvar == 1) hub->endvar = 0;
    }
}

// Lists the spoken prompts of the hub and of `CoursePrompts`, but not the chime or the fault
// sounds. A new prompt has to be added here too.
bool CourseExaminer::speaking() const {
    return playing({hub->safebeltAudio, engin10sec, hub->geartest, hub->geartest1jong, hub->junjolight, sanglight,
                    halight, arrowlightleft, arrowlight, arrowlightoff, wiperson, wipersoff, hub->start1, start2,
                    dolbal, dolbalend});
}

bool CourseExaminer::timeRuns() const {
    return !game().clock().paused();
}

bool CourseExaminer::playing(Sounds sounds) {
    return std::ranges::any_of(sounds, [](const Ref<AudioSource>& sound) { return sound->isPlaying(); });
}

void CourseExaminer::show(Hints hints) {
    for (const Ref<Object>& hint : hints) hint->setActive(true);
}

void CourseExaminer::hide(Hints hints) {
    for (const Ref<Object>& hint : hints) hint->setActive(false);
}

// The timer may fall below zero; `clockText` then keeps the display at zero.
void CourseExaminer::countDown(float& timer) {
    timer -= frameTime();
    hub->timertext->setText(clockText(timer));
}

void CourseExaminer::enter(int step) {
    hub->audiovar = step;
    hub->timertext->setText({});
}

void CourseExaminer::enter(int step, int helpSlot) {
    enter(step);
    hub->showHelp(helpSlot);
}

void CourseExaminer::instruct(const Ref<AudioSource>& prompt, int step, int helpSlot) {
    prompt->play();
    hub->mytimer10 = kAllowance;
    enter(step, helpSlot);
}

// The time is taken off before the result is looked at. With 0.01 s left and a frame of 0.02 s,
// `late` runs even if `done` is true. `late` has to leave the step, or it would run again in the
// next frame.
bool CourseExaminer::await(bool done, const std::function<void()>& late) {
    countDown(hub->mytimer10);
    if (hub->mytimer10 > 0) return done;
    late();
    return false;
}

// Hides the hints from `pointer4` upwards together, so a caller need not know which are showing.
// `pointer1` to `pointer3` are left to the checks.
void CourseExaminer::fail(CourseFault::Code code, int step, int helpSlot, int points) {
    hub->deduct(points);
    hub->gamjumwin(code);
    hub->gamjum->play();
    enter(step, helpSlot);
    hide({hub->pointer4, hub->pointer5, hub->pointer6, hub->pointer7, hub->pointer8, hub->pointer9, hub->pointer92,
          hub->pointer10, hub->pointer11, hub->pointer12, hub->AudioSkip});
}

void CourseExaminer::failMisuse(CourseFault::Code code, Sounds prompts, int step, int helpSlot) {
    // Silenced before `fail` starts the fault sound, so that the two do not overlap.
    for (const Ref<AudioSource>& prompt : prompts) prompt->stop();
    hub->gamjumsw = 1;
    fail(code, step, helpSlot);
    hub->resetSwitches();
}

// Does not change the step. Raising `timesvar` beyond `kLastAttempt` is what tells `checkMoveOff`
// that the attempts are used up.
void CourseExaminer::disqualify(int helpSlot) {
    hub->gamjumwin(CourseFault::NeverStarted);
    hub->silkyuck->play();
    hub->showHelp(helpSlot);
    hub->timertext->setText({});
    ++hub->timesvar;
}

void CourseExaminer::parkAndRelease() {
    hub->imt->brakeenter();
    hub->parkLever();
    hub->imt->brakeexit();
}

}  // namespace kb
