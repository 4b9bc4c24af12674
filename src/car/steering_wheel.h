#pragma once

#include "engine/input/touch.h"
#include "engine/ui/graphic.h"

namespace kb {

/// The on-screen steering wheel: a finger turns it round its middle, or the device's tilt does.
class SteeringWheel : public Component {
public:
    Ref<Graphic> UI_Element;           ///< The picture, which takes the finger and is turned. Its pivot is its middle.
    bool CarControlChk = false;        ///< Steering by tilt.
    float centreAngleOffset = 0;       ///< Degrees added to the tilt.
    float maximumSteeringAngle = 200;  ///< Degrees each way that a finger can turn it.
    float wheelReleasedSpeed = 200;    ///< Degrees a second at which it returns; the car sets it every frame.
    float wheelAngle = 0;              ///< Degrees, positive clockwise and to the right.

    void WheelSelect() { CarControlChk = false; }
    void TiltSelect() { CarControlChk = true; }

private:
    void onStart() override;
    void onFrame() override;

    void InitEventsSystem();
    void UpdateRect();
    void PressEvent(const Touch& touch);
    void DragEvent(const Touch& touch);
    void ReleaseEvent(const Touch& touch);
    float pointerAngle(Vec2 pixel) const;

    Ref<UiRect> rectT;
    Vec2 centerPoint{0, 0};  ///< Pixels.
    float wheelPrevAngle = 0;
    bool wheelBeingHeld = false;
};

}  // namespace kb
