#include "car/gear_stick.h"
#include "content/hud/hud_builders.h"

namespace kb::hud {
namespace {

constexpr float kLetterX = 25;  // from the left of the lever's plate
constexpr float kSlotX = 74;

constexpr float kSlotReach = 80;  // from the middle of the gate

/// Lies over a gear control while that may not be moved; a press on it says why.
Object& addLock(GearSwich& hub, UiParent control, std::string_view name) {
    Control& lock = addTouchArea(control, name);
    lock.onDown.add(hub, &GearSwich::GearMsg);
    Image& badge = addIcon(lock, "Badge", around(kTopLeft, {4, -4}, {32, 32}), pictogram(hub, Pictogram::Lock, true));
    badge.shape = theme::kPanel.rounded();
    return lock.object();
}

/// Through the neutral lane, as a hand must go, and as fractions of the pad.
std::vector<Vec2> strokeTo(int gear) {
    constexpr float kReach = 0.42f;
    const Vec2 slot = kMiddle + virtualjoystick::slotOf(gear) * kReach;
    const Vec2 start = slot.x == kMiddle.x ? Vec2(0.38f, 0.5f) : kMiddle;
    return {start, {slot.x, kMiddle.y}, slot};
}

}  // namespace

void addGearLever(GearSwich& hub) {
    UiRect& holder = addRect(*hub.Panel, "AutoGearObj", kLever);
    Image& plate = addImage(holder, "Lever", {}, art(hub, "lever_plate"));
    auto& slider = plate.object().add<Slider>(SliderRange{Lever::Park, Lever::Drive, true, SlideDirection::Downwards});
    slider.disabledTint = kWhite;
    slider.setEnabled(false);  // in P, until the brake is pressed

    const std::pair<Ref<Text>&, const char*> letters[] = {
        {hub.textp, "P"}, {hub.textr, "R"}, {hub.textn, "N"}, {hub.textd, "D"}};
    for (int position = Lever::Park; position <= Lever::Drive; ++position) {
        const auto& [field, letter] = letters[position];
        const Vec2 offset{kLetterX, (1.5f - static_cast<float>(position)) * kLeverStep};
        field = addText(plate, letter, around(kMiddleLeft, offset, {0, 0}), letter, {.size = 30, .bold = true});
        field->color = position == Lever::Park ? kEngagedLetter : kOtherLetter;
    }
    UiRect& way = addRect(plate, "Way", around(kMiddleLeft, {kSlotX, 0}, {0, 3 * kLeverStep}));
    slider.handle = addImage(way, "Handle", centred({72, 64}), art(hub, "lever_knob")).rect();

    // Letting go of the lever in P or R without the brake says that the brake comes first.
    Control::of(plate.object()).onUp.add(hub, [&hub](const Touch&) { hub.ValueChangeCheck2(); });
    hub.AutoGearObj = holder.object();
    hub.slider = slider;
    hub.GearMessage = addLock(hub, holder, "GearMessage");
}

void addGearStick(GearSwich& hub) {
    UiRect& holder = addRect(*hub.Panel, "StickGearObj", kGate);
    Image& pad = addImage(holder, "Stick", Place().pivoted(kBottomLeft), art(hub, "gate"));
    Control::of(pad.object());
    for (int gear = ManualGear::Neutral; gear <= ManualGear::Reverse; ++gear) {
        pad.object().add<KeyStroke>(digitKey(gear), strokeTo(gear));
        if (gear == ManualGear::Neutral) continue;
        const bool reverse = gear == ManualGear::Reverse;
        const std::string label = reverse ? "R" : std::to_string(gear);
        const Vec2 offset = virtualjoystick::slotOf(gear) * kSlotReach;
        addText(pad, label, centred({0, 0}, offset), label,
                {.size = 24, .bold = true, .color = reverse ? rgb(0xff6a5e) : theme::kInk});
    }

    auto& stick = pad.object().add<virtualjoystick>();
    stick.joystickImg = addImage(pad, "Knob", centred({76, 76}), art(hub, "stick_knob"));
    stick.AutoSlider = hub.slider;
    hub.imt6 = hub.imt->imt6 = stick;
    hub.StickGearObj = holder.object();
    hub.imt->SliderTBack2 = addLock(hub, holder, "SliderTBack2");
}

}  // namespace kb::hud
