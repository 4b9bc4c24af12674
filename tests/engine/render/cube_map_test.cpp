/*
 * Draws coloured walls into a cube texture and checks that a chrome square reflects the right one
 * as it turns. The camera does not draw the walls itself, so their colours can reach the picture
 * only through the cube set in the scene's shader globals.
 */
#include "engine/render/shader_globals.h"
#include "picture_test.h"

namespace kb {
namespace {

using CubeMapTest = PictureTest;

TEST_F(CubeMapTest, AMirrorReflectsTheCubeDrawnRoundAPointWhereTheSceneSetsOne) {
    // Walls on a layer of their own behind the camera, to its right and above it, each facing the origin.
    constexpr int kWalls = 5;
    const std::pair<Pose, Color> walls[] = {{{{0, 0, -3}, euler(0, 180, 0)}, kRed},
                                            {{{3, 0, 0}, euler(0, 90, 0)}, kGreen},
                                            {{{0, 3, 0}, euler(-90, 0, 0)}, kBlue}};
    for (const auto& [pose, color] : walls) {
        addSquare(pose.position, materials::unlit(color), 3).object().setLocalRotation(pose.rotation).setLayer(kWalls);
    }
    camera.layerMask = ~(1u << kWalls);
    MeshRenderer& mirror = addSquare({0, 0, 2}, materials::chrome(), 0.5f);
    // Facing the camera, the mirror shows the red wall behind it. A turn of 45 degrees swings the
    // reflection by 90, to the green wall on the right or the blue one above.
    const std::pair<Quat, Vec3> sights[] = {
        {kNoRotation, {1, 0, 0}}, {euler(0, -45, 0), {0, 1, 0}}, {euler(45, 0, 0), {0, 0, 1}}};

    // The wanted channel must beat the other two together, so a grey or white sky does not pass:
    // (0.6, 0.6, 0.6) fails, as 0.6 is less than 1.2.
    const auto reflected = [&](const Vec3& channels) {
        const Vec3 colour = seen();
        return dot(colour, channels) > 0.3f && dot(colour, channels) > dot(colour, kOne - channels);
    };
    EXPECT_FALSE(reflected(sights[0].second));  // the sky, until a cube is set

    const auto cube = CubeTexture::ofScene({.side = 32, .layerMask = 1u << kWalls});
    shaderGlobalsOf(scene()).setTexture(ShaderGlobals::kCubeMap, cube);
    shaderGlobalsOf(scene()).setTexture(ShaderGlobals::kCubeMapBlur, CubeTexture::blurredCopy(cube, 30, 8));
    for (const auto& [turn, channels] : sights) {
        mirror.object().setLocalRotation(turn);
        EXPECT_TRUE(reflected(channels)) << channels.x << channels.y << channels.z;
    }
}

}  // namespace
}  // namespace kb
