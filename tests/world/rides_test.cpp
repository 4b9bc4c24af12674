/*
 * Times the rides against their distances and speeds: waypoint travellers, the plane's door, a
 * ferry and two trains at a level crossing. Each ride is set up by writing its fields after it is
 * added and before the first frame runs. Most checks come in pairs, one just before an event is
 * due and one just after, so a change of speed, length or delay moves the times they rely on. The
 * last test covers what a train does to a car in its way.
 */
#include "world/rides/rides.h"

#include "common/layers.h"
#include "common/tags.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"
#include "world/rides/trains.h"

namespace kb {
namespace {

class Rides : public GameTest {
protected:
    /// A straight line of points 10 m apart along x.
    WaypointsTraveler& addRide(int points, float autostarttime = 30) {
        auto& group = scene().add("Waypoints").add<WaypointGroup>();
        for (int point = 0; point < points; ++point) group.object().addChild("Point", Vec3(10.0f * point, 0, 0));
        auto& ride = scene().add("Ride").add<WaypointsTraveler>();
        ride.Waypoints = group;
        ride.MoveSpeed = 50;
        ride.Autostarttime = autostarttime;
        return ride;
    }
};

TEST_F(Rides, APlaneTakesOff20SecondsAfterTheCarDrivesIn) {
    WaypointsTraveler& plane = addRide(3);
    frames();
    plane.MoveInvoke();
    // Takes it to 19.9 s of the 20 s delay; the next step ends at 20.1 s.
    run(19.9f);
    EXPECT_FALSE(plane.isMoving);
    EXPECT_EQ(plane.object().position(), kZero);
    run(0.2f);
    EXPECT_TRUE(plane.isMoving);
}

TEST_F(Rides, ALoopRestsAtItsEndAndARideWithTwentySecondsStopsAtItsStation) {
    WaypointsTraveler& loop = addRide(3);
    loop.AutoStart = true;
    // At 50 m/s the 20 m take 0.4 s, so the rest lasts until 30.4 s: still resting at 30 s, moving
    // at 30.6 s.
    run(1);  // to the end, 20 m along
    EXPECT_FALSE(loop.isMoving);
    EXPECT_NEAR(loop.object().position().x, 20, 1e-3f);
    run(29);
    EXPECT_FALSE(loop.isMoving);
    run(0.6f);  // 30 s after it stopped
    EXPECT_TRUE(loop.isMoving);
    EXPECT_EQ(loop.positionIndex, 0);

    // The line is 390 m long, so the stop at 330 m is a station on the way and not the end.
    WaypointsTraveler& monorail = addRide(40, 20);
    monorail.AutoStart = true;
    monorail.MoveSpeed = 100;
    run(4);  // 330 m to the station
    EXPECT_EQ(monorail.MoveSpeed, 0);
    EXPECT_NEAR(monorail.object().position().x, 330, 1e-2f);
    // It arrived after 3.3 s and leaves 20 s later, at 23.3 s: this wait ends at 22.8 s, the next
    // at 23.8 s.
    run(18.8f);
    EXPECT_EQ(monorail.MoveSpeed, 0);
    run(1);
    // It leaves at a speed of 20, not at the 100 it came in with.
    EXPECT_EQ(monorail.MoveSpeed, 20);
}

TEST_F(Rides, ThePlaneDoorAnswersOncePerSevenSecondsAndItsButtonOnlyNearby) {
    auto& plane = scene().add("Plane").add<Airplane>();
    plane.Plane = plane.object();
    plane.MainCar = scene().add("Car", Vec3(0, 0, 64));
    plane.PlaneDoorbutton = scene().add("Button");
    plane.Doorobject = plane.PlaneDoorbutton->add<Image>();
    plane.anim = plane.object().add<Animator>().addState("airplaneDown", {}).addState("airplaneUp", {});
    frames();
    EXPECT_FALSE(plane.PlaneDoorbutton->activeSelf());
    // The button's limit lies between 62 m and 64 m from the plane.
    plane.MainCar->setPosition({0, 0, 62});
    frames();
    EXPECT_TRUE(plane.PlaneDoorbutton->activeSelf());

    plane.Door();
    // Within seven seconds of the first call this one is ignored; if it counted, DoorChk would be
    // back at 0.
    plane.Door();
    EXPECT_EQ(plane.DoorChk, 1);
    run(7.1f);
    plane.Door();
    EXPECT_EQ(plane.DoorChk, 0);
}

TEST_F(Rides, TheFerryStartsItsCourseAgainAtItsEnd) {
    // The course is scaled by 50, so 245 m in the world are 4.9 of the boat's local units, while
    // its speed is expected in world metres.
    Object& course = scene().add("Course").setLocalScale(Vec3(50));
    Object& origin = course.addChild("Origin");
    auto& ferry = scene().add("Ferry").add<BoatMove>();
    ferry.Boat = course.addChild("Boat");
    ferry.BoatOriginPosition = origin;
    ferry.Velocity = 10;
    frames();
    run(24);  // 240 m of the 245 m course
    EXPECT_GT(ferry.Boat->position().z, 235);
    // After 25 s it would be at 250 m; having started again at 245 m it is about 5 m along.
    run(1);
    EXPECT_LT(ferry.Boat->position().z, 10);
}

class Trains : public GameTest {
protected:
    // The trains start side by side, 20 m apart and facing opposite ways, both at 100 m/s unless a
    // test changes that.
    Trains() {
        crossing.Train = scene().add("Train", Vec3(0, 0, 0));
        crossing.Train2 = scene().add("Train2", Vec3(0, 0, 20), euler(0, 180, 0));
        crossing.TrainOriginPosition = scene().add("Origin");
        crossing.TrainOriginPosition2 = scene().add("Origin2", Vec3(0, 0, 20));
        crossing.Velocity = crossing.Velocity2 = 100;
        for (Ref<Object>* lamp : {&crossing.TrainUpLight, &crossing.TrainUpLight2, &crossing.TrainLightLeft,
                                  &crossing.TrainLightRight, &crossing.TrainLightLeft2, &crossing.TrainLightRight2})
            *lamp = scene().add("Lamp").setActive(false);
        for (Ref<Animator>* barrier : {&crossing.anim, &crossing.anim2})
            *barrier = scene().add("Barrier").add<Animator>().addState("RailGateDown", {}).addState("RailGateUp", {});
    }
    TrainMove& crossing = scene().add("Crossing").add<TrainMove>();
};

TEST_F(Trains, TheCrossingClosesWhileTheFirstTrainIsNearAndItsLampsTakeTurns) {
    crossing.Train->setPosition({-140, 0, 0});
    frames();
    EXPECT_EQ(crossing.turn, 0);
    // The trains are halted so that the first stays at the distances set below; at 100 m/s the
    // wait for the lamps alone would carry it 60 m.
    crossing.Velocity = crossing.Velocity2 = 0;
    crossing.Train->setPosition({-150, 0, 0});
    frames();
    EXPECT_EQ(crossing.turn, 1);
    EXPECT_TRUE(crossing.TrainUpLight->activeSelf());
    EXPECT_TRUE(crossing.TrainLightLeft->activeSelf());
    // Long enough for one change of lamps: the left ones go out and the right ones light, on both
    // sides of the crossing.
    run(0.6f);
    EXPECT_FALSE(crossing.TrainLightLeft->activeSelf());
    EXPECT_TRUE(crossing.TrainLightRight2->activeSelf());
    // The gate stays down until the train is between 875 m and 880 m away, far beyond the 140 m to
    // 150 m at which it closed.
    crossing.Train->setPosition({-875, 0, 0});
    frames();
    EXPECT_EQ(crossing.turn, 1);
    crossing.Train->setPosition({-880, 0, 0});
    frames();
    EXPECT_EQ(crossing.turn, 0);
    EXPECT_FALSE(crossing.TrainUpLight->activeSelf());
    EXPECT_FALSE(crossing.TrainLightRight2->activeSelf());
}

TEST_F(Trains, EachWaitsAtItsStartForTheOther) {
    crossing.Velocity2 = 30;  // the second takes 27.8 s over its 833.64 m, the first 22 s over its 2198 m
    // The first train is back at its start and waiting, and it still waits at 27.6 s; at 28.1 s
    // both have set off again.
    run(22.1f);
    EXPECT_EQ(crossing.moveon1, 1);
    EXPECT_EQ(crossing.Train->position(), kZero);
    run(5.5f);
    EXPECT_EQ(crossing.Train->position(), kZero);
    run(0.5f);
    EXPECT_EQ(crossing.moveon1, 0);
    EXPECT_EQ(crossing.moveon2, 0);
    EXPECT_LT(crossing.Train->position().x, 0);
}

TEST_F(Trains, ATrainThrowsTheCarItHitsAndThePlayersTheHardest) {
    // With no gravity, any upward speed comes from the throw alone.
    game.physics().gravity = kZero;
    const auto addCar = [&](std::string_view tag, Vec3 at) -> RigidBody& {
        Object& car = scene().add("Car", at).setLayer(tag == tags::kMainCar ? Layer::MainCar : Layer::AICar);
        car.tag = tag;
        car.add<BoxCollider>(Vec3(2, 1.5f, 4));
        auto& body = car.add<RigidBody>();
        body.mass = 1500;
        return body;
    };
    RigidBody& player = addCar(tags::kMainCar, {0, 0, 100});
    RigidBody& traffic = addCar(tags::kTraffic, {50, 0, 100});
    for (const Vec3 at : {Vec3(0, 0, 100), Vec3(50, 0, 100)}) {
        Object& front = scene().add("Front", at).setLayer(Layer::Scenery);
        front.add<BoxCollider>(Vec3(3, 3, 3)).setTrigger(true);
        // Both fronts are given the same player, so the weaker throw of the second is due to the
        // car it hits.
        front.add<TrainAccident>().MainCar = player;
    }
    // The cars already overlap the fronts, which are triggers and so don't push them apart
    // themselves.
    run(0.1f);
    EXPECT_GT(player.velocity().y, 8);
    EXPECT_GT(traffic.velocity().y, 3);
    EXPECT_LT(traffic.velocity().y, player.velocity().y);
}

}  // namespace
}  // namespace kb
