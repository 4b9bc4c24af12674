#include <fmt/core.h>

#include "engine/input/input.h"
#include "menu/show_skin.h"
#include "support/game_test.h"

namespace kb {
namespace {

class ShowSkinTest : public GameTest {
protected:
    /// A tap on that point of the screen, in GUI coordinates; whether it flipped the preview's one value.
    bool flips(Vec2 point) {
        const bool before = preview.testBool;
        const Vec2 pixel{point.x, static_cast<float>(game.screenSize().y) - point.y};
        game.input().fingerDown(0, pixel);
        frames();
        game.input().fingerUp(0, pixel);
        frames();
        return preview.testBool != before;
    }
    /// The middle of a toggle of the default size, in a window with the default skin's padding.
    static Vec2 toggleAt(int column, int row) { return {30 + 24 + 120 * column + 50, 20 + 64 + 45 * row + 15}; }

    ShowSkin& preview = scene().add("Preview").add<ShowSkin>();
};

TEST_F(ShowSkinTest, LaysOneToggleInEachStyleOutInRowsThatTheScreenWidthBreaks) {
    GuiStyle style = preview.skin.style("button");
    std::erase_if(preview.skin.styles, [](const GuiStyle& kept) { return kept.name != "window"; });
    for (int i = 1; i < 14; ++i) {
        style.name = fmt::format("style{}", i);
        preview.skin.styles.push_back(style);
    }
    // A row ends once the next column's right edge would pass the screen's width less 164 pixels.
    const std::pair<int, int> rowLengths[] = {{800, 5}, {1000, 6}, {1280, 9}, {1920, 14}};
    for (const auto& [width, perRow] : rowLengths) {
        game.setScreenSize({width, 600});
        for (int i = 0; i < 14; ++i) EXPECT_TRUE(flips(toggleAt(i % perRow, i / perRow))) << width << " " << i;
        if (perRow < 14) {
            EXPECT_FALSE(flips(toggleAt(perRow, 0))) << width;
        }
        EXPECT_FALSE(flips(toggleAt(0, (13 / perRow) + 1))) << width;
    }
}

}  // namespace
}  // namespace kb
