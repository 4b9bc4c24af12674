#pragma once

#include "car/car_controller.h"

namespace kb {

/// Sinks and tints a pedal's picture while the car has the pedal down.
class PedalTravel : public Component {
public:
    Ref<Image> state;  ///< The image whose red channel the car writes.
    Ref<Image> picture;

private:
    static constexpr Color kPressedTint = rgb(0xffdb85);
    static constexpr Vec3 kPressedScale{0.95f, 0.9f, 1};

    void onAfterFrame() override {
        const bool pressed = state->color.r == kPedalPressedRed;
        if (std::exchange(pressed_, pressed) == pressed) return;
        picture->color = (pressed ? kPressedTint : kWhite).withAlpha(picture->color.a);
        picture->object().setLocalScale(pressed ? kPressedScale : kOne);
    }

    bool pressed_ = false;
};

}  // namespace kb
