#pragma once

// Where everything stands on the driving screen, which is at least 1280 by 720 units. The left thumb has the wheel and
// the signals, the right thumb the pedals and the gears; the middle is left to the road and the car.

#include "drivescene/hud_parts.h"
#include "engine/ui/place.h"

namespace kb::hud {

inline constexpr float kMargin = 16;
inline constexpr Vec2 kSwitchSize{68, 68};
inline constexpr Vec2 kMenuButtonSize{60, 60};

/// How the canvases stack.
enum SortOrder : int { kMirrorOrder, kControlOrder, kFaultPanelOrder, kFadeOrder };

// The left thumb

inline constexpr Vec2 kWheelCentre{165, 151};
inline const Place kWheel = around(kBottomLeft, kWheelCentre, {270, 270});
inline const Place kLeftSignal = at(kBottomLeft, {12, 290}, kSwitchSize);
inline const Place kRightSignal = at(kBottomLeft, {250, 290}, kSwitchSize);
inline const Place kHorn = at(kBottomLeft, {316, kMargin}, kSwitchSize);
inline const Place kHazard = at(kBottomLeft, {316, 92}, kSwitchSize);
/// Straight above the wheel, so that in the interior view its figures come down on the wheel's boss.
inline const Place kSpeedometer = around({0, kInteriorSpeedDrop}, kWheelCentre, {168, 168});

// The switches along the bottom: three to start with, then three for the dark and the rain.

inline Place dashboardSwitch(int index) {
    const float fromMiddle = static_cast<float>(index) - 2.5f;
    return at(kBottomMiddle, {fromMiddle * 76 + std::copysign(8.0f, fromMiddle), kMargin}, kSwitchSize);
}
inline const Place kBelt = dashboardSwitch(0);
inline const Place kKey = dashboardSwitch(1);
inline const Place kParkingBrake = dashboardSwitch(2);
inline const Place kLowBeam = dashboardSwitch(3);
inline const Place kHighBeam = dashboardSwitch(4);
inline const Place kWipers = dashboardSwitch(5);

// The right thumb

inline const Place kAccelerator = at(kBottomRight, {-20, 26}, {96, 200});
inline const Place kBrake = at(kBottomRight, {-132, 26}, {136, 150});
inline const Place kClutch = at(kBottomRight, {-282, 26}, {100, 150});
inline const Place kLever = at(kBottomRight, {-kMargin, 244}, {112, 248});
inline constexpr float kLeverStep = 58;  ///< From one position to the next.
inline const Place kGate = at(kBottomRight, {-kMargin, 248}, {230, 230});
/// Over the brake, beside the lever, where the thumb finds it on its way to the accelerator.
inline const Place kNitro = at(kBottomRight, {-152, 190}, kSwitchSize);
/// Beside the lever, clear of the car in the chase view: the thumb that has just put it in P finds it there.
inline const Place kGetOut = at(kBottomRight, {-140, 290}, {200, 64});

// The top

inline Place menuButton(int index) {
    return at(kTopLeft, {kMargin + 68 * static_cast<float>(index), -kMargin}, kMenuButtonSize);
}
inline const Place kRearMirror = at(kTopMiddle, {0, -10}, {280, 100});
inline const Place kLeftMirror = at(kTopMiddle, {-218, -10}, {140, 108});
inline const Place kRightMirror = at(kTopMiddle, {218, -10}, {140, 108});
inline const Place kHelpLine = at(kTopMiddle, {0, -124}, {700, 84});
inline const Place kScore = at(kTopLeft, {kMargin, -88}, {128, 60});
inline const Place kTimer = at(kTopMiddle, {0, -212}, {300, 66});
inline const Place kSkip = at(kTopMiddle, {250, -212}, {160, 56});

// Kept free for what only some scenes and vehicles have.

inline const Place kMap = at(kTopRight, {-kMargin, -kMargin}, {240, 200});
inline const Place kRouteArrow = at(kTopMiddle, {-230, -212}, {140, 100});
inline const Place kDistancePanel = at(kTopMiddle, {300, -216}, {220, 92});
inline const Place kPartGroup = menuButton(3);
inline const Place kHover = menuButton(4);
/// Above the hazard switch, clear of the mirrors that the top row would run into.
inline const Place kTyres = at(kBottomLeft, {316, 168}, kSwitchSize);
inline Place partButton(int index) {
    return at(kTopLeft, {kMargin + 68 * static_cast<float>(index), -160}, kMenuButtonSize);
}
inline constexpr Vec2 kPaletteCorner{262, -232};  ///< From the top left.

}  // namespace kb::hud
