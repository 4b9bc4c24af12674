/*
 * Turns a finger's place along the control into a value, and the value into anchors for the handle
 * and fill. Presses and drags both end in setValue, which redraws and raises onChange only on a
 * change.
 */
#include "engine/ui/slider.h"

namespace kb {

void Slider::setValue(float value) {
    // Rounding comes before clamping, so the limits win: with a maximum of 2.5, 2.9 rounds to 3
    // and ends as 2.5.
    value = std::clamp(range_.wholeNumbers ? roundHalfEven(value) : value, range_.min, range_.max);
    if (value == value_ || std::isnan(value)) return;
    // Stored and shown before the event, so listeners find the new value in place.
    value_ = value;
    show();
    onChange.raise(value);
}

void Slider::pressed(const Touch& touch) {
    // A finger on the handle picks it up where it is; anywhere else the handle jumps to the finger.
    const bool onHandle = handle && !touch.fromKey() && handle->contains(touch.position);
    grip_ = onHandle ? touch.position - handle->screenPoint() : Vec2(0);
    if (!onHandle) dragged(touch);
}

void Slider::dragged(const Touch& touch) {
    const UiRect& way = handle && handle->parentRect() ? *handle->parentRect() : rect();
    const std::optional<Vec2> point = way.localPoint(touch.position - grip_);
    if (!point) return;
    const float fraction = oriented(inverseLerp(way.rect().min[axis()], way.rect().max[axis()], (*point)[axis()]));
    // The far end gives the exact maximum, whatever rounding lerp brings.
    setValue(fraction == 1 ? range_.max : lerp(range_.min, range_.max, fraction));
}

void Slider::show() {
    const auto span = [this](UiRect& part, float from, float to) {
        Place place = part.place();
        place.anchorMin[axis()] = std::min(from, to);
        place.anchorMax[axis()] = std::max(from, to);
        part.setPlace(place);
    };
    const float along = oriented(inverseLerp(range_.min, range_.max, value_));
    if (handle) span(*handle, along, along);
    // The fill starts where the value is least: Leftwards at a quarter of the range, it spans 0.75
    // to 1.
    if (fill) span(*fill, oriented(0), along);
}

float Slider::oriented(float fraction) const {
    const bool reversed =
        range_.direction == SlideDirection::Leftwards || range_.direction == SlideDirection::Downwards;
    return reversed ? 1 - fraction : fraction;
}

}  // namespace kb
