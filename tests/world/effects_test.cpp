#include "world/props/world_effects.h"

#include "engine/geometry/mesh_builder.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"
#include "world/destroy_timer_script.h"

namespace kb {
namespace {

using Effects = GameTest;

TEST_F(Effects, SurfRunsUpTheBeachShowingAndFadesAsItRecedes) {
    const MaterialPtr shared = materials::blended(rgb(0xffffff, 0.8f));
    shared->textureScale = {4, 1};
    Object& strip = scene().add("Surf");
    MeshRenderer& renderer = strip.add<MeshRenderer>(MeshBuilder().floor(kZero, {10, 4}).build(), shared);
    auto& waves = strip.add<WaveAnimation>();
    waves.index = 0;
    waves.fadeSpeed = 4;
    waves.baseRotation = 90;
    frames();
    const Material& own = *renderer.materials[0];
    ASSERT_NE(&own, shared.get());  // the strip has a material of its own

    // Over two cycles of 4 s each, the foam's slide, its visibility and its width follow the wave.
    float lowest = 1, highest = -1, lastSlide = own.textureOffset.y;
    bool shownAdvancing = false, fadedReceding = false;
    for (int frame = 0; frame < 480; ++frame) {
        frames();
        const float slide = own.textureOffset.y;
        lowest = std::min(lowest, slide), highest = std::max(highest, slide);
        if (slide > lastSlide && own.mainColor.a > 0.7f) shownAdvancing = true;
        if (slide < lastSlide && own.mainColor.a < 0.1f) fadedReceding = true;
        lastSlide = slide;
        EXPECT_EQ(own.textureScale.x, 4);
        EXPECT_GE(own.textureScale.y, 0.4f);
        EXPECT_LE(own.textureScale.y, 1);
    }
    EXPECT_TRUE(shownAdvancing);
    EXPECT_TRUE(fadedReceding);
    EXPECT_GE(lowest, 2 * -0.1f);
    EXPECT_LE(highest, 2 * 0.4f);
    EXPECT_GT(highest - lowest, 0.3f);
    EXPECT_EQ(own.maskOffset.y, own.textureOffset.y / 4);

    // The ripples drift by their scroll, ten metres to a repeat, the water's x across them.
    const Vec3 point = Vec3(own.patternMatrix * Vec4(20, 0, 0, 1));
    EXPECT_NEAR(point.x, 2 + 0.1f * game.clock().time(), 0.02f);
    EXPECT_EQ(shared->mainColor.a, 0.8f);  // others of the same material are left alone
}

TEST_F(Effects, AMarkerRisesSixtyMetresAndFallsBackEvenWhenAStrideLandsOnItsTop) {
    // At 60 frames a second each stride is 2 m, so that the thirtieth ends exactly at the top.
    Object& marker = scene().add("Marker", {0, 10, 0});
    auto& bob = marker.add<PointAni>();
    float lowest = 1000, highest = 0;
    for (int frame = 0; frame < 130; ++frame) {
        frames();
        lowest = std::min(lowest, marker.position().y);
        highest = std::max(highest, marker.position().y);
    }
    EXPECT_FLOAT_EQ(highest, 70);
    EXPECT_FLOAT_EQ(lowest, 10);
    EXPECT_EQ(bob.Waynum, 1);  // up, down, up, down, and rising again
    EXPECT_NEAR(marker.position().y, 30, 2.01f);
}

TEST_F(Effects, ASkidMarkPieceGoesAfterFourSeconds) {
    const Ref<Object> piece = scene().add("Mark");
    piece->add<DestroyTimerScript>();
    run(3.9f);
    EXPECT_TRUE(piece);
    run(0.2f);
    EXPECT_FALSE(piece);
}

}  // namespace
}  // namespace kb
