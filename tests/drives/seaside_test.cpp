// A drive to the seaside: into the park, where a day passes, and out to the beach.

#include "common/scene_names.h"
#include "content/city/city_plan.h"
#include "content/world/seaside_parts.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "harness/city_tour.h"
#include "support/drive_test.h"
#include "world/props/world_props.h"
#include "world/zones/day_night.h"

namespace kb {
namespace {

using seaside::streets;

class Seaside : public testing::Test {
protected:
    Drive drive{{.scene = kSeasideYard, .mode = PlayMode::FreeDrive, .framesPerSecond = 30}};
    Scene& scene = drive.play.game.scene();

    Object& site = *scene.find("CityOff/Seaside");

    bool active(std::string_view path) { return site.find(path)->activeInScene(); }
    float farClip() { return scene.find("CarSet/UpCamera")->get<Camera>()->farClip; }
    void go(Path path, float speed = 25) {
        const LegReport report = drive.driver.drive({.path = std::move(path), .speed = speed, .timeLimit = 200});
        ASSERT_TRUE(report) << "short by " << report.shortBy << " m, strayed " << report.mostOffset << " m, at "
                            << drive.position().x << ", " << drive.position().z;
    }
};

TEST_F(Seaside, TheParkHasItsOwnDayAndTheBeachItsNearSea) {
    EXPECT_FALSE(active("Park"));
    EXPECT_TRUE(active("citysun"));
    EXPECT_TRUE(active("sea"));
    EXPECT_FALSE(active("sea2"));
    drive.driver.getReady();

    // In at the seaside's gate, round the roundabout and up to the park.
    const Carriageway& park = streets().way("SeasideCircle", "ParkGate");
    go(throughJunction(drive.position(), streets().way("SeasideGate", "SeasideCircle"), park, 40), 30);
    EXPECT_TRUE(active("Park"));
    EXPECT_FALSE(active("DayNightSystem"));

    // Through the gate and a little way along the loop: the clock starts at eleven, the city's sun goes.
    const Vec3 gate(seaside::kParkGate.x, 0, seaside::kParkGate.y);
    const Object& leaf = *site.find("Park/Props/ParkGateDoors/LeafR");
    const float shut = leaf.position().x;
    float widest = 0;
    ASSERT_TRUE(drive.driver.drive(
        {.path = drive.driver.ahead().straight(gate.z + 25 - drive.position().z).turn(90, 10).straight(30).path,
         .speed = 25,
         .watch = [&](Intent&) { widest = std::max(widest, leaf.position().x - shut); }}));
    drive.play.wait(2.5f);
    ASSERT_TRUE(active("DayNightSystem"));
    EXPECT_GT(widest, 4);  // the gate slid open for the car
    EXPECT_EQ(site.find("Park/Props/ParkGateDoors/AutoDoor")->get<AutoDoor>()->DoorChk, 0);  // and shut behind it
    EXPECT_FALSE(active("citysun"));
    EXPECT_FALSE(active("SeaGlint"));
    EXPECT_EQ(farClip(), 500);
    const auto& clock = *scene.find<DayNightControllerPark>();
    const Light& sun = *clock.sunLight;
    const Vec3 noon = sun.object().forward();
    EXPECT_FALSE(active("NewCity/Track01"));
    EXPECT_FALSE(active("Park/Props/Puppy"));

    // Dusk falls while the car waits by the ponds: the sun has gone round and down, and the lamps are lit.
    drive.play.wait(std::max(0.0f, 72 - (clock.currentTime - 11) * 10));
    EXPECT_GE(clock.currentTime, 18);
    EXPECT_LT(sun.intensity, 0.5f);
    EXPECT_LT(dot(sun.object().forward(), noon), 0.8f);
    EXPECT_TRUE(active("NewCity/Track01"));
    EXPECT_TRUE(active("NewCity/Track02"));

    // Round the loop and out of the gate again: the city's sun and its shorter view are back, the lamps out.
    go(drive.driver.ahead()
           .straight(1185 - drive.position().x)
           .turn(-90, 30)
           .straight(125)
           .turn(-90, 30)
           .straight(340)
           .turn(-90, 30)
           .straight(125)
           .turn(-90, 30)
           .straight(107)
           .turn(90, 8)
           .straight(45)
           .path);
    EXPECT_TRUE(active("Park/Props/Puppy"));         // out by the bench on the far side
    EXPECT_TRUE(active("Park/Props/Horse_Island"));  // not the truck: the horse stays on its island
    EXPECT_FALSE(scene.find("CarSet/Car")->find("Horse_Truck")->activeSelf());
    EXPECT_TRUE(active("citysun"));
    EXPECT_FALSE(active("DayNightSystem"));
    EXPECT_FALSE(active("NewCity/Track01"));
    EXPECT_EQ(farClip(), 170);

    // Down to the promenade and onto the sand: the near sea with its surf in place of the open sea.
    const Carriageway& back = park.opposite();
    const Carriageway& promenade = streets().way("SeasideCircle", "Promenade");
    Path toBeach = throughJunction(drive.position(), back, promenade, promenade.open().to - promenade.open().from);
    toBeach.push_back({seaside::kWaterline - 40, 0, toBeach.back().z});
    go(toBeach);
    EXPECT_TRUE(active("sea2"));
    EXPECT_TRUE(active("BeachSet/Surf"));
    EXPECT_FALSE(active("sea"));
}

TEST_F(Seaside, ThePropsComeToLifeAsTheCarComesByAndTheSaplingsBendAndStandAgain) {
    EXPECT_FALSE(active("Park/Props/CCTV"));  // asleep while the car is away
    drive.driver.getReady();
    const Carriageway& lookout = streets().way("SeasideCircle", "Lookout");
    go(throughJunction(drive.position(), streets().way("SeasideGate", "SeasideCircle"), lookout, 20), 30);

    // The camera sign blinks, the bend sign's lamps take turns, the turbines turn and the arrows run.
    Object& props = *site.find("Park/Props");
    const Object& camera = *props.find("CCTV/Lamp");
    const Object& left = *props.find("CurveSign/Left");
    const Object& right = *props.find("CurveSign/Right");
    const Quat blades = props.find("Blades")->rotation();
    const auto material = [&](std::string_view name) -> const Material& {
        return *props.find(name)->get<MeshRenderer>()->materials[0];
    };
    const float arrows = material("WayArrows").textureOffset.x;
    const float sweep = material("SweepBoard").textureScale.x;
    float lowest = 1000, highest = 0;  // of the marker over the lookout
    int cameraChanges = 0, bendChanges = 0;
    for (bool lit = camera.activeSelf(), first = left.activeSelf(); drive.play.game.clock().time() < 60;) {
        drive.play.frame();
        EXPECT_NE(left.activeSelf(), right.activeSelf());
        cameraChanges += std::exchange(lit, camera.activeSelf()) != lit;
        lowest = std::min(lowest, props.find("PointMarker")->position().y);
        highest = std::max(highest, props.find("PointMarker")->position().y);
        bendChanges += std::exchange(first, left.activeSelf()) != first;
        if (cameraChanges >= 10 && bendChanges >= 2) break;
    }
    EXPECT_GE(cameraChanges, 10);
    EXPECT_GE(bendChanges, 2);
    EXPECT_LT(dot(props.find("Blades")->rotation(), blades), 0.999f);
    EXPECT_NE(material("WayArrows").textureOffset.x, arrows);
    EXPECT_NE(material("SweepBoard").textureScale.x, sweep);
    EXPECT_GT(highest - lowest, 50);

    // Through the saplings beside the lookout: they bow away from the car, and stand up again once it is past.
    std::vector<TreeBillboard*> saplings = props.getAllBelow<TreeBillboard>();
    ASSERT_EQ(saplings.size(), 6u);
    int mostBent = 0;
    const auto watchSaplings = [&](Intent&) {
        for (const TreeBillboard* sapling : saplings) mostBent = std::max(mostBent, sapling->hitCount);
    };
    ASSERT_TRUE(drive.driver.drive(
        {.path = drive.driver.ahead().straight(drive.position().z - 243).turn(-90, 10).straight(25).path,
         .speed = 12,
         .watch = watchSaplings}));
    EXPECT_GE(mostBent, 9);
    drive.play.wait(5);
    for (TreeBillboard* sapling : saplings) {
        EXPECT_EQ(sapling->hitCount, 0);
        EXPECT_GT(sapling->object().up().y, 0.999f);
    }
}

/// From the middle of town, lawfully out by its east side and along the road to the seaside, into the park and on to
/// the beach.
TEST(SeasideFromTown, TheRoadOutOfTownLeadsIntoTheParkAndOnToTheBeach) {
    Drive drive{
        {.scene = scenes::kTestCity, .mode = PlayMode::FreeDrive, .framesPerSecond = 30, .prepare = [](Store& store) {
             store.set(keys::kStartPosition, 1);
         }}};
    Object& site = *drive.play.game.scene().find("CityOff/Seaside");
    const auto active = [&](std::string_view path) { return site.find(path)->activeInScene(); };
    EXPECT_FALSE(active("Park"));
    drive.driver.getReady();
    const StreetNetwork& town = testCityStreets();
    driveAlong(drive.play, drive.driver,
               {&town.way("B1", "B2"), &town.way("B2", "C2"), &town.way("C2", "E2"), &town.way("E2", "E3"),
                &town.way("E3", "EastExit3")});

    const Carriageway& park = streets().way("SeasideCircle", "ParkGate");
    ASSERT_TRUE(drive.driver.drive(
        {.path = throughJunction(drive.driver.axlePoint(0.5f), streets().way("SeasideGate", "SeasideCircle"), park, 40),
         .speed = 30,
         .timeLimit = 200}));
    EXPECT_TRUE(active("Park"));
    ASSERT_TRUE(drive.driver.drive(
        {.path = drive.driver.ahead().straight(seaside::kParkGate.y + 12 - drive.position().z).path, .speed = 20}));
    EXPECT_TRUE(active("DayNightSystem"));
    EXPECT_FALSE(active("citysun"));

    // Back out, and down to the sand.
    ASSERT_TRUE(drive.driver.drive({.path = drive.driver.behind().straight(30).path, .speed = 8, .backwards = true}));
    EXPECT_TRUE(active("citysun"));
    const Carriageway& promenade = streets().way("SeasideCircle", "Promenade");
    Path toBeach = throughJunction(drive.driver.axlePoint(0.5f), park.opposite(), promenade,
                                   promenade.open().to - promenade.open().from);
    toBeach.push_back({seaside::kWaterline - 40, 0, toBeach.back().z});
    ASSERT_TRUE(drive.driver.drive({.path = toBeach, .speed = 25, .timeLimit = 200}));
    EXPECT_TRUE(active("sea2"));
    EXPECT_FALSE(active("sea"));
}

TEST(SeasideTruck, TheHorseLeavesItsIslandToRideOnTheTruckThatComesInAtTheParkGate) {
    Drive drive{{.car = Car::Truck, .scene = kSeasideYard, .mode = PlayMode::FreeDrive, .framesPerSecond = 30}};
    Object& site = *drive.play.game.scene().find("CityOff/Seaside");
    drive.driver.getReady();
    const Carriageway& park = streets().way("SeasideCircle", "ParkGate");
    ASSERT_TRUE(drive.driver.drive(
        {.path = throughJunction(drive.position(), streets().way("SeasideGate", "SeasideCircle"), park, 40),
         .speed = 25}));
    ASSERT_TRUE(drive.driver.drive(
        {.path = drive.driver.ahead().straight(seaside::kParkGate.y + 26 - drive.position().z).path}));
    EXPECT_FALSE(site.find("Park/Props/Horse_Island")->activeSelf());
    EXPECT_TRUE(drive.car.object().find("Horse_Truck")->activeInScene());
}

TEST_F(Seaside, APoliceCarAcrossTheLookoutThrowsTheCarThatDrivesIntoIt) {
    drive.driver.getReady();
    const Carriageway& lookout = streets().way("SeasideCircle", "Lookout");
    go(throughJunction(drive.position(), streets().way("SeasideGate", "SeasideCircle"), lookout, 20), 30);
    const float ground = drive.position().y;
    float highest = ground;
    const auto watchHeight = [&](Intent&) { highest = std::max(highest, drive.position().y); };
    (void)drive.driver.drive({.path = drive.driver.ahead().straight(drive.position().z - 215).path,
                              .speed = 15,
                              .timeLimit = 40,
                              .watch = watchHeight});
    EXPECT_GT(highest - ground, 3);
}

}  // namespace
}  // namespace kb
