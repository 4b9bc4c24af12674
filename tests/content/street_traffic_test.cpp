#include "content/streets/street_traffic.h"

#include "common/layers.h"
#include "content/city/city_plan.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"
#include "world/traffic/activation.h"
#include "world/traffic/traffic_tags.h"

namespace kb {
namespace {

class Traffic : public GameTest {
protected:
    Traffic() { game.physics() = gamePhysics(); }

    AICAR& addCar(const Pose& pose) {
        scene().add("Ground").setLayer(Layer::Ground).add<BoxCollider>(Vec3(2000, 2, 2000), -kUp);
        return addTrafficCar(scene().add("Fleet"), pose, TrafficKind::Saloon, game.random());
    }
};

TEST_F(Traffic, AWaypointAndAWallAtNoDistanceLeaveTheCarSound) {
    AICAR& car = addCar({});
    const Vec3 origin = car.object().position();
    car.path.push_back(scene().add("Waypoint").setPosition(origin));
    Object& wall = scene().add("Wall").setPosition(origin + kForward * 0.501f).setLayer(Layer::StopWall);
    wall.tag = tags::kStopWall;
    wall.add<BoxCollider>(Vec3(6, 4, 1)).setTrigger(true);

    frames();
    EXPECT_TRUE(car.isBraking);
    EXPECT_LT(car.wheels[0]->brakeTorque, 1e6f);
    EXPECT_TRUE(std::isfinite(car.wheels[0]->steerAngle));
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
    const auto pastLine = [&] { return car.object().position().x - way.at(way.stopLine()).position.x; };

    run(14);
    EXPECT_NEAR(car.RGBDY->speed() * 3.6f, 54, 5);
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
