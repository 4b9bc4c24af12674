/*
 * Builds the styles of immediate-mode controls from the theme's shapes and colours, and finds them
 * by name. Panels and text get one look for every state through lookAlways, while buttons and
 * toggles get six, which control() derives from a resting shape and an on shape.
 */
#include "engine/ui/skin.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/miss.h"
#include "engine/ui/theme.h"

namespace kb {
namespace {

/// Each state of a control that lights up while pressed and, for a toggle, while on.
GuiStyle control(std::string name, const Shape& rest, const Shape& on, Color ink, Color inkOn) {
    // Both helpers take a copy, so the shapes passed in can be used again for the other states.
    const auto pressed = [](Shape shape) {
        shape.fill = lerp(shape.fill, kWhite, 0.18f);
        return shape;
    };
    const auto hovered = [](Shape shape) {
        shape.outline = theme::kAccent.withAlpha(0.7f);
        // A wider outline is kept: kSwitchedOn stays at 2, while a shape without one gets 1.5.
        shape.outlineWidth = std::max(shape.outlineWidth, 1.5f);
        return shape;
    };
    GuiStyle style{.name = std::move(name), .textSize = 15, .bold = true, .padding = {10, 10, 4, 4}};
    // The order must follow GuiState, because look() uses the state as an index.
    style.looks = {GuiLook{rest, ink}, {hovered(rest), ink}, {pressed(rest), ink},
                   GuiLook{on, inkOn}, {hovered(on), inkOn}, {pressed(on), inkOn}};
    return style;
}

GuiStyle text(std::string name, float size, bool bold, Color ink) {
    GuiStyle style{.name = std::move(name), .textSize = size, .bold = bold, .alignment = kMiddleLeft};
    // Without a background, whatever lies behind the text shows through.
    return style.lookAlways({std::nullopt, ink});
}

}  // namespace

GuiStyle& GuiStyle::lookAlways(const GuiLook& look) {
    looks.fill(look);
    return *this;
}

const GuiStyle& GuiSkin::style(std::string_view styleName) const {
    // The name must match exactly, and the first of any duplicates wins. The reference refers into
    // `styles`, so changing that vector can invalidate it.
    const auto found = std::ranges::find(styles, styleName, &GuiStyle::name);
    if (found == styles.end()) throw Miss(fmt::format("the skin \"{}\" has no style \"{}\"", name, styleName));
    return *found;
}

GuiSkin defaultSkin() {
    using namespace theme;
    constexpr Shape kSwitchedOn{rgb(0x4a3d18, 0.94f), 12, kAccent, 2};
    GuiSkin skin{"Kerbside"};
    skin.styles.push_back(
        GuiStyle{.name = "box", .textSize = 16, .padding = {12, 12, 10, 10}}.lookAlways({kPanel.rounded(12), kInk}));
    skin.styles.push_back(text("label", 16, false, kInk));
    skin.styles.push_back(text("caption", 13, false, kFaintInk));
    // The same shape and ink are given for on and off, so these look alike in both; the toggle
    // below differs.
    skin.styles.push_back(control("button", kButton, kButton, kInk, kInk));
    skin.styles.push_back(control("accent", kAccentButton, kAccentButton, kInkOnAccent, kInkOnAccent));
    skin.styles.push_back(control("toggle", kButton, kSwitchedOn, kFaintInk, kAccent));
    GuiStyle window{.name = "window", .textSize = 22, .bold = true, .alignment = kMiddleLeft};
    // In the order left, right, top, bottom, so 64 is the room for the title.
    window.padding = {24, 24, 64, 24};
    skin.styles.push_back(window.lookAlways({kPanel, kInk}));
    return skin;
}

}  // namespace kb
