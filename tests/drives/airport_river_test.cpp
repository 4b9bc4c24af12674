// The airport and the river by fingers alone: into the plane, round its flight and out again; across on the ferry.

#include "common/layers.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "content/city/city_plan.h"
#include "content/scenery/paths.h"
#include "content/world/airport_layout.h"
#include "content/world/railway.h"
#include "content/world/river_layout.h"
#include "content/world/world_map.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "harness/city_tour.h"
#include "support/drive_test.h"
#include "world/rides/rides.h"
#include "world/rides/trains.h"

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

/// From the road through the airport, heading west: right to the terminal, through its doors, across the apron and
/// up into the plane; round its flight; and out by its nose.
void rideThePlane(Drive& drive, Airplane& plane) {
    using namespace airport;
    WaypointsTraveler& flight = *plane.planesc;
    Object& doorButton = *drive.cockpit.Displays->find("PlaneDoorbutton");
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

class Airport : public testing::Test {
protected:
    Drive drive{{.scene = kAirportYard}};
    Scene& scene = drive.play.game.scene();
    Airplane& plane = *scene.root().getAllBelow<Airplane>().front();
    WaypointsTraveler& flight = *plane.planesc;
    Object& doorButton = *drive.cockpit.Displays->find("PlaneDoorbutton");
};

TEST_F(Airport, TheCarDrivesIntoThePlaneRidesItsWholeFlightAndDrivesOffAgain) {
    drive.driver.getReady();
    rideThePlane(drive, plane);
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

/// From the road up to the river, heading north: left along the south bank to the ferry's jetty, onto the ferry as it
/// comes by, across, and off up the north jetty.
void crossOnTheFerry(Drive& drive, BoatMove& ferry) {
    Object& boat = *ferry.Boat;
    const auto aboard = [&] { return drive.car.object().isWithin(boat); };
    using namespace river;
    // Up to the south bank, left along it to the ferry's yard, and right onto the jetty.
    const Vec3 start = drive.driver.axlePoint(0.5f);
    const float bankLane = kSouthBankRoad + 1.75f, turn = 12;
    Path path = PathPen(start, 0).straight(bankLane - turn - start.z).turn(-90, turn).path;
    const float jettyTurn = 8;
    path = straightOn(path, {kSouthJettyX + jettyTurn, 0, bankLane});
    const float waitAt = kSouthEdge + kShedLength + 4;  // on the jetty, past the shed that the ferry comes out of
    path = then(path, PathPen(path.back(), 270).turn(90, jettyTurn).straight(waitAt - (bankLane + jettyTurn)));
    ASSERT_TRUE(drive.driver.drive({.path = path, .speed = 20, .timeLimit = 240}));

    // On as the ferry comes past, across it, and stop.
    ASSERT_TRUE(
        drive.hands.waitUntil([&] { return boat.position().z > waitAt - 4 && boat.position().z < waitAt; }, 90));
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
        from, {kNorthJettyX - 2, 0, from.z + 6}, {kNorthJettyX, 0, from.z + 12}, {kNorthJettyX, 0, kNorthEdge + 12}};
    ASSERT_TRUE(drive.driver.drive({.path = off, .speed = 10}));
    EXPECT_FALSE(aboard());
    EXPECT_GT(drive.position().z, kNorthEdge);
    EXPECT_GT(drive.position().y, -0.5f);
}

class River : public testing::Test {
protected:
    Drive drive{{.scene = kRiverYard}};
    Scene& scene = drive.play.game.scene();
    BoatMove& ferry = *scene.root().getAllBelow<BoatMove>().front();
};

TEST_F(River, TheCarCrossesOnTheFerryAndDrivesOffOnTheFarBank) {
    drive.driver.getReady();
    crossOnTheFerry(drive, ferry);
}

TEST_F(River, TheCamarosBoxWaitsInTheYardWhereTheFerryLands) {
    drive.driver.getReady();
    crossOnTheFerry(drive, ferry);
    const Vec3 at = drive.position();
    const Path toBox{at, {at.x, 0, at.z + 8}, {river::kBankRoadEnd - 8, 0, river::kNorthEdge + 18}};
    expectGiftOnTheWay(drive.play, Car::Camaro,
                       [&] { (void)drive.driver.drive({.path = toBox, .speed = 10, .timeLimit = 60}); });
}

TEST_F(River, TheFerryStartsItsCourseAgainOnlyInsideItsShutSheds) {
    using namespace river;
    const Object& boat = *ferry.Boat;
    drive.driver.getReady();
    ASSERT_TRUE(
        drive.driver.drive({.path = drive.driver.ahead().straight(kSouthBankRoad - 8 - drive.position().z).path}));
    const std::vector<ShedDoor*> doors = scene.root().getAllBelow<ShedDoor>();
    ASSERT_EQ(doors.size(), 2);
    float last = boat.position().z;
    int jumps = 0;
    ASSERT_FALSE(drive.play.waitUntil(
        [&] {
            const float z = boat.position().z;
            if (z < last - 1) {
                ++jumps;
                EXPECT_GE(last - kFerryLength / 2, kNorthEdge - kShedLength) << "it left where it is seen";
                EXPECT_LE(last + kFerryLength / 2, kNorthEdge);
                EXPECT_GE(z - kFerryLength / 2, kSouthEdge) << "it came back where it is seen";
                EXPECT_LE(z + kFerryLength / 2, kSouthEdge + kShedLength);
                for (const ShedDoor* shed : doors) {
                    const Animator& door = *shed->door;
                    EXPECT_TRUE(door.state().empty() || (door.state() == "DoorShut" && door.progress() >= 1))
                        << "a shed stood open";
                }
            }
            last = z;
            return false;
        },
        2.2f * (kFerryTo - kFerryFrom) / kFerrySpeed));
    EXPECT_EQ(jumps, 2);
}

TEST_F(River, TheCarDrivesNorthOverTheBridgeToTheFarBank) {
    drive.driver.getReady();
    const Vec3 at = drive.driver.axlePoint(0.5f);
    const float lane = 1.5f * kLaneWidth;
    float lowest = drive.position().y;
    ASSERT_TRUE(drive.driver.drive({.path = {at, {lane, 0, at.z + 30}, {lane, 0, world::kRiver.max.y - 20}},
                                    .speed = 50,
                                    .watch = [&](Intent&) { lowest = std::min(lowest, drive.position().y); }}));
    EXPECT_GT(lowest, -0.3f) << "the car fell through the bridge";
}

TEST_F(River, ACarThatFliesOffTheRampIntoTheWaterIsPutBackOnTheBank) {
    using namespace river;
    drive.driver.getReady();
    const Vec3 start = drive.driver.axlePoint(0.5f);
    const float bankLane = kSouthBankRoad + 1.75f, turn = 12;
    Path path = PathPen(start, 0).straight(bankLane - turn - start.z).turn(-90, turn).path;
    path = straightOn(path, {kJumpX + 20, 0, bankLane});
    path = then(path, PathPen(path.back(), 270).turn(90, 20).straight(30));
    bool thrown = false;
    const auto untilInTheAir = [&](Intent& intent) { intent.finished = thrown = drive.position().y > 4; };
    (void)drive.driver.drive({.path = path, .speed = 40, .stopAtEnd = false, .watch = untilInTheAir});
    ASSERT_TRUE(thrown);
    drive.hands.press(Pedal::Brake);
    drive.hands.steer(0);
    const Vec3 bank{kBankRoadEnd - 20, 0.6f, kSouthBankRoad};
    float lowest = 0;
    ASSERT_TRUE(drive.hands.waitUntil(
        [&] {
            lowest = std::min(lowest, drive.position().y);
            return distance(drive.position(), bank) < 8;
        },
        10));
    EXPECT_LT(lowest, -1);  // it went down into the water first
    drive.hands.wait(3);
    EXPECT_LT(distance(drive.position(), bank), 8);
    EXPECT_GT(drive.position().y, -0.5f);
}

/// Free driving in the real world: out of the city by its lights, along the outer road, and into the plane.
class OutOfTown : public testing::Test {
protected:
    Drive drive{{.scene = scenes::kTestCity, .mode = PlayMode::FreeDrive}};  // on avenue A, going north

    /// Through the town along those carriageways, as the lights and the traffic allow, and on along the outer road
    /// beyond until x or z reaches `until`.
    void outOfTown(std::initializer_list<std::pair<const char*, const char*>> ways, Vec2 until) {
        ASSERT_EQ(outOfTownTowards(ways, until).outcome, LegReport::Arrived);
    }
    LegReport outOfTownTowards(std::initializer_list<std::pair<const char*, const char*>> ways, Vec2 until) {
        leaveTown(ways);
        const Vec3 at = drive.driver.axlePoint(0.5f);
        const Vec3 to{until.x == 0 ? at.x : until.x, 0, until.y == 0 ? at.z : until.y};
        return drive.driver.drive({.path = {at, to}, .speed = 60, .stopAtEnd = false, .timeLimit = 200});
    }
    void leaveTown(std::initializer_list<std::pair<const char*, const char*>> ways) {
        drive.driver.getReady();
        std::vector<const Carriageway*> route;
        for (const auto& [from, to] : ways) route.push_back(&testCityStreets().way(from, to));
        driveAlong(drive.play, drive.driver, route);
    }
    bool shown(std::string_view part) {
        return drive.play.game.scene().find("CanvasCar/Panel")->find(part)->activeInScene();
    }
    /// The wait panel's button, and a second for the next region to come.
    void press(std::string_view button) {
        EXPECT_TRUE(shown(button)) << button;
        drive.hands.tap(*drive.play.game.scene().find("CanvasCar/Panel")->find(button));
        drive.play.wait(1);
    }
    /// Halted at a boundary, before whose button the city has gone, or stays if it waits for the button; the button
    /// brings the region.
    void enterRegion(const LegReport& report, std::string_view button, std::string_view region, bool cityWaits) {
        ASSERT_EQ(report.outcome, LegReport::Halted) << "no boundary on the way";
        Scene& scene = drive.play.game.scene();
        drive.play.frame();
        EXPECT_EQ(bool(scene.find("CityOnOff(Clone)")), cityWaits);
        press(button);
        EXPECT_FALSE(scene.find("CityOnOff(Clone)"));
        EXPECT_TRUE(scene.find(region));
        EXPECT_EQ(drive.play.game.clock().timeScale, 1);
    }
    /// Backing through the boundary behind, where the city comes back in the region's place.
    void backIntoTown(float metres, std::string_view region) {
        const LegReport back =
            drive.driver.drive({.path = drive.driver.behind().straight(metres).path, .speed = 15, .backwards = true});
        ASSERT_EQ(back.outcome, LegReport::Halted) << "no boundary on the way back";
        press("CityOnBtn");
        Scene& scene = drive.play.game.scene();
        EXPECT_TRUE(scene.find("CityOnOff(Clone)"));
        EXPECT_FALSE(scene.find(region));
        EXPECT_TRUE(scene.root().find("CityOff")->activeSelf());
    }
};

TEST_F(OutOfTown, TheCarDrivesToTheAirportAndIntoThePlane) {
    outOfTown({{"A0", "A1"}, {"A1", "A2"}, {"A2", "W2"}, {"W2", "WestExit"}}, {-650, 0});
    rideThePlane(drive, *drive.play.game.scene().root().getAllBelow<Airplane>().front());
}

TEST_F(OutOfTown, TheCarDrivesToTheRiverAndCrossesOnTheFerry) {
    outOfTown({{"A0", "A1"}, {"A1", "A2"}, {"A2", "A3"}, {"A3", "A4"}, {"A4", "B4"}, {"B4", "NorthExit"}}, {0, 700});
    crossOnTheFerry(drive, *drive.play.game.scene().root().getAllBelow<BoatMove>().front());
}

/// Out of the west side, through the airport and the mountain's tunnel, where the city goes and the mountain comes; and
/// back.
TEST_F(OutOfTown, TheCarDrivesOnPastTheAirportIntoTheMountainAndBackAndTheCitySwapsAtItsBoundary) {
    const LegReport report =
        outOfTownTowards({{"A0", "A1"}, {"A1", "A2"}, {"A2", "W2"}, {"W2", "WestExit"}}, {world::kWorld.min.x - 50, 0});
    enterRegion(report, "SummerBtn", "SummerM(Clone)", false);
    // Out of the tunnel into the mountain, and back through it.
    ASSERT_TRUE(drive.driver.drive({.path = drive.driver.ahead().straight(40).path, .speed = 20}));
    backIntoTown(80, "SummerM(Clone)");
}

/// North out of town, over the bridge and into the course grounds' tunnel, where the city goes only at the button.
TEST_F(OutOfTown, TheCarDrivesOverTheBridgeIntoTheCourseGroundsAndTheCityGoesAtTheButton) {
    leaveTown({{"A0", "A1"}, {"A1", "A2"}, {"A2", "A3"}, {"A3", "A4"}, {"A4", "B4"}, {"B4", "NorthExit"}});
    // Over into the kerb lane of the road north, and on along it over the bridge.
    const Vec3 at = drive.driver.axlePoint(0.5f);
    const float lane = 1.5f * kLaneWidth;
    const Path north{at, {at.x, 0, at.z + 50}, {lane, 0, at.z + 110}, {lane, 0, world::kWorld.max.y + 50}};
    const LegReport report = drive.driver.drive({.path = north, .speed = 60, .stopAtEnd = false, .timeLimit = 200});
    enterRegion(report, "GinungOnBtn", "GinungMap(Clone)", true);
}

/// South out of town, over the level crossing when its barriers are up, and into the highway's tunnel; and back.
TEST_F(OutOfTown, TheCarDrivesOverTheLevelCrossingIntoTheHighwayAndBackAndTheCitySwapsAtItsBoundary) {
    leaveTown({{"A0", "A1"}, {"A1", "B1"}, {"B1", "B0"}, {"B0", "SouthExit"}});
    Scene& scene = drive.play.game.scene();
    const Vec3 at = drive.driver.axlePoint(0.5f);
    const float lane = -1.5f * kLaneWidth;
    const Path south{at, {at.x, 0, at.z - 50}, {lane, 0, at.z - 110}, {lane, 0, world::kWorld.min.y - 50}};
    const float stopLine = railway::kLine + railway::kFenceApart / 2 + 3;
    const TrainMove& trains = *scene.root().getBelow<TrainMove>();
    // Short of the crossing while its barriers are not wholly up.
    const auto byTheBarriers = [&](Intent& intent) {
        const bool closed = trains.turn == 1 || trains.anim->state() == "RailGateDown" || trains.anim->progress() < 1;
        if (closed && drive.position().z > stopLine)
            intent.stopAt = intent.along + (drive.position().z - stopLine) - drive.driver.noseAhead();
    };
    const LegReport report =
        drive.driver.drive({.path = south, .speed = 50, .stopAtEnd = false, .timeLimit = 300, .watch = byTheBarriers});
    enterRegion(report, "CityHighWayBtn", "CityHighWay(Clone)", false);
    backIntoTown(60, "CityHighWay(Clone)");
}

}  // namespace
}  // namespace kb
