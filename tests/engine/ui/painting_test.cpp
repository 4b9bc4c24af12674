/*
 * Draws shapes and text and measures the result by summing the red of a screenshot, which gives an
 * area in pixels. A black ground lies behind everything, so only what a test adds can contribute.
 * Batches are counted on an overlay filled directly from the scene.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/text_picture.h"
#include "ui_test.h"

namespace kb {
namespace {

class PaintingTest : public UiTest {
protected:
    PaintingTest() { addShape(canvas, "Ground", {}, {kBlack}); }

    /// The sum of the red channel, in whole pixels.
    static float redArea(const Picture& picture) {
        // Red runs from 0 to 1, so a half covered or half transparent pixel counts as half.
        float area = 0;
        for (const Rgba8 pixel : picture.pixels) area += pixel.color().r;
        return area;
    }
};

TEST_F(PaintingTest, ShapesCoverTheAreaTheyShould) {
    // The disc has a radius of 100. Turned 60 degrees about the upright axis it keeps cos 60 =
    // half its width; edge on, the tolerance is zero too, so not one pixel may show. The ring is
    // the disc less one of radius 90, and rounding corners by 20 takes (4 - pi) * 400, about 343,
    // from the square.
    constexpr float kDisc = kPi * 100 * 100;
    const Shape disc = Shape{}.rounded();
    const struct {
        Shape shape;
        Vec3 turn;
        Fill fill;
        float amount;
        float area;
    } cases[] = {
        {disc, kZero, Fill::Upwards, 1, kDisc},
        {disc, {0, 0, 30}, Fill::Upwards, 0.5f, kDisc / 2},
        {disc, kZero, Fill::Clockwise, 0.7f, kDisc * 0.7f},
        {disc, {0, 60, 0}, Fill::Upwards, 1, kDisc / 2},
        {disc, {0, 90, 0}, Fill::Upwards, 1, 0},
        {{kClear, Shape::kRound, kWhite, 10}, kZero, Fill::Upwards, 1, kDisc - kPi * 90 * 90},
        {{kWhite.withAlpha(0.5f), 20}, {0, 0, 10}, Fill::Upwards, 1, (200 * 200 - (4 - kPi) * 20 * 20) / 2},
    };
    Image& image = addShape(canvas, "Shape", centred({200, 200}), {});
    for (const auto& [shape, turn, fill, amount, area] : cases) {
        image.shape = shape;
        image.fill = fill;
        image.fillAmount = amount;
        image.object().setLocalRotation(euler(turn));
        EXPECT_NEAR(redArea(game.screenshot()), area, area * 0.01f);
    }
}

TEST_F(PaintingTest, BatchingKeepsTheOrderOfWhatOverlaps) {
    const Sprite black = std::make_shared<Texture>(Picture(2, 2, kBlack));
    for (int i = 0; i < 10; ++i) {
        // Neighbours are 100 apart and 90 wide, so only a text and its own cover overlap.
        Text& text = addText(canvas, "Text", at(kBottomLeft, {i * 100, 0}, {90, 40}), "가나다");
        addImage(text, "Cover", {}, black);
    }
    Overlay overlay;
    scene().drawOverlay(overlay);
    // The ground, the ten texts together and the ten covers together. Drawn strictly in order,
    // texts and covers would alternate.
    EXPECT_EQ(overlay.batches.size(), 3u);
    EXPECT_EQ(redArea(game.screenshot()), 0);
}

TEST_F(PaintingTest, TextLooksTheSameOnTheScreenAndInAPictureHoweverManySizesWentBefore) {
    Text& text = addText(canvas, "Text", {}, "어린이 보호구역 School zone", {.shrinkTo = 1});
    // Draws at 38 sizes, from 250 down to 65, and leaves the size at 60 for the comparison below.
    for (text.style.size = 250; text.style.size > 60; text.style.size -= 5) {
        Overlay overlay;
        scene().drawOverlay(overlay);
    }
    Picture picture(1280, 720, kBlack);
    drawText(game.assets(), picture, text.text(), {{0, 0}, {1280, 720}}, text.style);
    // Keeps the ratio below from passing on two nearly empty pictures.
    EXPECT_GT(redArea(picture), 5000);
    EXPECT_NEAR(redArea(game.screenshot()) / redArea(picture), 1, 0.05f);
}

TEST_F(PaintingTest, TextMeshesFitTheirBoxFaceTheReaderAndShareAMaterial) {
    const MeshRenderer& sign = addTextMesh(scene().add("Sign"), "서울특별시", {.box = {1.2f, 0.4f}}).renderer();
    const MeshRenderer& plate = addTextMesh(scene().add("Plate"), "12가", {{.color = kBlack}}).renderer();
    EXPECT_NEAR(sign.bounds().size().x, 1.2f, 0.1f);
    // The texts differ in colour, so the colour cannot be kept in the material they share.
    EXPECT_EQ(sign.materials, plate.materials);

    Mesh mesh = *sign.mesh;
    // Normals worked out afresh from a copy's triangles show which way the faces are really wound.
    mesh.recomputeNormals();
    EXPECT_TRUE(near(mesh.vertices()[0].normal, -kForward));
}

}  // namespace
}  // namespace kb
