#include "engine/ui/control.h"

namespace kb {

Control& Control::of(Object& object) {
    Control* control = object.tryGet<Control>();
    return control ? *control : object.add<Control>();
}

Control::Look Button::look(bool usable) const {
    // Darkening alone would not show on a dark panel.
    constexpr float kPressedGlow = 0.3f;
    constexpr float kHoverGlow = 0.1f;
    if (!usable) return {disabledTint};
    if (held()) return {pressedTint, kPressedGlow};
    return {kWhite, hovered() ? kHoverGlow : 0};
}

}  // namespace kb
