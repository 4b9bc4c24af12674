/*
 * Draws triangles through a scene system that hands the same batches to the overlay each time it
 * is asked, then reads colours back from screenshots. The batches persist between frames, so a
 * later change to the texture they share shows without filling again.
 */
#include "engine/render/overlay.h"

#include "picture_test.h"

namespace kb {
namespace {

using OverlayTest = PictureTest;

struct Painter : SceneSystem {
    explicit Painter(Scene&) {}
    void drawOverlay(Overlay& overlay) override { overlay.batches = batches; }

    /// Covers the screen, but for the clip.
    void fill(Color color, const TexturePtr& texture, Rect clip) {
        Overlay::Batch& batch = batches.emplace_back(Overlay::Batch{.texture = texture, .clip = clip});
        // The corners land at (0, 0), (128, 0) and (0, 128), whose long side passes through (64,
        // 64), so one triangle covers the whole screen.
        for (Vec2 uv : {Vec2(0, 0), Vec2(2, 0), Vec2(0, 2)}) batch.corners.push_back({uv * 64.0f, uv, color});
    }

    std::vector<Overlay::Batch> batches;
};

TEST_F(OverlayTest, IsUprightClippedBlendedInOrderAndFollowsEdits) {
    const auto texture =
        std::make_shared<Texture>(Picture::generate(8, 8, [](Vec2 uv) { return uv.y > 0.5f ? kRed : kGreen; }));
    auto& painter = scene().system<Painter>();
    painter.fill(kWhite, texture, {{0, 0}, {64, 64}});
    painter.fill(kBlue.withAlpha(0.5f), nullptr, {{0, 0}, {32, 32}});

    EXPECT_TRUE(shows(kRed, {0.25f, 0.75f}));
    EXPECT_TRUE(shows(kGreen, {0.75f, 0.25f}));
    // Half blue over the green already there: 0.5 of each.
    EXPECT_TRUE(shows({0, 0.5f, 0.5f}, {0.25f, 0.25f}));

    texture->edit() = Picture(2, 2, kWhite);
    EXPECT_TRUE(shows(kWhite, {0.25f, 0.75f}));
}

}  // namespace
}  // namespace kb
