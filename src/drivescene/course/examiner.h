#pragma once

#include "drivescene/course/course_steps.h"
#include "drivescene/course_faults.h"
#include "drivescene/gear_swich.h"

namespace kb {

class SceneGinung;

/// The examiner's shorter instructions. The hub holds those that can be skipped.
struct CoursePrompts {
    Ref<AudioSource> engin10sec;                  ///< Start the engine, once more.
    Ref<AudioSource> sanglight, halight;          ///< High beam; low beam and off.
    Ref<AudioSource> arrowlightleft, arrowlight;  ///< Left signal; right signal.
    Ref<AudioSource> arrowlightoff;
    Ref<AudioSource> wiperson, wipersoff;
    Ref<AudioSource> start2;             ///< Move off now.
    Ref<AudioSource> dolbal, dolbalend;  ///< The sudden stop, and its end.
};

/// Leads the candidate through the course test, step by step, and marks whatever is missed or done out of turn. The
/// step is the hub's `audiovar`. Each step sees what those before it have left, so several may pass in one frame.
class CourseExaminer : public Component, public CoursePrompts {
public:
    Ref<GearSwich> hub;
    Ref<SceneGinung> imt5;

    /// Whether an instruction is being spoken.
    bool speaking() const;

private:
    using Hints = std::initializer_list<Ref<Object>>;
    using Sounds = std::initializer_list<Ref<AudioSource>>;

    static constexpr float kAllowance = 5;  // seconds
    static constexpr float kLongAllowance = 10;
    static constexpr int kCheckPoints = 5;
    static constexpr int kLastAttempt = 3;

    /// The values of `AniImsi`.
    enum Hinted : int { Nothing, Key, EngineRuns, Pedals };

    // examiner.cpp
    void onStart() override { hub->onSupervised.add(*this, &CourseExaminer::supervise); }
    void supervise();
    void watchLimits();
    void haltAfterFaultSound();

    bool at(int step) const { return hub->audiovar == step; }
    bool within(int first, int last) const { return hub->audiovar >= first && hub->audiovar <= last; }
    bool manual() const { return hasManualGearbox(hub->SaveData2); }
    bool timeRuns() const;
    static bool playing(Sounds sounds);
    static void show(Hints hints);
    static void hide(Hints hints);
    void countDown(float& timer);
    /// Goes to the step and clears the clock.
    void enter(int step);
    void enter(int step, int helpSlot);
    /// Speaks an instruction, and allows the usual time for it.
    void instruct(const Ref<AudioSource>& prompt, int step, int helpSlot);
    /// Runs the clock of the step. True if `done` holds in time; when the time is up, `late` runs instead.
    bool await(bool done, const std::function<void()>& late);
    /// Marks a fault of a check, and goes on at that step.
    void fail(CourseFault::Code code, int step, int helpSlot, int points = kCheckPoints);
    /// The same for a control worked out of turn: cuts the prompts short, and switches everything off.
    void failMisuse(CourseFault::Code code, Sounds prompts, int step, int helpSlot);
    void disqualify(int helpSlot);
    /// Also takes the foot off the brake, which the next check would count as a fault.
    void parkAndRelease();

    // start_checks.cpp
    void checkEngineStart();
    void checkGearMisuse();
    void checkGears();

    // device_checks.cpp
    void checkLights();
    void checkSignals();
    void checkWipers();
    bool signalling() const { return hub->arrowlight1 == 1 || hub->arrowlight2 == 1; }
    bool beamOn() const { return hub->lightsw == 1 || hub->lightupsw == 1; }
    /// Whether something is on that belongs to none of the checks.
    bool strayControl() const;
    void EndInvoke() { hub->EndInvoke(); }

    // driving_checks.cpp
    void checkMoveOff();
    void checkMoveOffMisuse();
    void checkStall();
    void checkSuddenStop();
};

/// Seconds and hundredths, as the test's countdowns show them: 4.37 s is "4:37".
std::string clockText(float seconds);

}  // namespace kb
