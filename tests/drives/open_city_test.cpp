/*
 * Starts drives in the open city by day and by night and hands them to a shared watcher that
 * judges the traffic during a tour. openCity() stores the play mode before it loads the scene, so
 * the scene comes up in that mode. Fixed seeds are passed to the games.
 */
#include "content/open_city/open_city.h"
#include "city_watch.h"
#include "common/scene_names.h"
#include "support/drive_test.h"

namespace kb {
namespace {

using open_city::openCityStreets;

Playtest& openCity(Playtest& play, std::string_view scene) {
    play.game.store().set(keys::kPlayMode, PlayMode::OpenCity);
    play.load(scene);
    return play;
}

TEST(OpenCity, ADriveBeginsInTheKerbLaneOfTheAvenueUpFromTheHarbour) {
    Playtest play({.seed = 3}, 30);
    openCity(play, scenes::kOpenCityDay).frame();
    const Vec3 car = TestDriver(play).car().object().position();
    // Height is multiplied by zero, so the car is compared with the start on the ground plane.
    EXPECT_LT(distance(car * Vec3(1, 0, 1), open_city::start().position), 1);
    EXPECT_THAT(play.game.misses().entries(), testing::IsEmpty());
}

TEST(OpenCity, TrafficAndSignalsBehaveDuringATourByDay) {
    Playtest play({.seed = 1}, 30);
    expectLawfulTour(openCity(play, scenes::kOpenCityDay), openCityStreets().way("Q0", "Q1"), 240, 1);
}

/// Every car that the player can see drives with its headlamps on.
TEST(OpenCity, TrafficAndSignalsBehaveDuringATourByNight) {
    Playtest play({.seed = 2}, 30);
    expectLawfulTour(openCity(play, scenes::kOpenCityNight), openCityStreets().way("Q0", "Q1"), 120, 2);
    int seen = 0;
    for (AICAR* car : play.game.scene().find("Traffic")->getAllBelow<AICAR>()) {
        if (!car->object().activeInScene()) continue;
        ++seen;
        EXPECT_TRUE(car->object().find("Model/Model/HeadLight")->activeInScene());
        EXPECT_TRUE(car->object().find("HeadlampPool")->activeInScene());
    }
    // Without a car in view the loop above would check nothing and still pass.
    EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace kb
