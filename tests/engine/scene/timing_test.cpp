/*
 * Runs timed calls and coroutines on a probe and reads their order from its log. The probe is
 * added before the constructor's body, whose frame gets its first callbacks out of the way.
 */
#include "engine/scene/probe.h"

namespace kb {
namespace {

class Timing : public ProbeTest {
protected:
    Timing() {
        frames();
        takeLog();
    }

    Probe& a = probe(scene().add("a"));
};

Routine ringTwice(Probe& probe) {
    probe.ring();
    co_yield Wait{0.5f};
    probe.ring();
    co_yield kNextFrame;
    probe.knock();
}

TEST_F(Timing, TimedCallsRunInOrderOfTimeAndRepeatUntilCancelled) {
    // Rings fall due at 0.105, 0.305 and 0.505 s. The knock is scheduled later but due 4 ms before
    // the first ring, so it must come first; the third ring cancels the rest.
    a.repeat("ring", 0.105f, 0.2f, &Probe::ring);
    a.callAfter("knock", 0.101f, &Probe::knock);
    run(0.45f);
    EXPECT_EQ(takeLog(), "a.knock a.ring a.ring ");
    a.actions["ring"] = [&] { a.cancelTimedCall("ring"); };
    run(1);
    EXPECT_EQ(takeLog(), "a.ring ");
}

TEST_F(Timing, TimedCallsWaitOutAPauseOutlastDeactivationAndDieWithTheirOwner) {
    a.callAfter("ring", 0, &Probe::ring);
    a.callAfter("knock", 0, &Probe::knock);
    a.callAfter("late", 1, &Probe::ring);
    // Both calls are due in the same frame, but the ring stops the clock, so the knock has to wait
    // until time runs again.
    a.actions["ring"] = [&] { game.clock().timeScale = 0; };
    a.object().setActive(false);
    run(5);
    EXPECT_EQ(takeLog(), "a.disable a.ring ");
    game.clock().timeScale = 1;
    a.object().destroy();
    run(5);
    // Destruction takes effect at the end of the frame, which leaves time for the knock but not
    // for the call due after a second.
    EXPECT_EQ(takeLog(), "a.knock a.destroy ");
}

TEST_F(Timing, ACallThatSchedulesItselfAtOnceRunsOnceAFrame) {
    // The new call waits for the next frame; if it ran in the same one, the frame would never end.
    // One direct ring and two frames make three.
    a.actions["ring"] = [&] { a.callAfter("ring", 0, &Probe::ring); };
    a.ring();
    frames(2);
    EXPECT_EQ(takeLog(), "a.ring a.ring a.ring ");
}

TEST_F(Timing, ARoutineOutlastsDisablingButNotDeactivation) {
    // The routine runs to its first wait inside this call, so its ring comes before the disable.
    a.startRoutine(ringTwice(a));
    a.setEnabled(false);
    run(0.4f);
    EXPECT_EQ(takeLog(), "a.ring a.disable ");
    run(0.2f);
    EXPECT_EQ(takeLog(), "a.ring a.knock ");

    a.startRoutine(ringTwice(a));
    // Going inactive ends the routine for good, even when the object is active again at once. The
    // probe itself is still disabled, so neither change is logged.
    a.object().setActive(false).setActive(true);
    run(1);
    EXPECT_EQ(takeLog(), "a.ring ");
}

TEST_F(Timing, ARoutineCanStopItselfAndItsNamesakes) {
    a.startRoutine(ringTwice(a), "bell");
    a.startRoutine(ringTwice(a), "bell");
    // Both routines have rung once by now. The first to wake rings again and stops both, itself
    // included, so the other never gets its second ring.
    a.actions["ring"] = [&] { a.stopRoutines("bell"); };
    run(1);
    EXPECT_EQ(takeLog(), "a.ring a.ring a.ring ");
}

}  // namespace
}  // namespace kb
