#include "car/steering_wheel.h"

#include "engine/game.h"
#include "engine/input/input.h"
#include "engine/ui/control.h"

namespace kb {
namespace {

constexpr float kDeadZone = 20;  // pixels round the middle
constexpr float kTiltGain = 3;

}  // namespace

void SteeringWheel::onStart() {
    rectT = UI_Element->rect();
    InitEventsSystem();
    UpdateRect();
}

void SteeringWheel::InitEventsSystem() {
    Control& control = Control::of(UI_Element->object());
    control.onDown.add(*this, &SteeringWheel::PressEvent);
    control.onDrag.add(*this, &SteeringWheel::DragEvent);
    control.onUp.add(*this, &SteeringWheel::ReleaseEvent);
}

void SteeringWheel::UpdateRect() {
    centerPoint = rectT->screenRect().center();
}

/// Clockwise from straight up.
float SteeringWheel::pointerAngle(Vec2 pixel) const {
    const Vec2 arm = pixel - centerPoint;
    return degrees(std::atan2(arm.x, arm.y));
}

void SteeringWheel::PressEvent(const Touch& touch) {
    UpdateRect();  // the window may have been resized
    wheelBeingHeld = true;
    wheelPrevAngle = pointerAngle(touch.position);
}

void SteeringWheel::DragEvent(const Touch& touch) {
    const float angle = pointerAngle(touch.position);
    if (distance(touch.position, centerPoint) > kDeadZone) wheelAngle += deltaAngle(wheelPrevAngle, angle);
    wheelAngle = std::clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
    wheelPrevAngle = angle;
}

void SteeringWheel::ReleaseEvent(const Touch& touch) {
    DragEvent(touch);
    wheelBeingHeld = false;
}

void SteeringWheel::onFrame() {
    if (CarControlChk) {
        const Vec3 tilt = game().input().tilt();
        // Lying flat, or without a sensor, there is no angle; 0 - y keeps a y of 0 from reading as upside down.
        wheelAngle = (degrees(std::atan2(tilt.x, 0 - tilt.y)) + centreAngleOffset) * kTiltGain;
    } else if (!wheelBeingHeld) {
        wheelAngle = moveTowards(wheelAngle, 0, wheelReleasedSpeed * frameTime());
    }
    rectT->object().setLocalRotation(euler(0, 0, -wheelAngle));
}

}  // namespace kb
