#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/place.h"

namespace kb {

/// The states in which an immediate-mode control is drawn; a toggle that is on takes the last three.
enum class GuiState { Normal, Hover, Active, OnNormal, OnHover, OnActive };
inline constexpr int kGuiStateCount = 6;

/// How a control looks in one state.
struct GuiLook {
    std::optional<Shape> background;  ///< None leaves what lies behind to show.
    Color textColor = kWhite;
};

/// Pixels kept clear inside a rectangle.
struct Margins {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// The look of one kind of immediate-mode control.
struct GuiStyle {
    std::string name;
    std::array<GuiLook, kGuiStateCount> looks;  ///< By GuiState.
    float textSize = 18;                        ///< Pixels an em.
    bool bold = false;
    Vec2 alignment = kMiddle;  ///< Of the icon and text within the padding, from the bottom left.
    Margins padding;

    const GuiLook& look(GuiState state) const { return looks[static_cast<int>(state)]; }
    /// Gives every state the same look.
    GuiStyle& lookAlways(const GuiLook& look);
};

/// A named set of styles, in the order in which a preview shows them.
struct GuiSkin {
    std::string name;
    std::vector<GuiStyle> styles;

    /// Throws Miss if the skin has none of that name.
    const GuiStyle& style(std::string_view styleName) const;
};

/// The game's own look: translucent dark rounded panels, one accent colour. Its styles are "box", "label", "caption",
/// "button", "accent", "toggle" and "window"; a window's top padding holds its title.
GuiSkin defaultSkin();

}  // namespace kb
