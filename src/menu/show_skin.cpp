/*
 * Lays out one toggle for each of a skin's styles in a grid that wraps at the window's width, with
 * a single flag behind them all.
 */
#include "menu/show_skin.h"

#include <cctype>

namespace kb {
namespace {

std::string capitals(std::string text) {
    // The cast to unsigned char matters because toupper is undefined for negative values other
    // than EOF.
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

void ShowSkin::onGui(Gui& gui) {
    constexpr float kColumnGap = 20, kRowGap = 15;  // pixels
    gui.setSkin(skin);
    const Vec2 screen = gui.screenSize();
    const GuiStyle& window = skin.style("window");
    gui.beginGroup(guiRect(30, 20, screen.x - 60, screen.y - 40), skin.name, window);
    int column = 0, row = 0;
    for (const GuiStyle& style : skin.styles) {
        const Rect area = guiRect((elemWidth + kColumnGap) * column + window.padding.left,
                                  (elemHeight + kRowGap) * row + window.padding.top, elemWidth, elemHeight);
        testBool = gui.toggle(area, testBool, {capitals(style.name), testIcon}, style);
        ++column;
        // Tests whether the next toggle would still fit. On a screen 800 wide, with elements of
        // 100 and no padding, the limit is 660: column 4 gives 600 and stays, column 5 gives 720
        // and wraps, so a row holds five.
        if ((elemWidth + kColumnGap) * (column + 1) > screen.x - elemWidth - 40 - window.padding.right) {
            column = 0;
            ++row;
        }
    }
    gui.endGroup();
}

}  // namespace kb
