// Gift boxes, found where the showroom's hints say, by driving into them.

#include "menu/gifts.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "content/open_city/open_city.h"
#include "content/open_city/open_city_plan.h"
#include "content/world/airport_layout.h"
#include "content/world/seaside_parts.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "harness/city_tour.h"
#include "harness/test_scenes.h"
#include "support/drive_test.h"

namespace kb {
namespace {

// Checks that gift boxes unlock cars by playing real drives and then looking at the store. In the
// box tests a Find names the car and the scene and mode to start, and a path leads over the spot
// where its box should lie. expectCollected completes that path and hands the run to
// expectGiftOnTheWay as a callback. The Camaro is earned by time alone, and the last test sends a
// traffic van through boxes and portals to show that neither reacts to it.
struct Find {
    int car;
    std::string_view scene;
    int mode;
};

/// Drives along the path, on which a box waits.
void expectCollected(Drive& drive, const Find& find, Path path) {
    // The path must hold at least one point, since its front is read next. It is taken by value,
    // so a caller can use the same path for a second run.
    drive.driver.getReady();
    // Joins the car to the path unless it already stands within 5 units of the first point. On the
    // pier the path begins near the far end, so the car's position goes in front; on the
    // roadster's street the car is set 0.7 above the first point, so nothing is added.
    if (distance(path.front(), drive.position()) > 5) path.insert(path.begin(), drive.position());
    // The driver's own result is dropped on purpose: here the gift decides, not whether the last
    // point was reached within the 240 seconds.
    expectGiftOnTheWay(drive.play, find.car,
                       [&] { (void)drive.driver.drive({.path = path, .speed = 25, .timeLimit = 240}); });
}

TEST(Gifts, TheLaFerrarisBoxWaitsInTheRaceTracksPitLane) {
    const Find find{Car::LaFerrari, scenes::kRaceTrack, PlayMode::RaceTrack};
    Drive drive({.scene = find.scene, .mode = find.mode, .framesPerSecond = 30});
    drive.play.wait(6);  // the count-down
    expectCollected(drive, find, {{-2.8f, 0, 85}, {6, 0, 100}, {16, 0, 112}, {17, 0, 125}, {17, 0, 300}});
}

TEST(Gifts, TheMclarensBoxWaitsAtTheEndOfTheOpenCitysPier) {
    const Find find{Car::Mclaren, scenes::kOpenCityDay, PlayMode::OpenCity};
    Drive drive({.scene = find.scene, .mode = find.mode, .framesPerSecond = 30});
    // With the traffic inactive, no other car can block the way or push this one off the path.
    drive.play.game.scene().find("Traffic")->setActive(false);
    // From the start of the drive out along the pier.
    const Carriageway& pier = open_city::openCityStreets().way(open_city::kRoundabout, open_city::kPier);
    const Pose on = pier.at(pier.open().from + 10, pier.laneOffset(1));
    // Set down 0.7 above the road rather than in it; the second's wait that follows lets the car
    // settle on its wheels before the drive begins.
    drive.car.object().setPose({on.position + kUp * 0.7f, on.rotation});
    drive.play.wait(1);
    expectCollected(drive, find,
                    {pier.at(pier.length() - 60, pier.laneOffset(1)).position, pier.at(pier.length() - 5, 0).position});
}

TEST(Gifts, TheRoadstersBoxWaitsOnTheStreetUnderTheHillOnlyByNight) {
    const Carriageway& street = open_city::openCityStreets().way("Q3", "R3");
    const Pose on = street.at(street.open().from + 5, street.laneOffset(1));
    // The end lies 20 units past the middle of the street: on a street 200 long, that would be at
    // 120.
    const Path path{on.position, street.at(street.length() / 2 + 20, street.laneOffset(1)).position};
    // The same street and path are driven in both scenes, so the time of day is the only
    // difference between a box and none.
    for (const std::string_view scene : {scenes::kOpenCityDay, scenes::kOpenCityNight}) {
        const Find find{Car::VenenoRoadster, scene, PlayMode::OpenCity};
        Drive drive({.scene = find.scene, .mode = find.mode, .framesPerSecond = 30});
        drive.play.game.scene().find("Traffic")->setActive(false);
        drive.car.object().setPose({on.position + kUp * 0.7f, on.rotation});
        drive.play.wait(1);
        if (scene == scenes::kOpenCityNight) {
            expectCollected(drive, find, path);
            continue;
        }
        drive.driver.getReady();
        // By day the arrival itself is checked. Without it, a car that got stuck halfway would
        // also leave the roadster locked, and the test would pass for the wrong reason.
        EXPECT_TRUE(drive.driver.drive({.path = path, .speed = 25, .timeLimit = 60}));
        EXPECT_FALSE(isUnlocked(drive.play.game.store(), Car::VenenoRoadster));
    }
}

/// In at the seaside's gate, then along the way to the park or to the promenade.
Path toSeaside(Drive& drive, std::string_view end, float along) {
    const StreetNetwork& streets = seaside::streets();
    const Carriageway& to = streets.way("SeasideCircle", end);
    return throughJunction(drive.position(), streets.way("SeasideGate", "SeasideCircle"), to, along);
}

TEST(Gifts, TheMotorbikesBoxWaitsInTheParkAndTheG70sOnTheBeach) {
    {
        // Each drive has its own block, so the first game is gone before the second one starts.
        const Find find{Car::Motorbike, kSeasideYard, PlayMode::FreeDrive};
        Drive drive({.scene = find.scene, .mode = find.mode, .framesPerSecond = 30});
        Path path = toSeaside(drive, "ParkGate", 30);
        path.push_back({seaside::kParkGate.x, 0, 620});
        expectCollected(drive, find, path);
    }
    {
        const Find find{Car::G70, kSeasideYard, PlayMode::FreeDrive};
        Drive drive({.scene = find.scene, .mode = find.mode, .framesPerSecond = 30});
        const Carriageway& promenade = seaside::streets().way("SeasideCircle", "Promenade");
        // Asks for the whole open stretch of the promenade, where the park needs only 30 units of
        // its street.
        Path path = toSeaside(drive, "Promenade", promenade.open().to - promenade.open().from);
        // Both added points build on the z where the street path ends. If that is 100, the car
        // turns off to 40 short of the waterline at z 100, then runs along the beach to z 180.
        const float z = path.back().z;
        path.insert(path.end(), {{seaside::kWaterline - 40, 0, z}, {seaside::kWaterline - 40, 0, z + 80}});
        expectCollected(drive, find, path);
    }
}

TEST(Gifts, TheAvensBoxWaitsInTheAirportsCarPark) {
    const Find find{Car::Aven, kAirportYard, PlayMode::Parking};
    Drive drive({.scene = find.scene, .mode = find.mode, .framesPerSecond = 30});
    // West along the road through the airport, then left through the car park's gate and down its middle lane.
    const Vec3 at = drive.position();
    expectCollected(drive, find,
                    {{at.x - 20, 0, at.z},
                     {airport::kCarParkX + 25, 0, at.z},
                     {airport::kCarParkX - 2, 0, -20},
                     {airport::kCarParkX - 2, 0, -180}});
}

TEST(Gifts, ThreeMinutesOfFreeDrivingEarnTheCamaro) {
    Drive drive({.scene = scenes::kTestCity, .mode = PlayMode::FreeDrive, .framesPerSecond = 30});
    // The two waits bracket the 180 second mark: after 179 seconds the car must still be locked,
    // after 181 it must be unlocked. The test touches no pedal in between.
    drive.play.wait(179);
    EXPECT_FALSE(isUnlocked(drive.play.game.store(), Car::Camaro));
    drive.play.wait(2);
    EXPECT_TRUE(isUnlocked(drive.play.game.store(), Car::Camaro));
}

/// A traffic van driven through each of them, which leaves the scene where it is.
void passTrafficThrough(Drive& drive, std::initializer_list<Vec3> places) {
    Object& van = drive.play.game.scene().add("Van").setLayer(Layer::AICar);
    van.tag = tags::kTraffic;
    // Kinematic, so the van stays exactly where each setPose puts it, and neither gravity nor a
    // collision moves it.
    van.add<RigidBody>().setKinematic(true);
    van.add<BoxCollider>(Vec3(1.8f, 1.5f, 4.4f));
    // Kept as a copy, so that the comparison below is with the scene as it was before the van
    // moved.
    const std::string scene = drive.play.game.scene().name();
    for (const Vec3 place : places) {
        // From 15 units before the place to 15 beyond it, in 61 poses with a frame played at each.
        // A step of 0.5 is far shorter than the van's 4.4, so neighbouring poses overlap and no
        // trigger on the way can be jumped over.
        for (float z = -15; z <= 15; z += 0.5f) {
            van.setPose({place + Vec3(0, 0.8f, z), kNoRotation});
            drive.play.frame();
        }
        EXPECT_EQ(drive.play.game.scene().name(), scene);
    }
}

TEST(Gifts, TrafficSetsOffNoBoxAndNoPortal) {
    {
        Drive drive({.scene = scenes::kRaceTrack, .mode = PlayMode::RaceTrack, .framesPerSecond = 30});
        passTrafficThrough(drive, {drive.play.game.scene().find("CarGift")->position()});
        // An unchanged scene says nothing about a box, so the store is checked here as well.
        EXPECT_FALSE(isUnlocked(drive.play.game.store(), Car::LaFerrari));
    }
    {
        Drive drive({.scene = scenes::kTestCity, .mode = PlayMode::FreeDrive, .framesPerSecond = 30});
        Scene& scene = drive.play.game.scene();
        passTrafficThrough(drive, {scene.find("ParkingEnter")->position(), scene.find("PlayEnter")->position()});
    }
    {
        Drive drive({.scene = scenes::kParking, .mode = PlayMode::Parking, .framesPerSecond = 30});
        passTrafficThrough(drive, {drive.play.game.scene().find("ParkingExit")->position()});
    }
}

}  // namespace
}  // namespace kb
