/*
 * Drives the test city and checks what a player would meet there. The tours go through tour(),
 * which fills the store, loads the scene and leaves the judging to expectLawfulTour. The other
 * tests follow a path laid from the street plan with the traffic switched off, and then look at
 * the scene's name, the spoken phrases or the zone's chime. The half-hour tours are disabled by
 * default and take their seeds as test parameters.
 */
#include <set>

#include <fmt/core.h>

#include "city_watch.h"
#include "common/scene_names.h"
#include "common/start_position.h"
#include "common/tags.h"
#include "content/city/city_plan.h"
#include "content/roads/paving.h"
#include "drivescene/messages.h"
#include "engine/audio/speech.h"
#include "engine/physics/collision.h"
#include "engine/platform/locale.h"
#include "engine/scene/scene.h"
#include "judging/road/route_zones.h"
#include "support/drive_test.h"
#include "world/traffic/ai_car.h"

namespace kb {
namespace {

// start and first are chosen as a pair: Downtown goes with B1 to B2 and RingRoad with B0 to A0.
// The store is filled before the load, so that the scene opens with the mode and place already
// set.
void tour(std::uint64_t seed, int start, const Carriageway& first, float seconds) {
    Playtest play({.seed = seed}, 30);
    play.game.store().set(keys::kPlayMode, PlayMode::FreeDrive);
    play.game.store().set(keys::kStartPosition, start);
    play.load(scenes::kTestCity);
    expectLawfulTour(play, first, seconds, seed);
}

TEST(TestCity, TrafficAndSignalsBehaveDuringATour) {
    tour(1, StartPosition::Downtown, testCityStreets().way("B1", "B2"), 240);
}

TEST(TestCity, TrafficAndSignalsBehaveOnTheRingRoad) {
    tour(2, StartPosition::RingRoad, testCityStreets().way("B0", "A0"), 240);
}

TEST(TestCity, TheRoundaboutLeadsBackToTheCarPark) {
    Drive drive({.scene = scenes::kTestCity, .mode = PlayMode::FreeDriveFromParking, .framesPerSecond = 30});
    const Carriageway& in = testCityStreets().way("CarPark", "Roundabout");
    const Carriageway& out = in.opposite();
    Path path = in.to.pathBetween(in, 1, out, 1);
    path.insert(path.begin(), drive.position());
    // The driver stops 30 short of the road's end; the Up key, held down from there on, covers the
    // rest until the scene changes.
    path.push_back(out.at(out.length() - 30, out.laneOffset(1)).position);
    drive.play.game.scene().find("Traffic")->setActive(false);

    drive.driver.getReady();
    ASSERT_TRUE(drive.driver.drive({.path = path, .speed = 20}));
    drive.hands.press(Pedal::None);
    drive.play.game.input().keyDown(Key::Up);
    EXPECT_TRUE(drive.play.waitUntil([&] { return drive.play.game.scene().name() == scenes::kParking; }, 15))
        << drive.play.game.scene().name();
}

/// Free driving from one of the city's start positions, with the roads to itself.
struct FreeCityDrive : Drive {
    explicit FreeCityDrive(int start)
        : Drive({.scene = scenes::kTestCity,
                 .mode = PlayMode::FreeDrive,
                 .framesPerSecond = 30,
                 .prepare = [start](Store& store) { store.set(keys::kStartPosition, start); }}) {
        // The object can be found once the base has loaded the scene, so this waits for the
        // constructor's body.
        play.game.scene().find("Traffic")->setActive(false);
    }
};

TEST(TestCity, AFreeDriverIsWarnedOfTheUnderpassAhead) {
    FreeCityDrive drive(StartPosition::Downtown);
    const Carriageway& in = testCityStreets().way("B1", "B2");
    const Carriageway& out = testCityStreets().way("B2", "C2");
    Path path = in.to.pathBetween(in, 2, out, 2);
    path.insert(path.begin(), drive.position());
    // The path ends where the underpass begins, so the warning must have been spoken by then.
    path.push_back(out.at(out.own(*out.road.underpass).from, out.laneOffset(2)).position);

    drive.driver.getReady();
    ASSERT_TRUE(drive.driver.drive({.path = path, .speed = 30}));
    EXPECT_THAT(drive.play.game.speech().spoken(),
                testing::Contains(drive.play.game.locale().text(fmt::format("Nvoice{}", int{Phrase::Underpass}))));
}

TEST(TestCity, ASchoolZoneChimesWhileAFreeDriverGoesFasterThan30) {
    FreeCityDrive drive(StartPosition::SchoolZone);
    const Carriageway& way = testCityStreets().way("B3", "A3");
    const Stretch school = way.own(*way.road.schoolZone);
    const auto chiming = [&] {
        const std::vector<SafeZoneEnt*> zones = drive.play.game.scene().root().getAllBelow<SafeZoneEnt>();
        return std::ranges::any_of(zones, [](const SafeZoneEnt* zone) { return zone->SpeedDing->isPlaying(); });
    };

    drive.driver.getReady();
    const Path into = way.line({school.from - 20, school.from + 40}, way.laneOffset(way.lanes()));
    // The path ends 40 inside the zone and the car does not stop there, so the chime is checked
    // while it is still well above 30. Four seconds of braking must then silence it.
    ASSERT_TRUE(drive.driver.drive({.path = {drive.position(), into[0], into[1]}, .speed = 45, .stopAtEnd = false}));
    EXPECT_TRUE(chiming());
    drive.hands.press(Pedal::Brake);
    drive.hands.wait(4);
    drive.hands.press(Pedal::None);
    EXPECT_FALSE(chiming());
}

class LongTour : public testing::TestWithParam<int> {};

// Run it with --gtest_also_run_disabled_tests after changing the streets, the signals or the traffic.
TEST_P(LongTour, DISABLED_TrafficAndSignalsBehaveForHalfAnHour) {
    const int seed = GetParam();
    // Odd seeds take the ring road and even ones start downtown. Range(1, 6) leaves out its end,
    // so that is 1, 3 and 5 on the ring and 2 and 4 downtown.
    if (seed % 2) return tour(seed, StartPosition::RingRoad, testCityStreets().way("B0", "A0"), 1800);
    tour(seed, StartPosition::Downtown, testCityStreets().way("B1", "B2"), 1800);
}
INSTANTIATE_TEST_SUITE_P(TestCity, LongTour, testing::Range(1, 6));

}  // namespace
}  // namespace kb
