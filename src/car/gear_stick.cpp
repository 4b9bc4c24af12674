#include "car/gear_stick.h"

#include "drivescene/drive_state.h"

namespace kb {
namespace {

// In the pad's own measure, -1..1.
constexpr float kLaneHalfWidth = 0.25f;
constexpr float kThrow = 0.7f;  // from the middle to the outer columns, and to the end of a slot

constexpr float kSnapDistance = 80;  // canvas units

/// The gear whose slot the finger is in, if it is in one.
std::optional<int> gearAt(Vec2 finger) {
    if (std::abs(finger.y) <= kLaneHalfWidth) return {};
    const int lower = finger.y < 0;
    if (finger.x <= -kThrow) return 1 + lower;
    if (std::abs(finger.x) < kLaneHalfWidth) return 3 + lower;
    if (finger.x >= kThrow) return 5 + lower;
    return {};
}

}  // namespace

Vec2 virtualjoystick::slotOf(int gear) {
    if (gear == ManualGear::Neutral) return {0, 0};
    return {(gear - 1) / 2 - 1, gear % 2 == 1 ? 1 : -1};
}

void virtualjoystick::onStart() {
    bgImg = object().get<Image>();
    Control& pad = Control::of(object());
    pad.onDrag.add(*this, &virtualjoystick::drag);
    pad.onUp.add(*this, &virtualjoystick::lift);
}

void virtualjoystick::drag(const Touch& touch) {
    const UiRect& pad = bgImg->rect();
    const std::optional<Vec2> local = pad.localPoint(touch.position);
    if (!local) return;
    const Vec2 finger = 2.0f * (*local - pad.rect().center()) / pad.size();

    select(finger);
    const Vec2 knob = knobPlace(finger);
    joystickImg->rect().setAnchoredPosition(knob * pad.size() / 2.0f);
    InputDirection = {knob.x, 0, knob.y};
}

void virtualjoystick::select(Vec2 finger) {
    if (std::abs(finger.y) < kLaneHalfWidth) GearNum = ManualGear::Neutral;
    // As in a real gate, the way to another slot of the same row leads through neutral.
    const std::optional<int> gear = gearAt(finger);
    if (gear && slotOf(*gear).y != slotOf(GearNum).y) GearNum = *gear;
}

Vec2 virtualjoystick::knobPlace(Vec2 finger) const {
    const Vec2 limited = glm::clamp(finger, -kThrow, kThrow);
    if (GearNum == ManualGear::Neutral) return {limited.x, 0};
    const Vec2 slot = slotOf(GearNum);
    return finger.y * slot.y > kLaneHalfWidth ? Vec2(slot.x * kThrow, limited.y) : finger;
}

void virtualjoystick::lift() {
    joystickImg->rect().setAnchoredPosition(slotOf(GearNum) * kSnapDistance);
    const Lever::Position lever = GearNum == ManualGear::Neutral   ? Lever::Neutral
                                  : GearNum == ManualGear::Reverse ? Lever::Reverse
                                                                   : Lever::Drive;
    AutoSlider->setValue(static_cast<float>(lever));
}

}  // namespace kb
