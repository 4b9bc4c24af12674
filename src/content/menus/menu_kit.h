#pragma once

// The pieces that the menus share.

#include <functional>
#include <string_view>

#include "engine/animation/curve.h"
#include "engine/ui/widgets.h"
#include "menu/loading_screen.h"

namespace kb::menus {

inline constexpr float kMargin = 24;  ///< Units between the screen's edge and what stands along it.
inline constexpr Color kNight = rgb(0x0b1120);
inline constexpr Shape kSolidPanel{rgb(0x161e2d), 22, kWhite.withAlpha(0.14f), 1};

/// The picture assets/art/menu/<name>.svg.
Sprite art(UiParent anywhere, std::string_view name);

/// Left-aligned words that stand over the studio.
TextStyle overStudio(float size, bool bold = false, Color color = theme::kInk);
TextStyle leftAligned(TextStyle style);

/// The canvas "Canvas", fitted to the screen and with a click for its buttons.
Canvas& addMenuCanvas(Scene& scene);
/// The click of the menu canvas that the object is on.
AudioSource& clickOf(UiParent within);
/// For a control whose handler makes no sound of its own.
void clicks(Control& control);
/// Makes the button click and show or hide the object.
void switches(Control& button, Object& target, bool shown);

/// Keeps the object shown for as long as the condition holds.
void showWhile(Object& target, std::function<bool()> condition);

/// Darkens the studio along the top or the bottom of the screen, so that words stand out on it.
void addScrim(UiParent parent, bool atTop, float height);

/// A hidden veil over its parent whose opacity runs through the curve each time it is shown.
Image& addFade(UiParent parent, std::string_view name, Curve<float> opacity);

/// A panel over a backdrop, hidden at first.
struct Dialogue {
    Object& root;
    Image& panel;
};
Dialogue addDialogue(UiParent parent, std::string_view name, Vec2 size, Words title);

/// With its cover and bars, over all that its parent has so far.
LoadingScreen& addLoadingScreen(UiParent canvas);
/// A button at the top left, also pressed by Escape, that returns to the showroom. Add it after the other controls.
void addWayHome(UiParent canvas);

/// The object "Music", which plays whenever it is active.
Object& addMusic(Scene& scene);

/// The term of one of a vehicle's texts: "name", "line" or "hint".
Words vehicleText(int car, std::string_view which);

}  // namespace kb::menus
