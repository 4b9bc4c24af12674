#pragma once

#include "engine/ui/control.h"

namespace kb {

/// The way in which a slider's value grows.
enum class SlideDirection { Rightwards, Leftwards, Upwards, Downwards };

struct SliderRange {
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    SlideDirection direction = SlideDirection::Rightwards;
};

/// A value that a finger sets by its place along the control.
class Slider : public Control {
public:
    Event<float> onChange;
    Ref<UiRect> handle;  ///< Anchored at the value's place in its parent, which is then the way that it travels.
    Ref<UiRect> fill;    ///< Stretched over its parent up to the value. Either may be left unset.
    Color disabledTint{1, 1, 1, 0.5f};

    explicit Slider(const SliderRange& range = {}) : range_(range), value_(range.min) {}

    const SliderRange& range() const { return range_; }
    float value() const { return value_; }
    /// Clamps and rounds it, and raises onChange if that is a change, also while disabled or hidden.
    void setValue(float value);

    Look look(bool usable) const override { return {usable ? kWhite : disabledTint}; }

private:
    void onCreate() override { show(); }
    bool takesDrags() const override { return true; }
    void pressed(const Touch& touch) override;
    void dragged(const Touch& touch) override;
    void show();
    /// 0 for x, 1 for y.
    int axis() const { return range_.direction >= SlideDirection::Upwards; }
    /// Between a fraction of the range and a fraction of the way along the axis, in either direction.
    float oriented(float fraction) const;

    SliderRange range_;
    float value_;
    Vec2 grip_{0, 0};  ///< Pixels from the handle's middle to the finger that took hold of it.
};

}  // namespace kb
