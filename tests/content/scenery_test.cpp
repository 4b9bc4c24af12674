/*
 * Checks path geometry by lengths worked out by hand, and built scenery by rays cast straight
 * down. The scenery tests share one order: add the pieces, finish the scenery, run a frame, and
 * only then ask for heights. Wheels are answered by the ground layer, buildings by the scenery
 * layer.
 */
#include "content/roads/paving.h"
#include "content/scenery/buildings.h"
#include "engine/physics/physics_world.h"
#include "support/game_test.h"

namespace kb {
namespace {

class SceneryKit : public GameTest {
protected:
    /// The height of whatever on that layer is under the point; -1 if nothing is.
    float heightAt(Vec3 point, Layer::Index layer) {
        const auto hit = scene().system<PhysicsWorld>().raycast(point + kUp * 200.0f, -kUp, 300, layerMask(layer));
        return hit ? hit->point.y : -1;
    }
};

TEST(Paths, RoundingKeepsTheEndsAndTheRadiusOnBendsEitherWay) {
    const Path path = paths::rounded({kZero, {0, 0, 30}, {40, 0, 30}, {40, 0, 60}}, 10);
    // The corners' path is 30 + 40 + 30 = 100 m; each of its two bends swaps 2 * 10 m of straight
    // for a quarter circle of 5 * pi, about 15.7 m, which leaves about 91.4 m.
    EXPECT_NEAR(paths::lengthOf(path), 100 - 2 * (20 - 5 * kPi), 0.1f);
    EXPECT_TRUE(near(path.back(), {40, 0, 60}));
    EXPECT_TRUE(near(paths::poseAt(path, paths::lengthOf(path) / 2).position, {20, 0, 30}, 0.01f));

    const Path loop = paths::loop({{0, 0}, {30, 30}}, 10);
    EXPECT_TRUE(paths::isLoop(paths::offset(loop, 2)));
    EXPECT_NEAR(paths::lengthOf(loop) - paths::lengthOf(paths::offset(loop, 2)), 2 * kPi * 2, 0.1f);
}

TEST_F(SceneryKit, WheelsFindIslandsPavementsAndRampsAtTheHeightsThatAreDrawn) {
    Scenery scenery(scene().add("Scenery"));
    addGround(scenery, {{-200, -200}, {200, 200}}, Surface::Asphalt);
    addIsland(scenery, paths::loop({{10, 10}, {150, 40}}, 5));
    addPavement(scenery, paths::arc(kZero, 100, 180, 270), 4);
    addRamp(scenery, {{-20, 0, 0}, {-20, 10, 100}}, 6);
    scenery.finish();
    frames();

    // The spot at 10.5, 10.5 is inside the island's rectangle but outside its rounded corner, so
    // it is at road height; the ramp at z = 85 has risen 85 % of 10 m.
    for (const Vec3 spot : {kZero, Vec3(120, kKerbHeight, 25), Vec3(10.1f, kKerbHeight, 25), Vec3(10.5f, 0, 10.5f),
                            Vec3(-69, kKerbHeight, -69), Vec3(-72, 0, -72), Vec3(-22, 8.5f, 85)}) {
        EXPECT_NEAR(heightAt(spot, Layer::Ground), spot.y, 0.01f) << spot.x << ' ' << spot.z;
    }
}

TEST_F(SceneryKit, ABlockOfAnySizeKeepsItsBuildingsOffThePavement) {
    Scenery scenery(scene().add("Scenery"));
    std::vector<Rect> blocks;
    for (const District district : {District::Shopping, District::Business, District::Estate, District::Villas}) {
        for (const Vec2 size : {Vec2(110, 110), Vec2(35, 90), Vec2(90, 35), Vec2(12, 12)}) {
            const Vec2 corner(130.0f * blocks.size(), 0);
            fillBlock(scenery, blocks.emplace_back(Rect{corner, corner + size}), 0, district);
        }
    }
    scenery.finish();
    frames();

    for (const Rect& block : blocks) {
        for (const Pose& pose : paths::every(paths::loop(grown(block, 0.2f)), 1))
            ASSERT_LT(heightAt(pose.position, Layer::Scenery), 0) << pose.position.x << ' ' << pose.position.z;
    }
    // Without a building found here, blocks left empty would pass the loop above.
    EXPECT_GT(heightAt({108, 0, 3}, Layer::Scenery), 5);
}

}  // namespace
}  // namespace kb
