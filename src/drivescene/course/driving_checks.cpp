// The course test from moving off to the end box. The manoeuvres in between have judges of their own.

#include "drivescene/course/examiner.h"

namespace kb {
namespace {

// Seconds.
constexpr float kTimeToBrake = 2;
// Counted from the frame in which the brake is first seen, not from the prompt.
constexpr float kTimeForHazards = 3;
constexpr float kStallRepeatTime = 10;

// Given to `fail` in place of its default, `kCheckPoints`, so this fault costs 10 points instead
// of 5.
constexpr int kSuddenStopPoints = 10;

}  // namespace

// `timesvar` numbers the attempts. It is set to 1 when the first prompt ends, and each run of 10
// seconds that passes without moving off raises it and has the instruction spoken again. With
// `kLastAttempt` at 3, the runs under 1 and 2 are repeated, and the end of the third disqualifies.
void CourseExaminer::checkMoveOff() {
    using namespace CourseStep;
    const auto askToMoveOff = [this] {
        instruct(start2, MoveOff, manual() ? CourseHelp::MoveOffManual : CourseHelp::MoveOff);
        // `instruct` has just set its usual 5 seconds, so the longer time has to be written after
        // it.
        hub->mytimer10 = kLongAllowance;
    };
    if (at(WipersDone) && !playing({hub->ddingdong, hub->gamjum}) && timeRuns()) {
        hub->parkLever();
        // Lets `checkMoveOffMisuse` mark one fault during this prompt. It runs later in the same
        // frame and objects to a lever out of Park, which is why the lever is put back first.
        hub->gamjumsw = 0;
        show({hub->AudioSkip});
        instruct(hub->start1, MoveOffPrompt, CourseHelp::Listen);
    }
    if (at(MoveOffPrompt) && !hub->start1->isPlaying()) {
        hub->timesvar = 1;
        hide({hub->AudioSkip});
        askToMoveOff();
    }
    if (at(Driving) && hub->arrowlight1 == 1 && hub->z == StartSignal::InBox) hide({hub->pointer11});
    // `disqualify` leaves the step at `MoveOff` but raises `timesvar` to 4. Without this return
    // the candidate would be disqualified anew in every frame.
    if (!at(MoveOff) || hub->timesvar > kLastAttempt) return;

    if (!start2->isPlaying() && timeRuns()) {
        countDown(hub->mytimer10);
        // Moving `AniImsi` on to `Pedals` makes the hints come up once. A repeated instruction
        // does not bring them back.
        if (hub->AniImsi == EngineRuns) {
            hub->AniImsi = Pedals;
            hub->pointer3->setActive(hub->sidegearswnum == 0);
            manual() ? show({hub->pointer92}) : show({hub->pointer7, hub->pointer9});
        }
    }
    // Tested even while `start2` is speaking, and before the time limit, so a quick candidate need
    // not hear the prompt out and one who is ready in the last frame still passes.
    if (hub->sidegearswnum == 1 && hub->lever() == Lever::Drive) {
        hub->ddingdong->play();
        hide({hub->pointer3, hub->pointer7, hub->pointer9, hub->pointer92});
        show({hub->pointer11});
        enter(Driving, CourseHelp::SignalAndGo);
    } else if (hub->mytimer10 <= 0 && hub->timesvar < kLastAttempt) {
        ++hub->timesvar;
        askToMoveOff();
    } else if (hub->mytimer10 <= 0) {
        hide({hub->pointer3, hub->pointer7, hub->pointer9, hub->pointer92});
        disqualify(CourseHelp::MoveOffMissed);
    }
}

// Marks at most one fault for each prompt, since `gamjumsw` stays 1 until it is cleared. The
// current step is passed on to `fail` and the prompt is not cut short, so `checkMoveOff` carries
// on as if nothing had happened.
void CourseExaminer::checkMoveOffMisuse() {
    if (!hub->start1->isPlaying() || start2->isPlaying() || hub->gamjumsw != 0) return;
    if (hub->sidegearswnum == 0 && hub->lever() == Lever::Park) return;
    hub->gamjumsw = 1;
    fail(CourseFault::ActedEarly, hub->audiovar, CourseHelp::MovedOffEarly);

    // The parking brake alone stays as it is.
    const int engine = std::exchange(hub->keyswnum, 0);
    for (const auto work : {&GearSwich::lightSW, &GearSwich::lightupSW, &GearSwich::wiperSW, &GearSwich::allowlightSW,
                            &GearSwich::allowlightSW2}) {
        (*hub.*work)();
    }
    // Has to follow the switch calls on every path: a `keyswnum` left at 0 counts as a stopped
    // engine in `checkStall`.
    hub->keyswnum = engine;
}

// Leaves the step, its hints and its countdown alone, unlike `fail`, so the candidate can go on
// where the engine stopped. `AniImsi2` blocks a second mark for as long as it is not 0.
void CourseExaminer::checkStall() {
    if (!within(CourseStep::MoveOff, CourseStep::SuddenRelease) || hub->keyswnum == 1 || hub->AniImsi2 != 0) return;
    hub->gamjumwin(CourseFault::EngineStopped);
    hub->gamjum->play();
    hub->cancelTimedCall("helptextClear");  // the key's, which would wipe this line
    hub->showHelp(CourseHelp::Stalled);
    hub->AniImsi2 = 1;
    hub->callAfter("EnginChk", kStallRepeatTime, &GearSwich::EnginChk);
}

// The blocks are separate `if`s in the order of the steps, so a step entered by one can be handled
// by the next in the same frame. A pass and a miss both lead to `SuddenStopDone`.
void CourseExaminer::checkSuddenStop() {
    using namespace CourseStep;
    const bool braking = hub->breakon == 1;
    const bool hazards = hub->dangerlight == 1;
    const auto missed = [this](int helpSlot) {
        return [this, helpSlot] { fail(CourseFault::SuddenStopMissed, SuddenStopDone, helpSlot, kSuddenStopPoints); };
    };

    if ((at(Driving) || at(MoveOffPrompt)) && hub->DolBalVar == 1 && !hub->ddingdong->isPlaying()) {
        instruct(dolbal, SuddenBrake, CourseHelp::BrakeNow);
        // Runs from the start of the prompt, as nothing below waits for `dolbal` to end.
        hub->mytimer10 = kTimeToBrake;
        show({hub->pointer12, hub->pointer9});
    }
    if (at(SuddenBrake) && await(braking, missed(CourseHelp::BrakeMissed))) {
        hub->mytimer10 = kTimeForHazards;
        enter(SuddenHazards, CourseHelp::HazardsOn);
    }
    // Both must hold in the same frame: with the brake let go before the hazards are on, the clock
    // simply runs on.
    if (at(SuddenHazards) && await(braking && hazards, missed(CourseHelp::HazardsMissed))) {
        hub->ddingdong->play();
        hide({hub->pointer12, hub->pointer9});
        hub->helptextClear();
        enter(SuddenStopDone);
    }
    // After a pass the hazards are on already. After a miss this waits until they are switched on,
    // and until the fault sound is over.
    if (at(SuddenStopDone) && hazards && !playing({hub->ddingdong, hub->gamjum})) {
        dolbal->stop();
        dolbalend->play();
        show({hub->pointer12});
        enter(SuddenRelease, CourseHelp::HazardsOff);
    }
    if (at(SuddenRelease) && !dolbalend->isPlaying() && !hazards && !braking) {
        hub->ddingdong->play();
        hide({hub->pointer12});
        hub->helptextClear();
        enter(DrivingOn);
    }
    // `SuddenStopDone` counts as well, because a candidate who missed the stop and never used the
    // hazards is still at that step on reaching the end box.
    if ((at(DrivingOn) || at(SuddenStopDone)) && hub->endboxc == 1) {
        show({hub->pointer10});
        enter(EndBox, CourseHelp::SignalRight);
    }
    if (at(EndBox) && hub->arrowlight2 == 1) hide({hub->pointer10});
}

}  // namespace kb
