/*
 * Runs traffic cars through simulated time and checks where they are, how they move and whether
 * they are awake. The early tests build a small world by hand, from a flat ground, a few waypoints
 * and the trigger that wakes traffic; the later ones take the test city's streets, with signals
 * built before the traffic or controls that use them. A test usually moves the player or the
 * trigger, runs some frames so that the physics reports the contact, and then reads the result.
 * Parking the trigger 1000 m up stands for a player who is far away.
 */
#include "content/streets/street_traffic.h"

#include "common/layers.h"
#include "common/tags.h"
#include "content/city/city_plan.h"
#include "content/scenery/paths.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"
#include "world/traffic/activation.h"
#include "world/traffic/traffic_tags.h"

namespace kb {
namespace {

class Traffic : public GameTest {
protected:
    // The physics settings are in place before a test adds its first collider.
    Traffic() { game.physics() = gamePhysics(); }

    AICAR& addCar(const Pose& pose) {
        // The box is 2 m thick and centred 1 m down, which puts its top at height 0, where the
        // cars and waypoints of the small worlds are laid out.
        scene().add("Ground").setLayer(Layer::Ground).add<BoxCollider>(Vec3(2000, 2, 2000), -kUp);
        return addTrafficCar(scene().add("Fleet"), pose, TrafficKind::Saloon, game.random());
    }
};

TEST_F(Traffic, AWaypointAndAWallAtNoDistanceLeaveTheCarSound) {
    AICAR& car = addCar({});
    const Vec3 origin = car.object().position();
    car.path.push_back(scene().add("Waypoint").setPosition(origin));
    // The wall is 1 m thick, so its near face is 0.501 - 0.5 = 0.001 m ahead of the car's origin.
    // The waypoint lies on that origin and has no direction from the car at all; a division by
    // either distance would show as a huge brake torque or a steering angle that is not finite.
    Object& wall = scene().add("Wall").setPosition(origin + kForward * 0.501f).setLayer(Layer::StopWall);
    wall.tag = tags::kStopWall;
    wall.add<BoxCollider>(Vec3(6, 4, 1)).setTrigger(true);

    frames();
    EXPECT_TRUE(car.isBraking);
    EXPECT_LT(car.wheels[0]->brakeTorque, 1e6f);
    EXPECT_TRUE(std::isfinite(car.wheels[0]->steerAngle));
}

/// The trigger that the player's vehicle carries, by which traffic near it wakes.
Object& addDetector(Scene& scene) {
    Object& detector = scene.add("Detector", kUp * 1000.0f).setLayer(Layer::Detector);
    detector.tag = tags::kTrafficDetector;
    detector.add<RigidBody>().setKinematic(true);
    detector.add<BoxCollider>(Vec3(2, 2, 4)).setTrigger(true);
    return detector;
}

TEST_F(Traffic, AHiddenCarGoesOnAlongItsRouteAndWakesOnIt) {
    AICAR& car = addCar({});
    Object& route = scene().add("Route");
    // North, and right at a corner with the radius of a kerb lane's.
    constexpr float kRadius = 10.75f;
    Path path{kZero};
    for (int step = 0; step <= 9; ++step) {
        const float angle = radians(10.0f * step);
        // The arc starts at z = 60 and ends, after 90 degrees, at x = 10.75 and z = 70.75, heading
        // east; that is the z expected of the car further down.
        path.push_back(Vec3(kRadius * (1 - std::cos(angle)), 0, 60 + kRadius * std::sin(angle)));
    }
    path.push_back(Vec3(kRadius + 60, 0, 60 + kRadius));
    for (const Pose& pose : paths::every(path, 4)) {
        car.path.push_back(scene().add("Waypoint").setPosition(pose.position));
        route.addChild("Waypoint", pose.position + kUp * car.object().position().y);
    }
    auto& pair = scene().add("Pair").setLayer(Layer::DetectorZone).add<AICarOnOff>();
    pair.object().add<SphereCollider>(20).setTrigger(true);
    // The car is switched off before the first frame, so what moves it from here on is the pair
    // and not its own driving.
    pair.AICarBody = car.object().setActive(false);
    pair.imt7 = car;
    pair.pathGroup2 = route;
    pair.distFromPath = 3;
    Object& detector = addDetector(scene());

    run(22);  // about 88 m: round the corner
    // The straight takes 60 m and the bend about 17 m, so after 88 m the car should be some 11 m
    // beyond the bend, near x = 22.
    const Vec3 there = car.object().position();
    EXPECT_GT(there.x, 15);
    EXPECT_NEAR(there.z, 70.75f, 1);
    detector.setPosition(there);
    run(0.6f);
    ASSERT_TRUE(car.object().activeSelf());
    EXPECT_GT(car.object().forward().x, 0.95f);
    // The next waypoint must be ahead of the place where the car woke; one already passed would
    // make it turn back.
    EXPECT_GT(car.path[car.currentPathObj]->position().x, there.x);

    // Put to sleep by a crash, it is carried on, and goes on so when the player leaves.
    car.object().setActive(false);
    run(3);
    detector.setPosition(kUp * 1000.0f);
    run(3);
    EXPECT_GT(car.object().forward().x, 0.95f);
    // Two runs of 3 s at about 4 m/s make 24 m, a little more than the 20 m asked for. A car that
    // halted in either of them would fall short.
    EXPECT_GT(car.object().position().x, there.x + 20);
}

TEST_F(Traffic, ACarThatDrivesOnlyNearThePlayerStandsWhereItStopsAndGoesOnFromThere) {
    AICAR& car = addCar({});
    for (float z = 0; z < 400; z += 8) car.path.push_back(scene().add("Waypoint").setPosition({0, 0, z}));
    // Waypoint 0 is at the car's own place, so it starts with the next one, 8 m ahead.
    car.currentPathObj = 1;
    Object& zone = scene().add("Zone", kForward * 50.0f).setLayer(Layer::DetectorZone);
    // The zone reaches from z = 0 to z = 100, and the detector is put in its middle, so the car is
    // driven from its start onwards.
    zone.add<BoxCollider>(Vec3(40, 20, 100)).setTrigger(true);
    zone.add<ScripOnOff>().CARscript = car;
    Object& detector = addDetector(scene());
    detector.setPosition(kForward * 50.0f);

    run(8);
    EXPECT_GT(car.currentPathObj, 3);
    detector.setPosition(kUp * 1000.0f);
    run(6);
    const Vec3 stood = car.object().position();
    // The car has had 6 s to come to rest. Place and waypoint are noted now and compared 5 s
    // later, to show that it neither creeps nor counts on through its path while it stands.
    const int heading = car.currentPathObj;
    EXPECT_LT(car.RGBDY->speed(), 0.1f);
    run(5);
    EXPECT_TRUE(near(car.object().position(), stood, 0.05f));
    EXPECT_EQ(car.currentPathObj, heading);
    detector.setPosition(kForward * 50.0f);
    run(5);
    EXPECT_GT(car.object().position().z, stood.z + 5);
}

TEST_F(Traffic, CarsThatCollideOutOfSightBothGoBackToWhereTheyStartedAtRest) {
    Object& player = scene().add("Player", kForward * 500.0f);
    std::vector<AICAR*> cars;
    for (const float x : {-30, 30}) {
        AICAR& car = addCar({kRight * x});
        car.MainCar = player;
        for (const float z : {-50, 20, 300}) car.path.push_back(scene().add("Waypoint").setPosition({x, 0, z}));
        // The first waypoint is 50 m behind the start, so the car aims at the second. Going back
        // after a crash has to restore this number as well as the place.
        car.currentPathObj = 1;
        cars.push_back(&car);
    }
    run(3);
    // The second swerves into the side of the first, where no ray looks.
    cars[1]->object().setPosition(cars[0]->object().position() + kRight * 1.6f);
    // Stops at the first frame in which either car is switched off, so that the places are read
    // right after the crash; ten frames without one end the wait too.
    for (int frame = 0; frame < 10 && cars[0]->object().activeSelf() && cars[1]->object().activeSelf(); ++frame)
        frames();

    for (const AICAR* car : cars) {
        const Vec3 start = kRight * (car == cars[0] ? -30.0f : 30.0f);
        EXPECT_TRUE(near(car->object().position() * Vec3(1, 0, 1), start, 0.5f));
        EXPECT_LT(car->RGBDY->speed(), 1);
        EXPECT_EQ(car->currentPathObj, 1);
    }
    EXPECT_FALSE(cars[0]->object().activeSelf() && cars[1]->object().activeSelf());
}

TEST_F(Traffic, AtATJunctionEachYellowHasTwoSecondsToItself) {
    const StreetNetwork& streets = testCityStreets();
    const Junction& junction = streets.junction("A4");
    Scenery scenery(scene().add("Scenery"));
    const StreetSignals signals(scene().add("Signals"), scenery, streets);
    const TrafficLight& stem = *signals.at(junction, junction.stem()).light;
    const TrafficLight& through = *signals.at(junction, junction.stem() + 1).light;

    struct Stream {
        const TrafficLight& light;
        bool went = false;
        double yellowSince = -100;
    };
    std::array streams{Stream{stem}, Stream{through}};
    int starts = 0;
    // Five rounds of 64 s at 60 frames a second. Two streams starting once a round make ten
    // starts, of which the one within the first 3 s is not counted.
    for (int frame = 0; frame < 5 * 64 * 60; ++frame) {
        frames();
        const double now = game.clock().time();
        for (int own = 0; own < 2; ++own) {
            Stream& stream = streams[own];
            const Stream& other = streams[1 - own];
            const bool goes = stream.light.vPos == TeePhase::kGo;
            if (goes && !stream.went && now > 3) {
                EXPECT_GE(now - other.yellowSince, 2 - kFrameTime - 1e-3) << now;
                ++starts;
            }
            // The time is renewed only when it is more than 5 s old, so it keeps the first frame
            // of a yellow: one that begins at 30 s still reads 30 at 32 s.
            if (stream.light.vPos == TeePhase::kYellow && stream.yellowSince < now - 5) stream.yellowSince = now;
            stream.went = goes;
        }
        // Both entries now hold this frame's state, so this forbids a shared green even for one
        // frame.
        ASSERT_FALSE(streams[0].went && streams[1].went) << now;
    }
    EXPECT_EQ(starts, 9);
}

TEST_F(Traffic, WhileThePlayerIsOnTheRoundaboutTrafficKeepsToItsInside) {
    const StreetNetwork& streets = testCityStreets();
    const Vec3 middle = streets.junction("Roundabout").centre();
    Scenery scenery(scene().add("Scenery"));
    const StreetSignals signals(scene().add("Signals"), scenery, streets);
    Object& player = scene().add("Player", kUp * 1000.0f);
    player.add<RigidBody>().setKinematic(true);
    addTrafficDetector(player);
    addTraffic(scene().add("Traffic"), streets, signals, player);
    const auto onTheCircle = [&](float radius, float within = 0.5f) {
        return std::ranges::count_if(scene().find("Traffic/Waypoints")->children(), [&](const auto& waypoint) {
            return std::abs(distance(waypoint->position() * Vec3(1, 0, 1), middle) - radius) < within;
        });
    };
    constexpr float kInside = Junction::kIslandRadius + 2.5f;
    // The inner circle may have waypoints of its own, so both counts are taken before the player
    // comes. Afterwards the inner one must equal their sum, which shows that the waypoints were
    // moved and none was lost.
    const auto outside = onTheCircle(Junction::kRoundaboutRadius), inside = onTheCircle(kInside, 0.1f);
    ASSERT_GT(outside, 20);

    player.setPosition(middle + kRight * Junction::kRoundaboutRadius);
    frames(2);
    EXPECT_EQ(onTheCircle(Junction::kRoundaboutRadius), 0);
    EXPECT_EQ(onTheCircle(kInside, 0.1f), inside + outside);
    player.setPosition(kUp * 1000.0f);
    frames(2);
    EXPECT_EQ(onTheCircle(Junction::kRoundaboutRadius), outside);
}

TEST_F(Traffic, PacksComeToTheBlocksBesideTheWayIntoTownOntoTheirOwnLanes) {
    const StreetNetwork& streets = testCityStreets();
    Scenery scenery(scene().add("Scenery"));
    const StreetSignals signals(scene().add("Signals"), scenery, streets);
    Object& player = scene().add("Player", kUp * 1000.0f).setLayer(Layer::MainCar);
    player.tag = tags::kMainCar;
    player.add<RigidBody>().setKinematic(true);
    player.add<BoxCollider>(Vec3(2, 1.5f, 4.5f));
    addTrafficDetector(player);
    addTraffic(scene().add("Traffic"), streets, signals, player);
    std::vector<Object*> packs;
    for (const auto& child : scene().find("Traffic/Fleet")->children())
        if (child->name == "CarPack") packs.push_back(child.get());
    ASSERT_EQ(packs.size(), 2u);
    const auto onTheStreets = [&](const Object& pack) {
        return std::ranges::all_of(pack.children(), [&](const auto& waypoint) {
            // Children with other names, such as the cars, pass unchecked; a waypoint passes if
            // some waypoint of the streets is within 1 cm of it.
            return waypoint->name != "Waypoint" ||
                   std::ranges::any_of(scene().find("Traffic/Waypoints")->children(), [&](const auto& own) {
                       return distance(own->position(), waypoint->position()) < 0.01f;
                   });
        });
    };
    for (Object* pack : packs) {
        EXPECT_TRUE(onTheStreets(*pack));
        EXPECT_EQ(pack->getAllBelow<AICAR>().size(), 3u);
    }

    // Northwards on the ring road's west side, towards the way in by the town hall: one block either side of it.
    const Carriageway& ring = streets.way("W1", "W2");
    player.setPosition(ring.at(ring.stopLine() - 40, ring.laneOffset(1)).position + kUp);
    frames(2);
    EXPECT_EQ(packs[0]->position(), Vec3(0, 0, 370));
    EXPECT_EQ(packs[1]->position(), kZero);
    for (const Object* pack : packs) EXPECT_TRUE(onTheStreets(*pack));
    // Asleep, far from the player, at their new starts.
    for (const AICAR* car : packs[0]->getAllBelow<AICAR>()) EXPECT_FALSE(car->object().activeSelf());
}

TEST_F(Traffic, WaitsBehindTheLineAtRedAndGoesOnGreen) {
    const StreetNetwork& streets = testCityStreets();
    const Carriageway& way = streets.way("A2", "B2");  // red for the first 48 s
    Scenery scenery(scene().add("Scenery"));
    const StreetSignals signals(scene().add("Signals"), scenery, streets);
    addTrafficControls(scene().add("Controls"), trafficRoutes(streets), signals);
    AICAR& car = addCar(way.at(way.open().from + 20, way.laneOffset(2)));
    for (const Vec3 point : waypointsOf({&way, 2, Instruction::Straight}, 2))
        car.path.push_back(scene().add("Waypoint").setPosition(point));
    // Metres beyond the stop line, negative before it. Measuring along x alone is enough because
    // this way runs in that direction.
    const auto pastLine = [&] { return car.object().position().x - way.at(way.stopLine()).position.x; };

    run(14);
    EXPECT_NEAR(car.RGBDY->speed() * 3.6f, 60, 3);
    // This ends at 47 s, one second before the green, so the car must still be standing.
    run(33);
    EXPECT_LT(car.RGBDY->speed(), 0.1f);
    EXPECT_NEAR(pastLine(), -2.5f, 1.8f);
    run(5);
    EXPECT_GT(pastLine(), 5);
}

TEST_F(Traffic, ASecondColliderInTheRoundaboutDoesNotLoseTheWaypoints) {
    Object& waypoint = scene().add("Waypoint");
    Object& zone = scene().add("Roundabout").setLayer(Layer::TrafficZone);
    zone.add<BoxCollider>(Vec3(20)).setTrigger(true);
    zone.add<RoundaboutChk>().diversions.push_back({waypoint, scene().add("Diverted").setPosition(kRight)});
    Object& cars = scene().add("Cars").setLayer(Layer::AICar);
    // Both colliders are inside the 20 m zone and enter it separately. If the second entry took
    // the diverted place for the original one, the waypoint would not return to zero when they
    // leave.
    for (const float x : {-4, 4}) {
        Object& car = cars.addChild("Car", kRight * x);
        car.add<RigidBody>().setKinematic(true);
        car.add<BoxCollider>();
    }

    run(0.1f);
    EXPECT_TRUE(near(waypoint.position(), kRight));
    cars.setPosition(kForward * 100.0f);
    run(0.1f);
    EXPECT_TRUE(near(waypoint.position(), kZero));
}

}  // namespace
}  // namespace kb
