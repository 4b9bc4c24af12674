#pragma once

#include "engine/input/touch.h"
#include "engine/math/color.h"
#include "engine/scene/event.h"
#include "engine/ui/ui_rect.h"

namespace kb {

/// Makes its object's rectangle answer fingers; an object has at most one. The first finger to press it owns it until
/// it lifts. Disabled, it still stops fingers but ignores them.
class Control : public Component {
public:
    using TouchEvent = Event<const Touch&>;

    TouchEvent onDown;
    /// Follows every onDown, wherever the finger has gone. If the control is hidden or disabled first, or a scroll view
    /// takes the finger over, it comes with a cancelled touch.
    TouchEvent onUp;
    TouchEvent onClick;  ///< After onUp, if the finger lifted on the control and was not dragging it.
    TouchEvent onDragBegin;
    TouchEvent onDrag;     ///< In each frame in which the finger has moved.
    TouchEvent onDragEnd;  ///< After onUp.
    TouchEvent onEnter;    ///< The mouse, or a finger on a touch screen, has come over it.
    TouchEvent onExit;

    float touchMargin = 0;  ///< Units round the rectangle that still count as on it.

    /// The object's control, added if it has none.
    static Control& of(Object& object);

    UiRect& rect() const { return *object().get<UiRect>(); }
    bool held() const { return held_; }
    bool hovered() const { return hovered_; }

    /// How a control's state changes the look of everything on and under its object.
    struct Look {
        Color tint;
        float glow = 0;  ///< How far the shape on the object itself is lightened.
    };
    virtual Look look(bool /*usable*/) const { return {}; }

private:
    friend class Fingers;

    /// If not, a drag that starts here goes to the nearest control above that does.
    virtual bool takesDrags() const { return !onDrag.empty() || !onDragBegin.empty() || !onDragEnd.empty(); }
    // For the kinds of control; each runs before the event of the same occasion.
    virtual void pressed(const Touch& /*touch*/) {}
    virtual void dragged(const Touch& /*touch*/) {}
    virtual void clicked() {}

    bool held_ = false;
    bool hovered_ = false;
};

/// A control that shows when it is pointed at, pressed or disabled. It leaves its images' own colours alone.
class Button : public Control {
public:
    Color pressedTint{0.8f, 0.8f, 0.8f, 1};
    Color disabledTint{1, 1, 1, 0.4f};

    Look look(bool usable) const override;
};

}  // namespace kb
