#pragma once

// The pieces that the driving screen is made of, for scenes that add to it.

#include "drivescene/hud_parts.h"
#include "engine/ui/widgets.h"

namespace kb::hud {

inline constexpr float kLegendSize = 13;

/// In the order of art/hud/pictograms.svg.
enum class Pictogram {
    Belt,
    Key,
    ParkingBrake,
    LowBeam,
    HighBeam,
    Wipers,
    Hazard,
    Left,
    Right,
    Horn,
    Pause,
    View,
    Hide,
    Lock,
    Arrow,  ///< Points down.
};

/// Lit, it has the colour that it has on a real dashboard.
Sprite pictogram(UiParent anything, Pictogram which, bool lit = false);
/// One column of an atlas like the pictograms', which has each picture dark above and lit below.
Sprite lampPicture(UiParent anything, std::string_view atlas, int column, int columns, bool lit);
/// The picture art/hud/<name>.svg.
Sprite art(UiParent anything, std::string_view name);

/// Whether controls should tell their keys: only where there is no touch screen.
bool showsKeys(UiParent anything);

/// A button with a pictogram, and a key that presses it.
Button& addSwitch(UiParent parent, std::string_view name, const Place& place, Pictogram which, Key key);
Button& addSwitch(UiParent parent, std::string_view name, const Place& place, Sprite picture, Key key);
/// Where there is no touch screen, prints the control's key small in its corner.
void addKeyLegend(UiParent control, std::string label, Vec2 corner = kTopRight, float size = kLegendSize);

/// A text on a plate that comes and goes with its words.
Text& addPlatedText(UiParent parent, std::string_view name, const Place& place, const TextStyle& style);

/// The side of a control on which its hint arrow stands.
enum class Side { Above, Left, Right, Below };
/// Rings the control at that place and points at it. Where there is no touch screen it also shows the control's key.
void addPointer(UiParent hint, const Place& control, Side side, const std::string& key, Words caption = {});

/// The panel that halts a drive to report a fault or a result. It is hidden, and its buttons are not yet bound.
struct FaultPanel {
    Object& panel;
    Text& description;
    Text& amount;
    Button &driveOn, &retry, &home;
};
FaultPanel addFaultPanel(UiParent canvas, std::string_view name);

}  // namespace kb::hud
