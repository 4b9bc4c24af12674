// The airport and the river by fingers alone: into the plane, round its flight and out again; across on the ferry.

#include "common/layers.h"
#include "common/tags.h"
#include "content/world/airport_layout.h"
#include "content/world/river_layout.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "support/drive_test.h"
#include "world/rides/rides.h"

namespace kb {
namespace {

Path straightOn(Path path, Vec3 to) {
    path.push_back(to);
    return path;
}

/// The pen's path after the one before, whose end it starts from.
Path then(Path path, const PathPen& pen) {
    path.insert(path.end(), pen.path.begin() + 1, pen.path.end());
    return path;
}

class Airport : public testing::Test {
protected:
    Drive drive{{.scene = kAirportYard}};
    Scene& scene = drive.play.game.scene();
    Airplane& plane = *scene.root().getAllBelow<Airplane>().front();
    WaypointsTraveler& flight = *plane.planesc;
    Object& doorButton = *drive.cockpit.Displays->find("PlaneDoorbutton");
};

TEST_F(Airport, TheCarDrivesIntoThePlaneRidesItsWholeFlightAndDrivesOffAgain) {
    using namespace airport;
    drive.driver.getReady();
    // West along the road, right to the terminal, through its doors and across the apron to the plane's rear ramp.
    const float lane = kTerminalX + 1.75f;
    Path path = PathPen(drive.driver.axlePoint(0.5f), 270).straight(drive.position().x - (lane + 10)).turn(90, 10).path;
    path = straightOn(path, {lane, 0, 60});
    path = straightOn(path, {kTerminalX, 0, 95});
    const float rampFoot = kStand.z - kHoldLength / 2 - kRampLength - 8;
    path = straightOn(path, {kTerminalX, 0, rampFoot});
    ASSERT_TRUE(drive.driver.drive({.path = path, .speed = 20}));
    EXPECT_TRUE(doorButton.activeSelf());
    drive.hands.tap(doorButton);
    drive.hands.wait(3.5f);

    ASSERT_TRUE(drive.driver.drive(
        {.path = {drive.driver.axlePoint(0.5f), {kTerminalX, kHoldFloor, kStand.z}}, .speed = 8, .guide = 0.5f}));
    EXPECT_TRUE(drive.car.object().isWithin(*plane.ParentObject));
    drive.driver.select(Lever::Park);
    drive.hands.wait(4);  // the door answers again 7 s after it was last pressed
    drive.hands.tap(doorButton);
    EXPECT_EQ(plane.DoorChk, 0);

    // It sets off 20 s after the car came aboard, climbs out over the runway, and comes back down to its stand.
    float highest = 0;
    const bool landed = drive.hands.waitUntil(
        [&] {
            highest = std::max(highest, drive.position().y);
            return highest > 50 && !flight.isMoving;
        },
        200);
    ASSERT_TRUE(landed);
    EXPECT_GT(highest, 70);
    EXPECT_LT(distance(plane.Plane->position(), kStand), 0.5f);
    EXPECT_TRUE(drive.car.object().isWithin(*plane.ParentObject));

    drive.hands.tap(doorButton);
    drive.hands.wait(3.5f);
    drive.driver.select(Lever::Drive);
    ASSERT_TRUE(drive.driver.drive({.path = drive.driver.ahead().straight(40).path, .speed = 10}));
    EXPECT_FALSE(drive.car.object().isWithin(*plane.ParentObject));
    EXPECT_LT(drive.position().y, 1);
    EXPECT_GT(drive.position().z, kStand.z + kHoldLength / 2 + kRampLength);
}

/// A traffic car dropped into the plane's hold and onto a gate's zone sets nothing off.
TEST_F(Airport, TrafficSetsNothingOff) {
    using namespace airport;
    const auto addTraffic = [&](Vec3 at) {
        Object& car = scene.add("Traffic", at).setLayer(Layer::AICar);
        car.tag = tags::kTraffic;
        car.add<BoxCollider>(Vec3(1.8f, 1.4f, 4.4f), kUp * 0.7f);
        car.add<RigidBody>().mass = 1400;
        return Ref<Object>(car);
    };
    Object& airport = *scene.root().find("CityOff/Airport");
    airport.setActive(true);  // as if the player were there
    const Ref<Object> inHold = addTraffic(kStand + Vec3(0, kHoldFloor + 0.3f, 0));
    addTraffic({kServiceX, 0.3f, 60});
    drive.hands.wait(25);
    EXPECT_FALSE(flight.isMoving);
    EXPECT_LT(distance(plane.Plane->position(), kStand), 0.01f);
    EXPECT_FALSE(inHold->isWithin(*plane.ParentObject));
    EXPECT_EQ(airport.find("ServiceGate/Boom")->get<Animator>()->state(), "");
}

class River : public testing::Test {
protected:
    Drive drive{{.scene = kRiverYard}};
    Scene& scene = drive.play.game.scene();
    BoatMove& ferry = *scene.root().getAllBelow<BoatMove>().front();
    Object& boat = *ferry.Boat;

    bool aboard() const { return drive.car.object().isWithin(boat); }
};

TEST_F(River, TheCarCrossesOnTheFerryAndDrivesOffOnTheFarBank) {
    using namespace river;
    drive.driver.getReady();
    // Up to the south bank, left along it to the ferry's yard, and right onto the jetty.
    const Vec3 start = drive.driver.axlePoint(0.5f);
    const float bankLane = kSouthBankRoad + 1.75f, turn = 12;
    Path path = PathPen(start, 0).straight(bankLane - turn - start.z).turn(-90, turn).path;
    const float jettyTurn = 8;
    path = straightOn(path, {kSouthJettyX + jettyTurn, 0, bankLane});
    path = then(path, PathPen(path.back(), 270).turn(90, jettyTurn).straight(850 - (bankLane + jettyTurn)));
    ASSERT_TRUE(drive.driver.drive({.path = path, .speed = 20, .timeLimit = 240}));

    // On as the ferry comes past, across it, and stop.
    ASSERT_TRUE(drive.hands.waitUntil(
        [&] { return boat.position().z > kFerryFrom + 2 && boat.position().z < kFerryFrom + 6; }, 60));
    const auto onBoard = [&](Intent& intent) { intent.finished = aboard() && drive.position().x > kFerryX - 3; };
    (void)drive.driver.drive({.path = PathPen(drive.driver.axlePoint(0.5f), 0).turn(70, 7).straight(20).path,
                              .speed = 10,
                              .stopAtEnd = false,
                              .watch = onBoard});
    drive.hands.press(Pedal::Brake);  // the deck moves on under the car, which stops on it
    drive.hands.wait(2);
    ASSERT_TRUE(aboard());
    const float boarded = drive.position().z;

    // Carried north, and off again alongside the north jetty, and up it to the bank.
    ASSERT_TRUE(drive.hands.waitUntil([&] { return boat.position().z > kNorthJettyTo + 18; }, 60));
    EXPECT_TRUE(aboard());
    EXPECT_GT(drive.position().z, boarded + 50);
    const Vec3 from = drive.driver.axlePoint(0.5f);
    const Path off{
        from, {kNorthJettyX - 2, 0, from.z + 8}, {kNorthJettyX, 0, from.z + 16}, {kNorthJettyX, 0, kNorthEdge + 12}};
    ASSERT_TRUE(drive.driver.drive({.path = off, .speed = 10}));
    EXPECT_FALSE(aboard());
    EXPECT_GT(drive.position().z, kNorthEdge);
    EXPECT_GT(drive.position().y, -0.5f);
}

}  // namespace
}  // namespace kb
