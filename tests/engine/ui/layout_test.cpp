/*
 * Checks where rectangles land, how text is broken into lines and which texts count as shown.
 * Expected numbers are pixels on the 1280 by 720 test screen, with y growing upwards, until a test
 * resizes it.
 */
#include "engine/platform/locale.h"
#include "ui_test.h"

namespace kb {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsFollowTheScreenEvenWhileHidden) {
    UiRect& panel = addRect(canvas, "Panel", inset(10));
    UiRect& corner = addRect(panel, "Corner", at(kTopRight, {-10, -10}, {100, 50}));
    EXPECT_EQ(corner.screenRect(), (Rect{{1160, 650}, {1260, 700}}));

    canvas.object().setActive(false);
    canvas.setMatch(1);
    game.setScreenSize({640, 480});
    frames();
    // The scale is 640 / 1280 = 0.5, so the right edge is 640 - 5 - 5 = 630. The match set before
    // the resize no longer counts; set again, it makes the canvas 720 units high.
    EXPECT_EQ(corner.screenRect(), (Rect{{580, 445}, {630, 470}}));
    canvas.setMatch(1);
    EXPECT_FLOAT_EQ(canvas.object().get<UiRect>()->size().y, 720);
}

TEST_F(LayoutTest, AnchoredAndLocalPositionsAreOnePlace) {
    UiRect& panel = addRect(canvas, "Panel", centred({200, 100}));
    UiRect& item = addRect(panel, "Item", at(kTopLeft, {0.1f, 0}, {20, 20}));
    // Compared exactly: worked out again from a local position near -100, 0.1 would lose digits.
    EXPECT_EQ(item.anchoredPosition().x, 0.1f);

    item.object().setLocalPosition({-90, 0, 0});
    panel.setSize({400, 100});
    // The panel's top left was at (-100, 50) from its middle, so (-90, 0) is (10, -50) from that
    // corner. Widening the panel keeps this offset and moves the item to 640 - 200 + 10 = 450.
    EXPECT_EQ(item.anchoredPosition(), Vec2(10, -50));
    EXPECT_TRUE(near(item.object().position(), {450, 360, 0}));

    item.object().setParent(&canvas.object());
    // A new parent leaves the item where it is on the screen; only the offset is now counted from
    // the canvas's top left, 360 - 720 = -360.
    EXPECT_EQ(item.anchoredPosition(), Vec2(450, -360));
    item.object().setLocalRotation(euler(0, 0, 90));
    EXPECT_TRUE(near({*item.localPoint({450, 370}), 0}, {10, 0, 0}, 1e-3f));
}

TEST_F(LayoutTest, TextWrapsBetweenWordsThenShrinksThenOverflows) {
    // A single word that is too wide can only shrink, a blank line counts as a line, an empty box
    // sets no limit, and a character cut off in the middle of its UTF-8 bytes must do no harm.
    const struct {
        const char* text;
        Vec2 box;
        int lines;
        bool shrunk;
        bool overflows;
    } cases[] = {
        {"Fasten your belt", {400, 30}, 1, false, false},      {"Fasten your belt", {130, 60}, 2, false, false},
        {"안전벨트를 착용하세요", {160, 60}, 2, false, false}, {"안전벨트를", {90, 60}, 1, true, false},
        {"Fasten your belt", {60, 20}, 3, true, true},         {"a\n\nb", {0, 0}, 3, false, false},
        {"cut \xec\x95", {400, 30}, 1, false, false},
    };
    for (const auto& [words, box, lines, shrunk, overflows] : cases) {
        Text& text = addText(canvas, "Text", centred(box), words);
        EXPECT_EQ(text.layout().lineCount, lines) << words;
        EXPECT_EQ(text.layout().size < text.style.size, shrunk) << words;
        EXPECT_EQ(text.overflows(), overflows) << words;
    }
}

TEST_F(LayoutTest, ShownTextsFollowTheLanguageAndLeaveOutWhatIsHidden) {
    addText(canvas, "Title", centred({300, 40}), term("proving.title"));
    addText(canvas, "Disabled", centred({300, 40}), "a").setEnabled(false);
    addText(canvas, "Faded", centred({300, 40}), "b").object().add<CanvasGroup>().alpha = 0;
    addText(canvas, "Away", centred({300, 40}, {2000, 0}), "c");
    EXPECT_EQ(shownTexts(scene()).at(0).text, "Proving ground");

    game.locale().setLanguage("Korean");
    const std::vector<ShownText> texts = shownTexts(scene());
    // Must stop the test on failure, since the next lines index the list.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].path, "Canvas/Title");
    EXPECT_EQ(texts[0].text, "주행 시험장");
}

}  // namespace
}  // namespace kb
