/*
 * Checks when trigger and contact callbacks arrive, in which order, and on whose objects. Witness
 * components record the events while objects are moved, switched, reparented or destroyed,
 * sometimes from inside a callback. Distances and speeds are chosen so that the step in which two
 * shapes meet is known, and expected lists are complete, so an extra event fails a test as surely
 * as a lacking one.
 */
#include <gmock/gmock.h>

#include "engine/physics/physics_test.h"

namespace kb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TriggerTest = PhysicsTest;

TEST_F(TriggerTest, EnterStayAndExitReachBothSidesAndStopNothing) {
    auto& zone = addZone("Zone", {0, 0, 2.05f}).add<Witness>();
    // A disabled component is still told of triggers, as the zone's events below show.
    zone.setEnabled(false);
    RigidBody& body = addDrifter("Car", kZero, kForward * 5.0f);
    auto& car = body.object().add<Witness>();
    // The gap is 1.55 - 0.5 = 1.05 m and the car moves 0.1 m per step, so it is still outside
    // after ten steps and inside after eleven. The odd 0.05 keeps the meeting away from the edge
    // of a step, where rounding would decide it.
    steps(10);
    EXPECT_THAT(zone.events, IsEmpty());
    steps(1);
    EXPECT_THAT(zone.events, ElementsAre("enter Car"));

    game.clock().timeScale = 0;
    // With time stopped, frames go by without physics steps, so there are no stays either.
    frames(20);
    EXPECT_EQ(zone.stays, 0);
    game.clock().timeScale = 1;

    steps(30);
    EXPECT_THAT(zone.events, ElementsAre("enter Car", "exit Car"));
    EXPECT_THAT(car.events, ElementsAre("enter Zone", "exit Zone"));
    // The car's rear passes the far face at 2.55 in step 31. It enters in step 11 and exits in
    // step 31, leaving steps 12 to 30 for stays.
    EXPECT_EQ(zone.stays, 19);
    EXPECT_EQ(car.stays, 19);
    EXPECT_EQ(body.velocity(), kForward * 5.0f);
}

TEST_F(TriggerTest, GoesByTheShapeAndNotItsBounds) {
    auto& line = addZone("Line", kZero, {0.1f, 1, 400}, euler(0, 45, 0)).add<Witness>();
    Object& box = addDrifter("Box", kZero).object();
    // The line runs diagonally, so a cube beside it touches with a corner. Measured along x, the
    // corner takes up 1 and half the line's width 0.05 * sqrt(2). The box is far inside the line's
    // bounding box both times, and only 0.04 m separates a miss from a touch.
    const float touching = 1 + 0.05f * std::sqrt(2.0f);
    box.setPosition({100 + touching + 0.02f, 0, 100});
    steps(2);
    EXPECT_THAT(line.events, IsEmpty());
    box.setPosition({100 + touching - 0.02f, 0, 100});
    steps(1);
    EXPECT_THAT(line.events, ElementsAre("enter Box"));
}

TEST_F(TriggerTest, ASensorOnABodyFeelsSceneryButNotItsOwnBodyWhichIsNotTold) {
    addBox("Pillar", {0, 0, 3});
    scene().add("Sheet", {0, 0, 6}, euler(-90, 0, 0)).add<MeshCollider>(squareMesh(3));
    auto& idleZone = addZone("Zone", {5, 0, 0}).add<Witness>();
    // Zone and Post overlap, but neither has a body, so the zone is expected to hear nothing. The
    // sensor, which moves with a body, does feel the same kind of scenery.
    addBox("Post", {5, 0, 0});
    RigidBody& body = addDrifter("Car", kZero);
    body.setKinematic(true);
    auto& car = body.object().add<Witness>();
    // The sensor overlaps the car's own box all the time, and that must not be reported.
    Object& sensor = body.object().addChild("Sensor", kForward * 0.8f);
    sensor.add<SphereCollider>().setTrigger(true);
    auto& beeper = sensor.add<Witness>();
    for (int step = 0; step < 80; ++step) {
        // Over 80 steps the car moves 8 m, which takes the sensor right through both the pillar
        // and the sheet. Being kinematic, the car is not stopped by them.
        body.movePosition(body.position() + kForward * 0.1f);
        steps(1);
    }
    EXPECT_THAT(beeper.events, ElementsAre("enter Pillar", "exit Pillar", "enter Sheet", "exit Sheet"));
    EXPECT_THAT(car.events, IsEmpty());
    EXPECT_THAT(idleZone.events, IsEmpty());
}

TEST_F(TriggerTest, ASolidChildTellsItsBodyAndExitsComeBeforeEnters) {
    // The zones are added in the reverse of the order in which they are met, so the expected
    // events cannot come from the order of creation.
    addZone("Second", {0, 0, 5});
    addZone("First", kZero);
    Object& car = scene().add("Car");
    car.add<RigidBody>().useGravity = false;
    car.addChild("Hull").add<BoxCollider>();
    auto& witness = car.add<Witness>();
    steps(1);
    // The car leaves one zone and lands in the other within a single step, so exit and enter
    // compete and the exit has to come first.
    car.setPosition({0, 0, 5});
    steps(1);
    EXPECT_THAT(witness.events, ElementsAre("enter First", "exit First", "enter Second"));
}

TEST_F(TriggerTest, SwitchingOffRaisesNoExitAndSwitchingOnEntersAgainEvenForASleeper) {
    Object& zone = addZone("Zone", kZero);
    RigidBody& body = addDrifter("Car", kZero);
    auto& car = body.object().add<Witness>();
    // Long enough for the car to fall asleep, since a sleeper must still notice the zone coming
    // back.
    run(2);
    ASSERT_TRUE(body.isSleeping());
    zone.setActive(false);
    steps(2);
    zone.setActive(true);
    steps(2);
    zone.destroy();
    steps(2);
    // Neither switching the zone off nor destroying it adds an exit.
    EXPECT_THAT(car.events, ElementsAre("enter Zone", "enter Zone"));
}

TEST_F(TriggerTest, ReparentingOrResizingInsideAZoneDoesNotEnterItAgain) {
    Object& ride = addZone("Ride", kZero, Vec3(5));
    auto& witness = ride.add<Witness>();
    // On entry the car becomes a child of the zone, as with a passenger getting into a ride.
    // Moving the ride then carries the car along inside it, and neither that nor the new collider
    // size may count as leaving and entering.
    witness.onMeeting = [&](Object& other) { other.setParent(&ride); };
    Object& car = addDrifter("Car", kZero).object();
    steps(2);
    ride.setPosition({50, 0, 0});
    car.get<BoxCollider>()->setSize(Vec3(2));
    steps(2);
    EXPECT_TRUE(near(car.position(), {50, 0, 0}));
    EXPECT_THAT(witness.events, ElementsAre("enter Car"));
}

TEST_F(TriggerTest, CallbacksMayDoAnythingToEitherSide) {
    using Mischief = std::function<void(Object&)>;
    const Mischief kinds[] = {
        [](Object& object) { object.destroy(); },
        [](Object& object) { object.setActive(false); },
        [](Object& object) { object.setActive(false).setActive(true); },
        [](Object& object) { object.setParent(&object.scene().add("Holder")); },
        [](Object& object) { object.get<Collider>()->destroy(); },
        [](Object& object) { object.get<Collider>()->setEnabled(false); },
        [](Object& object) { object.get<Collider>()->setTrigger(!object.get<Collider>()->isTrigger()); },
        [](Object& object) { object.get<RigidBody>()->setKinematic(true); },
        [](Object& object) { object.get<RigidBody>()->setEnabled(false); },
        [](Object& object) { object.setLocalScale(Vec3(2)).add<Witness>(); },
    };
    // Ten kinds of change, for triggers and contacts and for either side, make 40 runs. The main
    // demand is that stepping survives them; the count only proves that the callback ran.
    for (const Mischief& mischief : kinds) {
        for (const bool trigger : {true, false}) {
            for (const bool toSelf : {true, false}) {
                Object& target = addDrifter("Target", kZero).object();
                target.get<Collider>()->setTrigger(trigger);
                // Each neighbour starts 0.1 m from the target and closes in at 0.02 m per step.
                // Both arrive at about the same time, so a callback for one can upset a meeting
                // with the other that is still to be told.
                addDrifter("Left", {-1.1f, 0, 0}, kRight);
                addDrifter("Right", {1.1f, 0, 0}, -kRight);
                int calls = 0;
                target.add<Witness>().onMeeting = [&](Object& other) {
                    ++calls;
                    mischief(toSelf ? target : other);
                    // A query straight after the change makes the world deal with it while
                    // callbacks are still being delivered.
                    world().raycast({-5, 0, 0}, kRight, 10);
                };
                steps(15);
                EXPECT_GT(calls, 0);
                scene().end();
            }
        }
    }
}

TEST_F(TriggerTest, WhatAnEarlierCallbackSwitchedOffIsNotReported) {
    Object& first = addZone("First", kZero);
    Object& second = addZone("Second", kZero);
    // Both zones meet the car in the same step. First's callback switches both off, so the meeting
    // with Second, not yet told, must be dropped.
    first.add<Witness>().onMeeting = [&](Object&) {
        first.setActive(false);
        second.setActive(false);
        throw Miss("on purpose");
    };
    auto& car = addDrifter("Car", kZero).object().add<Witness>();
    steps(3);
    EXPECT_THAT(car.events, ElementsAre("enter First"));
    // The thrown Miss is collected here and does not stop the later steps. A single entry shows
    // that the callback ran once.
    EXPECT_EQ(game.misses().entries().size(), 1u);
    game.misses().clear();
}

}  // namespace
}  // namespace kb
