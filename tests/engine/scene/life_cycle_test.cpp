/*
 * Checks the order and timing of component callbacks by comparing the log that probes write with
 * an exact string. Actions hung on a callback change the scene while it is being walked, which is
 * where most of the order matters. Reading the log also empties it, so each comparison covers only
 * what happened since the last. Other tests follow look-ups, misses, reparenting and drawn
 * positions.
 */
#include <gmock/gmock.h>

#include "engine/scene/event.h"
#include "engine/scene/probe.h"

namespace kb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using LifeCycle = ProbeTest;

TEST_F(LifeCycle, EveryCreateRunsBeforeAnyStartAndStartsKeepTheOrderOfAddition) {
    Object& a = scene().add("a");
    Object& b = scene().add("b").setActive(false);
    probe(b);
    // Creation waits for the first frame, so this action can still be set after the probe is
    // added. It wakes b inside a's create, which puts b's create and enable before a's own enable.
    probe(a).actions["create"] = [&] { b.setActive(true); };
    probe(scene().add("off")).setEnabled(false);
    probe(scene().add("hidden").setActive(false));
    frames();
    // Starts follow the order in which the probes were added, b then a, although a was created
    // first. A disabled probe is created but not started, and one on an inactive object gets no
    // callback.
    EXPECT_EQ(takeLog(), "a.create b.create b.enable a.enable off.create b.start a.start ");

    scene().find("off")->get<Probe>()->setEnabled(true);
    // Enabling calls back at once, but the start waits for the next frame.
    EXPECT_EQ(takeLog(), "off.enable ");
    frames();
    EXPECT_EQ(takeLog(), "off.start ");
}

TEST_F(LifeCycle, UnderTimeScaleZeroFramesRunWithNoTimeAndStepsDoNot) {
    auto& a = probe<TickingProbe>(scene().add("a"));
    std::vector<float> times;
    a.actions["step"] = a.actions["frame"] = [&] { times.push_back(a.frameTime()); };
    game.frame(0.05f);
    EXPECT_EQ(takeLog(), "a.create a.enable a.start a.step a.step a.frame a.after ");
    game.clock().timeScale = 0;
    game.frame(0.05f);
    EXPECT_EQ(takeLog(), "a.frame a.after ");
    // A frame of 0.05 s holds two steps of 0.02 s, and frameTime() gives the step's length inside
    // a step. The paused frame adds the final 0.
    EXPECT_THAT(times, ElementsAre(0.02f, 0.02f, 0.05f, 0));
}

TEST_F(LifeCycle, DestroyingTakesEffectAtTheEndOfTheFrameAndEmptiesReferences) {
    Object& a = scene().add("a");
    auto& first = probe<TickingProbe>(a);
    const Ref<Probe> child = probe<TickingProbe>(a.addChild("b"));
    game.frame(0);
    takeLog();
    first.actions["frame"] = [&] {
        child->object().destroy();
        a.destroy();
        // Destroying twice must still give a single disable and destroy.
        a.destroy();
    };
    // The child is torn down before its parent, yet its reference still works here, after the
    // child's own destroy. It empties only once the frame has ended.
    first.actions["destroy"] = [&] { child->note("reached"); };
    game.frame(0);
    EXPECT_EQ(takeLog(), "a.frame b.frame a.after b.after b.disable b.destroy a.disable a.destroy b.reached ");
    EXPECT_FALSE(child);
    EXPECT_TRUE(scene().root().children().empty());
}

TEST_F(LifeCycle, LookUpsFollowComponentsAsTheyComeAndGo) {
    Object& a = scene().add("a");
    EXPECT_EQ(a.tryGet<TickingProbe>(), nullptr);
    auto& plain = probe(a);
    auto& ticking = probe<TickingProbe>(a);
    EXPECT_EQ(a.tryGet<Probe>(), &plain);
    EXPECT_EQ(a.tryGet<TickingProbe>(), &ticking);
    frames();
    plain.destroy();
    EXPECT_EQ(a.tryGet<Probe>(), &plain);  // until the end of the frame
    frames();
    // A look-up by base type gives the first match in order of addition, so the derived probe
    // answers once the plain one is gone.
    EXPECT_EQ(a.tryGet<Probe>(), &ticking);
}

TEST_F(LifeCycle, ObjectsMayBeDeactivatedOrReparentedInTheMiddleOfACallback) {
    Object& hidden = scene().add("hidden").setActive(false);
    Object& group = scene().add("group");
    auto& a = probe<TickingProbe>(group.addChild("a"));
    auto& b = probe<TickingProbe>(group.addChild("b"));
    auto& c = probe<TickingProbe>(group.addChild("c"));
    game.frame(0);
    takeLog();

    a.actions["frame"] = [&] { b.object().setParent(&hidden); };
    c.actions["frame"] = [&] { group.setActive(false); };
    a.actions["disable"] = [&] { c.object().setParent(nullptr); };  // rescues c before it is disabled
    game.frame(0);
    // Moving b under an inactive parent disables it at once and costs it its frame callback.
    // Deactivating the group then disables a, whose action moves c to safety, so only c gets its
    // after callback.
    EXPECT_EQ(takeLog(), "a.frame b.disable c.frame a.disable c.after ");
}

TEST_F(LifeCycle, AMissEndsOnlyItsHandlerAndGoesOnRecordOnce) {
    auto& a = probe<TickingProbe>(scene().add("a"));
    // The miss leaves the handler before ring() is reached, so no ring may appear in the log. The
    // after callback of the same probe still runs.
    a.actions["frame"] = [&] { a.object().find("DoorL")->setActive(false), a.ring(); };
    a.actions["after"] = [&] { List<int>{1, 2}[2] = 0, a.ring(); };
    Event<int> event;
    event.add(a, [] { Ref<Object>()->destroy(); });
    event.add(a, &Probe::knock);
    game.frame(0);
    game.frame(0);
    event.raise(1);
    // Both handlers miss in both frames, yet each miss is recorded once. The event's second
    // listener runs although the first one missed.
    EXPECT_EQ(takeLog(), "a.create a.enable a.start a.frame a.after a.frame a.after a.knock ");
    EXPECT_THAT(game.misses().entries(),
                ElementsAre("onFrame of TickingProbe on \"a\": no Object found for \"a/DoorL\"",
                            HasSubstr("index 2 outside"), HasSubstr("unset reference")));
    game.misses().clear();
}

TEST_F(LifeCycle, ReparentingKeepsThePlaceInTheWorld) {
    Object& ride = scene().add("ride", {10, 0, 0}, euler(0, 90, 0)).setLocalScale(Vec3(2));
    Object& car = scene().add("car", {10, 0, 4});
    car.setParent(&ride);
    // The world offset (0, 0, 4) is turned back by the ride's 90 degrees and halved by its scale
    // of 2.
    EXPECT_TRUE(near(car.localPosition(), {-2, 0, 0}));
    ride.setPosition(kZero);
    EXPECT_TRUE(near(car.position(), {0, 0, 4}));
    EXPECT_TRUE(near(car.forward(), kForward));
    EXPECT_TRUE(near(car.scale(), kOne));
    // The ride is the car's parent, so this would close a loop.
    EXPECT_THROW(ride.setParent(&car), Miss);
}

TEST_F(LifeCycle, WhatMovesInStepsIsDrawnMovingEvenlyFromFrameToFrame) {
    Object& car = scene().add("car");
    const Object& wheel = car.addChild("wheel", kRight);
    // 0.02 m in each step of 0.02 s is one metre a second, so every frame should draw the wheel
    // kFrameTime metres further on, however many steps fall into it.
    probe<TickingProbe>(car).actions["step"] = [&] { car.setPosition(car.position() + kForward * 0.02f); };
    frames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const Vec3 before = wheel.drawnPosition();
        frames();
        EXPECT_TRUE(near(wheel.drawnPosition() - before, kForward * kFrameTime));
    }
    car.setPosition(kZero);
    // A move made outside a step is drawn at once, without easing from the old place.
    EXPECT_TRUE(near(wheel.drawnPosition(), kRight));
}

}  // namespace
}  // namespace kb
