// Out of town to each region and back, by touches alone.

#include "common/scene_names.h"
#include "content/course/layout.h"
#include "drives/region_drive.h"
#include "engine/scene/assets.h"
#include "menu/gifts.h"

namespace kb {
namespace {

using regions::groundsEntry;
using regions::highwayLanes;
using regions::mountainRoad;

TEST(Regions, TheMountainInSummerIsDrivenToTheTopAndBackAndTheCityComesBack) {
    RegionDrive yard(0);
    ASSERT_TRUE(yard.cityShown());
    // Halted, with the city gone, until the button is pressed.
    yard.arriveAt(mountainRoad(), 60, 40, "SummerBtn");
    EXPECT_TRUE(yard.shown("SummerBtn/WinterBtn"));
    EXPECT_TRUE(yard.shown("WaitText"));
    EXPECT_FALSE(yard.has("CityOnOff(Clone)"));
    const Vec3 waitedAt = yard.drive.position();
    yard.drive.play.wait(2);
    EXPECT_EQ(yard.drive.position(), waitedAt);

    yard.press("SummerBtn");
    EXPECT_FALSE(yard.halted());
    EXPECT_FALSE(yard.shown("menuback"));
    EXPECT_FALSE(yard.shown("SummerBtn"));
    ASSERT_TRUE(yard.has("SummerM(Clone)"));

    // Up to the lookout, round and down, out of the region by the boundary.
    const Path round = roundTheMountain();
    const float top = paths::lengthOf(inLane(mountainRoad()));
    yard.driveAlong(paths::slice(round, 0, top + 20), 45);
    EXPECT_GT(yard.drive.position().y, mountainRoad().back().y - 2);
    yard.driveToBoundary(onward(paths::slice(round, top + 20, paths::lengthOf(round)), 200), 45);
    yard.expectCityBack("CityOnBtn", "SummerM(Clone)");
}

TEST(Regions, TheHighwayTurnsRoundInItsLoopAndOnlyItsBoundaryAnswersTheWayBack) {
    RegionDrive yard(1);
    yard.arriveAt(highwayLanes(), 60, 60, "CityHighWayBtn");
    EXPECT_FALSE(yard.shown("SummerBtn"));
    yard.press("CityHighWayBtn");
    ASSERT_TRUE(yard.has("CityHighWay(Clone)"));

    // Down the southbound lanes, round the loop, and back up the other side past the boundary.
    const Path lanes = inLane(highwayLanes(), regions::kMedian + kKerbLane);
    const float length = paths::lengthOf(lanes);
    yard.driveAlong(paths::slice(lanes, 0, length / 2), 90);
    EXPECT_LT(yard.drive.position().z, -2800);
    yard.driveAlong(paths::slice(lanes, length / 2, length - 100), 90);
    yard.driveToBoundary(onward(paths::slice(lanes, length - 100, length), 200), 60);
    // The mountain's boundary shares this button, but did not show it: one city comes back, not two.
    yard.expectCityBack("CityOnBtn", "CityHighWay(Clone)");
}

TEST(Regions, TheGroundsWaitForTheButtonBeforeTheCityGoesAndAreDrivenRoundTheCourse) {
    RegionDrive yard(2);
    yard.arriveAt(groundsEntry(), 40, 40, "GinungOnBtn");
    EXPECT_TRUE(yard.cityShown());
    yard.press("GinungOnBtn");
    EXPECT_FALSE(yard.has("CityOnOff(Clone)"));
    ASSERT_TRUE(yard.has("GinungMap(Clone)"));

    // In at the gate, right onto the ring and all the way round it, and out again.
    Path ring = regions::groundsRing(-(course::kShoulder + course::kLaneWidth / 2));
    ring = paths::slice(ring, 16, paths::lengthOf(ring) - 16);
    const Path in = inLane(groundsEntry());
    yard.driveAlong(joined(joined(in, ring), inLane(paths::reversed(groundsEntry()))), 20);
    EXPECT_FALSE(yard.halted());
    yard.driveToBoundary(onward(inLane(paths::reversed(groundsEntry())), 100), 40);
    EXPECT_TRUE(yard.shown("CityOnBtn2"));
    yard.press("CityOnBtn2");
    EXPECT_TRUE(yard.cityShown());
    EXPECT_FALSE(yard.has("GinungMap(Clone)"));
}

TEST(Regions, TheWinterMountainComesByItsButtonAndMemoryStaysLevelOverTwentySwaps) {
    RegionDrive yard(0);
    Game& game = yard.drive.play.game;
    yard.drive.driver.getReady();
    const Path& road = mountainRoad();
    const Vec3 start = yard.drive.position();
    std::vector<std::pair<std::size_t, int>> used;  // assets held, and objects, after each return to town
    for (int swap = 0; swap < 10; ++swap) {
        yard.driveToBoundary(yard.outOfTown(road, 60), 40);
        yard.press(swap % 2 ? "SummerBtn" : "SummerBtn/WinterBtn");
        ASSERT_TRUE(yard.has(swap % 2 ? "SummerM(Clone)" : "WinterM(Clone)"));
        EXPECT_FALSE(yard.shown("menuback"));
        yard.drive.driver.stop();
        yard.backToBoundary({yard.drive.position(), start});
        yard.press("CityOnBtn");
        ASSERT_TRUE(yard.cityShown());
        yard.drive.driver.stop();
        used.emplace_back(game.assets().count(), yard.objects());
    }
    for (std::size_t swap = 2; swap < used.size(); ++swap) EXPECT_EQ(used[swap], used[1]) << "after swap " << 2 * swap;
}

/// Up the mountain and into the middle of the turning place at the top: in summer the Lykan's box, in the snow the
/// box of every gift but the roadster's.
TEST(Regions, TheMountainLookoutHoldsTheLykansBoxInSummerAndEveryGiftInWinter) {
    for (const std::string_view season : {"SummerBtn", "SummerBtn/WinterBtn"}) {
        SCOPED_TRACE(season);
        RegionDrive yard(0);
        yard.enter(mountainRoad(), season, 40);
        const Path up = inLane(mountainRoad());
        const Pose top = paths::poseAt(mountainRoad(), paths::lengthOf(mountainRoad()));
        Path path = paths::slice(up, 0, paths::lengthOf(up) - 10);
        path.push_back(top.position + top.rotation * Vec3(0, 0, regions::kLookoutRadius - 2));
        expectGiftOnTheWay(yard.drive.play, Car::Lykan, [&] { yard.driveAlong(path, 40); });
        const Store& store = yard.drive.play.game.store();
        const bool winter = season != "SummerBtn";
        for (const int car :
             {Car::LaFerrari, Car::Motorbike, Car::Aven, Car::Veneno, Car::G70, Car::Camaro, Car::Mclaren})
            EXPECT_EQ(isUnlocked(store, car), winter) << car;
        EXPECT_FALSE(isUnlocked(store, Car::VenenoRoadster));
    }
}

/// Down the highway and round its loop in the lane by the island.
TEST(Regions, TheVenenosGiftBoxWaitsInTheHighwaysLoop) {
    RegionDrive yard(1);
    yard.enter(highwayLanes(), "CityHighWayBtn", 60);
    const Path lanes = inLane(highwayLanes(), regions::kMedian + kLaneWidth / 2);
    expectGiftOnTheWay(yard.drive.play, Car::Veneno,
                       [&] { yard.driveAlong(paths::slice(lanes, 0, paths::lengthOf(lanes) / 2 + 30), 70); });
}

}  // namespace
}  // namespace kb
