#pragma once

// The showroom's event centre. Its buttons, its orbit camera and its paint wheel announce here what happened, and the
// effects that care listen: none of them holds a reference to another. The lists are static and outlive scenes, so
// every listener removes what it added when it is destroyed. A raise calls each handler at once, in the order they were
// added, also on inactive objects and disabled components.

#include <span>

#include "engine/input/touch.h"
#include "engine/math/color.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace kb {

/// The labels over a vehicle's parts.
class BillBoardEvent {
public:
    BillBoardEvent() = delete;

    static inline Event<bool> ShowBillBoardEvent;                               ///< With whether to show them.
    static inline Event<std::span<const Ref<Object>>> SetBillBoardTargetEvent;  ///< With the parts to label.

    static void RaiseShowBillBoard(bool show) { ShowBillBoardEvent.raise(show); }
    static void RaiseSetBillBoardTarget(std::span<const Ref<Object>> targetTfs) {
        SetBillBoardTargetEvent.raise(targetTfs);
    }
};

/// The orbit camera's angle windows. A component type, though only its static members are used.
class CameraEvent : public Component {
public:
    /// With the window's index, and true on entering it, false on leaving.
    static inline Event<int, bool> CameraReachAngleEvent;

    static void RaiseCameraReachAngle(int angleType, bool reach) { CameraReachAngleEvent.raise(angleType, reach); }
};

/// Picking paint.
class ConfigEvent {
public:
    ConfigEvent() = delete;

    /// A swatch of the paint wheel was tapped: with its colour and the touch.
    static inline Event<Color, const Touch&> ClickColorWheelEvent;
    /// With whether the wheel should show. Nothing raises it yet.
    static inline Event<bool> ClickBodyEvent;

    static void RaiseClickColorWheel(Color color, const Touch& eventData) {
        ClickColorWheelEvent.raise(color, eventData);
    }
    static void RaiseClickBody(bool click) { ClickBodyEvent.raise(click); }
};

/// The buttons of the lamp flares and the exploded view.
class UIEvent {
public:
    UIEvent() = delete;

    static inline Event<bool> LightFlareEvent;
    static inline Event<bool> ExplodeEvent;

    static void RaiseLightFlare(bool on) { LightFlareEvent.raise(on); }
    static void RaiseExplode(bool on) { ExplodeEvent.raise(on); }
};

}  // namespace kb
