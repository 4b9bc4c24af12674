#include "common/scene_names.h"
#include "content/city/test_city.h"
#include "engine/physics/physics_world.h"
#include "support/drive_test.h"

namespace kb {
namespace {

std::optional<RayHit> cast(Playtest& play, Vec3 from, Vec3 direction, float length) {
    return play.game.scene().system<PhysicsWorld>().raycast(from, direction, length);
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

}  // namespace
}  // namespace kb
