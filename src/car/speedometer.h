#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/ui/ui_rect.h"

namespace kb {

/// Turns the needle of the speedometer. Drawn pointing left, it sweeps from the lower left to the lower right.
class SpeedoMeter : public Component {
public:
    static constexpr float minAngle = 44;  ///< Degrees anticlockwise.
    static constexpr float maxAngle = -226.48f;
    static constexpr float kFullScale = 100;  ///< m/s, which the dial marks as 300.

    Ref<RigidBody> RGBDY;
    Ref<UiRect> rectT;  ///< The needle.

private:
    void onFrame() override {
        rectT->object().setRotation(euler(0, 0, lerp(minAngle, maxAngle, RGBDY->speed() / kFullScale)));
    }
};

}  // namespace kb
