#include "content/regions/regions.h"

#include "common/layers.h"
#include "content/regions/country_road.h"
#include "content/scenery/paths.h"
#include "engine/physics/physics_world.h"
#include "support/game_test.h"

namespace kb {
namespace {

/// A road of a region: its middle line, and how far its lanes reach to each side of it.
struct RegionRoad {
    std::string_view region;
    Path (*middle)();
    float left, right;
    float openLeft = 0;  ///< Metres at each end over which the left is open: the highway's median is paint there.
};

Path mountain() {
    return regions::mountainRoad();
}
/// Both ways of the highway, as one line down the middle of its four lanes.
Path highway() {
    return paths::offset(regions::highwayLanes(), regions::kMedian + regions::kHalfRoad / 2);
}
Path grounds() {
    return regions::groundsEntry();
}

class RegionRoads : public GameTest, public testing::WithParamInterface<RegionRoad> {
protected:
    RegionRoads() {
        game.physics() = gamePhysics();
        regions::addTemplates(game);
        scene().instantiate(GetParam().region);
        frames(2);
    }
    std::optional<RayHit> cast(Vec3 from, Vec3 to, Layer::Index layer) {
        return scene().system<PhysicsWorld>().raycast(from, to - from, distance(from, to), layerMask(layer));
    }
};

// Wheels find the road under every lane, and whatever leaves the lanes meets a wall before it meets the edge.
TEST_P(RegionRoads, AreWholeUnderTheLanesAndWalledBesideThem) {
    const RegionRoad& road = GetParam();
    const Path middle = road.middle();
    const float length = paths::lengthOf(middle);
    for (float along = 5; along < length - 5; along += 4) {
        const Pose pose = paths::poseAt(middle, along);
        const auto across = [&](float right, float up) { return pose.position + pose.rotation * Vec3(right, up, 0); };
        for (const float right : {-road.left + 0.5f, -road.left / 2, 0.0f, road.right / 2, road.right - 0.5f}) {
            const std::optional<RayHit> ground = cast(across(right, 3), across(right, -3), Layer::Ground);
            ASSERT_TRUE(ground) << along << " m along, " << right << " m across";
            EXPECT_NEAR(ground->point.y, pose.position.y, 0.3f) << along;
        }
        if (along > road.openLeft && along < length - road.openLeft) {
            EXPECT_TRUE(cast(across(0, 0.5f), across(-road.left - 3, 0.5f), Layer::Scenery))
                << along << " m along, left";
        }
        EXPECT_TRUE(cast(across(0, 0.5f), across(road.right + 3, 0.5f), Layer::Scenery)) << along << " m along, right";
    }
}

// Beside the road where it comes through the world's edge, the gap in the edge is closed.
TEST_P(RegionRoads, CanBeEnteredOnlyByTheRoad) {
    const Pose start = paths::poseAt(GetParam().middle(), 0);
    for (const float right : {-18.0f, -13.0f, 13.0f, 18.0f}) {
        const Vec3 meadow = start.position + start.rotation * Vec3(right, 0.5f, -6);
        EXPECT_TRUE(cast(meadow, meadow + start.rotation * kForward * 20.0f, Layer::Scenery)) << right;
    }
}

constexpr float kBoth = regions::kRailOffset;
constexpr float kHighwayHalf = regions::kHalfRoad / 2 + regions::kMedian;
INSTANTIATE_TEST_SUITE_P(Each, RegionRoads,
                         testing::Values(RegionRoad{regions::kSummer, mountain, kBoth, kBoth},
                                         RegionRoad{regions::kWinter, mountain, kBoth, kBoth},
                                         RegionRoad{regions::kHighway, highway, kHighwayHalf, kHighwayHalf + 1.4f, 32},
                                         RegionRoad{regions::kGrounds, grounds, kBoth, kBoth}),
                         [](const auto& info) { return std::string(info.param.region); });

using RegionLookout = GameTest;

TEST_F(RegionLookout, IsFirmAllOverItsTurningPlace) {
    game.physics() = gamePhysics();
    regions::addTemplates(game);
    scene().instantiate(regions::kSummer);
    frames(2);
    const Path& road = regions::mountainRoad();
    const Pose end = paths::poseAt(road, paths::lengthOf(road));
    const Vec3 centre = end.position + end.rotation * Vec3(0, 0, regions::kLookoutRadius - 2);
    for (int bearing = 0; bearing < 360; bearing += 15) {
        for (const float out : {0.0f, 8.0f, regions::kLookoutRadius - 3}) {
            const Vec3 above = centre + euler(0, bearing, 0) * Vec3(0, 3, out);
            EXPECT_TRUE(scene().system<PhysicsWorld>().raycast(above, -kUp, 6, layerMask(Layer::Ground)))
                << bearing << "°, " << out << " m out";
        }
    }
}

}  // namespace
}  // namespace kb
