#include <fmt/core.h>
#include "common/scene_names.h"

#include "content/city/test_city.h"
#include "content/world/airport_layout.h"
#include "content/world/world_map.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "support/drive_test.h"

namespace kb {
namespace {

std::optional<RayHit> cast(Playtest& play, Vec3 from, Vec3 direction, float length) {
    return play.game.scene().system<PhysicsWorld>().raycast(from, direction, length);
}

void loadFreeWorld(Playtest& play) {
    play.game.store().set(keys::kPlayMode, PlayMode::FreeDrive);
    play.load(scenes::kTestCity);
    play.wait(0.5f);
}

/// Level ground at the end of the west road out of town, and at the start of the road beyond it; or a wall.
TEST(FreeWorld, TheRoadsOutOfTownGoOnInFreeDrivingAndEndAtAWallInTheRoadTest) {
    const Carriageway& west = testCityStreets().way("W2", "WestExit");
    const Vec3 beyond = west.at(west.length() + 10, west.laneOffset(1)).position;
    for (const int mode : {PlayMode::FreeDrive, PlayMode::RoadTest}) {
        Playtest play({}, 30);
        play.game.store().set(keys::kPlayMode, mode);
        play.load(scenes::kTestCity);
        play.wait(0.5f);
        SCOPED_TRACE(mode);
        const bool free = mode == PlayMode::FreeDrive;
        EXPECT_EQ(bool(play.game.scene().find("CityOnOff(Clone)/TestCity")), free);
        const std::optional<RayHit> ground = cast(play, beyond + kUp * 3.0f, -kUp, 10);
        ASSERT_TRUE(ground);
        EXPECT_NEAR(ground->point.y, 0, 0.1f);
        const std::optional<RayHit> along =
            cast(play, beyond - west.at(0).rotation * kForward * 30.0f + kUp, west.at(0).rotation * kForward, 40);
        EXPECT_EQ(bool(along), !free);
        EXPECT_THAT(play.game.misses().entries(), testing::IsEmpty());
    }
}

/// Drives the path, which a portal ends by taking the player to another scene.
void driveThrough(Drive& drive, Path path, std::string_view scene, bool backwards = false) {
    drive.driver.getReady();
    path.insert(path.begin(), drive.position());
    try {
        (void)drive.driver.drive({.path = path, .speed = 15, .backwards = backwards, .timeLimit = 60});
        ADD_FAILURE() << "no portal on the way to " << scene;
    } catch (const Miss&) {
        // The driver's car went with the scene that the portal left.
    }
    EXPECT_TRUE(drive.play.waitUntil([&] { return drive.play.game.scene().name() == scene; }, 10));
}

TEST(FreeWorld, TheCarParksWayOutLeadsIntoTownAndTheRoundaboutToThePlayground) {
    Drive parking({.scene = scenes::kParking, .mode = PlayMode::Parking, .framesPerSecond = 30});
    parking.play.wait(1);
    driveThrough(parking, {{2.8f, 0, -60}}, scenes::kTestCity, true);
    EXPECT_EQ(parking.play.game.store().get(keys::kPlayMode), PlayMode::FreeDrive);

    Drive city({.scene = scenes::kTestCity, .mode = PlayMode::FreeDriveFromParking, .framesPerSecond = 30});
    city.play.game.scene().find("Traffic")->setActive(false);
    const Carriageway& in = testCityStreets().way("CarPark", "Roundabout");
    const Carriageway& out = testCityStreets().way("Roundabout", "Playground");
    Path path = in.to.pathBetween(in, 1, out, 1);
    path.push_back(out.at(out.length(), out.laneOffset(1)).position);
    driveThrough(city, path, scenes::kPlayground);
}

}  // namespace
}  // namespace kb

namespace kb {
namespace {

/// Ground under the roads through the railway and into the services, and no seam where they take up the outer roads.
TEST(FreeWorld, TheRoadsThroughTheRailwayAndIntoTheServicesRunOnWithoutAGap) {
    Playtest play({}, 30);
    loadFreeWorld(play);
    for (const Vec2 at : {Vec2(-5, -690), Vec2(-5, -701), Vec2(-5, -810), Vec2(5, -919), Vec2(5, -930), Vec2(690, -373),
                          Vec2(701, -373), Vec2(760, -373), Vec2(800, -300)}) {
        const std::optional<RayHit> ground = cast(play, {at.x, 3, at.y}, -kUp, 10);
        ASSERT_TRUE(ground) << at.x << ", " << at.y;
        EXPECT_NEAR(ground->point.y, 0.09f, 0.1f) << at.x << ", " << at.y;
    }
    EXPECT_TRUE(play.game.scene().find("CityOff/Railway/TrainCollider"));
    EXPECT_TRUE(play.game.scene().find("CityOff/Services/GarageOnOff"));
    EXPECT_THAT(play.game.misses().entries(), testing::IsEmpty());
}

}  // namespace
}  // namespace kb

namespace kb {
namespace {

/// Each road out to a region passes its boundary inside a tunnel whose walls leave no way round the trigger, and whose
/// portal closes the world's edge beside the road.
TEST(FreeWorld, TheRoadsOutToTheRegionsCrossTheirBoundariesInsideATunnelThatNoCarGoesRound) {
    Playtest play({}, 30);
    loadFreeWorld(play);
    const std::pair<std::string_view, world::Approach> boundaries[] = {{"CrossOnOff2", world::kMountainApproach},
                                                                       {"CrossOnOff_CityWay", world::kHighwayApproach},
                                                                       {"GinungMapOnOff", world::kGroundsApproach}};
    for (const auto& [name, approach] : boundaries) {
        SCOPED_TRACE(name);
        const Object& boundary = *play.game.scene().find(fmt::format("Boundaries/{}", name));
        const Vec3 at = boundary.position() + kUp, out = boundary.forward(), right = boundary.right();
        const std::optional<RayHit> roof = cast(play, at, kUp, 20);
        ASSERT_TRUE(roof) << "the boundary is not under a roof";
        EXPECT_LT(roof->point.y, world::kTunnelHeight + 0.5f);
        const float reach = boundary.get<BoxCollider>()->size().x / 2;
        for (const Vec3 side : {right, -right}) {
            const std::optional<RayHit> wall = cast(play, at, side, 30);
            ASSERT_TRUE(wall) << "no wall beside the road";
            EXPECT_LT(wall->distance, reach + 1.5f) << "room to drive round the boundary";
        }
        // Beside the tunnel, the way along the road to the world's edge is closed short of it.
        const Vec3 portal = boundary.position() + kUp - out * (world::kTunnelLength - 30 + 20);
        for (const Vec3 side : {right, -right}) {
            const std::optional<RayHit> face = cast(play, portal + side * (world::kTunnelHalfWidth + 4), out, 80);
            ASSERT_TRUE(face) << "open beside the tunnel";
            EXPECT_LT(face->distance, 25);
        }
    }
    EXPECT_THAT(play.game.misses().entries(), testing::IsEmpty());
}

}  // namespace
}  // namespace kb

namespace kb {
namespace {

/// The airport's road, buildings and trees stand while its zone still sleeps, so that they are seen from the road as
/// it leaves town and do not spring up as the car reaches the airport.
TEST(FreeWorld, TheAirportStandsInSightBeforeTheCarReachesItsZone) {
    Playtest play({}, 30);
    loadFreeWorld(play);
    ASSERT_FALSE(play.game.scene().find("CityOff")->find("Airport")->activeSelf());
    // Drawn, and taller than the trains' guideway that stands by the road in: the tower, the terminal, the hangars.
    float tallest = 0;
    for (const MeshRenderer* look : play.game.scene().root().getAllBelow<MeshRenderer>()) {
        if (!look->object().activeInScene()) continue;
        const Bounds box = look->bounds();
        if (!world::kAirport.contains({box.center().x, box.center().z})) continue;
        tallest = std::max(tallest, box.max.y);
    }
    EXPECT_GT(tallest, 20) << "none of the airport's buildings is drawn";
}

}  // namespace
}  // namespace kb
