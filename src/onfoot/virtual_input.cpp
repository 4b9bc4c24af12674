/*
 * Turns touches on the on-screen stick and button into walking, running and jumping, and lets
 * other code poll both by name. A press on the stick picks walk or run and then runs the drag
 * code, which stores the stick's position and writes the input manager's movement values at once.
 * The button jumps straight from its press and derives its flags once a frame. Both enter
 * themselves in the scene's registry at start, which looks them up and passes questions on.
 */
#include "onfoot/virtual_input.h"

#include <fmt/format.h>

#include "engine/game.h"
#include "engine/ui/image.h"
#include "onfoot/animator_movement.h"
#include "onfoot/character.h"
#include "onfoot/input_manager.h"

namespace kb {

// The stick

float VirtualAnalog::GetAxis(const std::string& name) const {
    // The length already includes the sensitivity, and both axes share one test: with the default
    // 0.02, a stick at (0.01, 0.5) still reads 0.01 on x.
    if (length(stickPosition) <= dead) return 0;
    if (name == inputXAxis) return invertX ? -stickPosition.x : stickPosition.x;
    if (name == inputYAxis) return invertY ? -stickPosition.y : stickPosition.y;
    return 0;
}

// Does not consult the dead zone, so the slightest offset reads as a full −1 or 1.
float VirtualAnalog::GetAxisRaw(const std::string& name) const {
    if (name == inputXAxis) return GetRaw(invertX ? -stickPosition.x : stickPosition.x);
    if (name == inputYAxis) return GetRaw(invertY ? -stickPosition.y : stickPosition.y);
    if (name == buttonName) return pressed ? 1.0f : 0.0f;
    return 0;
}

void VirtualAnalog::onStart() {
    doubleClickTimer = 0;
    bg = object().get<Image>();
    joystick = object().children().front()->get<Image>();
    releaseColor = joystick->color;
    VirtualInput& registry = VirtualInput::of(scene());
    for (const std::string* name : {&inputXAxis, &inputYAxis, &buttonName}) registry.AddAxis(*name, *this);
    id = kFree;
    Control& control = Control::of(object());
    control.onDown.add(*this, &VirtualAnalog::OnPointerDown);
    control.onDrag.add(*this, &VirtualAnalog::OnDrag);
    control.onUp.add(*this, [this](const Touch&) { OnPointerUp(); });
}

void VirtualAnalog::OnPointerDown(const Touch& touch) {
    const auto now = static_cast<float>(game().clock().time());
    int run = 0;
    // A timer of 0 means no press yet, so the first press cannot pass for a second tap. Presses at
    // 10.0 s and 10.3 s are 0.3 s apart, under the default 0.4, and the second one runs.
    if (doubleClickTimer > 0 && now - doubleClickTimer < doubleClickDelay) {
        joystick->color = pressColor;
        pressed = true;
        run = 1;
    }
    IpManager->speedMultiplyer = kStickSpeed;
    AniMove->RunChk = run;
    doubleClickTimer = now;
    // The press moves the stick without waiting for a drag. The multiplier must be set before
    // this, as OnDrag multiplies by it.
    OnDrag(touch);
}

void VirtualAnalog::OnDrag(const Touch& touch) {
    id = touch.id;
    const Rect area = bg->rect().screenRect();
    const Vec2 size = area.max - area.min;
    // From the background's lower left (−1, −1) to its upper right (1, 1).
    Vec2 stick = (touch.position - area.min) / size * 2.0f - 1.0f;
    // A finger beyond the unit circle counts as on its rim, so a diagonal push is no faster than a
    // straight one.
    if (glm::length(stick) > 1) stick = glm::normalize(stick);
    const Vec2 units = bg->rect().size();
    joystick->rect().setAnchoredPosition(stick * units / 3.0f);
    stickPosition = stick * sensitivity;
    IpManager->vertical = stickPosition.y * IpManager->speedMultiplyer;
    // Sideways movement gets half the weight: pushed fully right while walking, with sensitivity
    // 1, this is 0.5 × 1.522809, about 0.76.
    IpManager->horizontal = stickPosition.x * 0.5f * IpManager->speedMultiplyer;
}

void VirtualAnalog::OnPointerUp() {
    joystick->color = releaseColor;
    pressed = false;
    stickPosition = {0, 0};
    joystick->rect().setAnchoredPosition({0, 0});
    id = kFree;
    // A finger may still be on the stick when the character dies, and its input goes with it.
    if (InputManager* input = IpManager.get()) {
        input->vertical = input->horizontal = 0;
        input->speedMultiplyer = kStickSpeed;
    }
}

// The button

void VirtualButton::onStart() {
    button = object().get<Image>();
    releaseColor = button->color;
    VirtualInput::of(scene()).AddButton(inputName, *this);
    Control& control = Control::of(object());
    control.onDown.add(*this, [this](const Touch&) { OnPointerDown(); });
    control.onUp.add(*this, [this](const Touch&) { OnPointerUp(); });
}

void VirtualButton::OnPointerDown() {
    button->color = pressColor;
    pressed = true;
    character->Jump();
}

void VirtualButton::OnPointerUp() {
    button->color = releaseColor;
    pressed = false;
}

void VirtualButton::onFrame() {
    // Over a hold of three frames the count climbs from 0 to 3, and only the first frame finds 0
    // and sets pressedDown. The first released frame finds 3, sets pressedUp and zeroes the count,
    // so that the next released frame clears the flag.
    if (pressed) {
        pressedDown = frames == 0;
        ++frames;
        return;
    }
    pressedUp = frames > 0;
    pressedDown = false;
    frames = 0;
}

// The registry

const VirtualAnalog* VirtualInput::analog(const std::string& name) const {
    const auto found = analogs.find(name);
    return found == analogs.end() ? nullptr : found->second.get();
}

const VirtualButton* VirtualInput::button(const std::string& name) const {
    const auto found = buttons.find(name);
    return found == buttons.end() ? nullptr : found->second.get();
}

float VirtualInput::GetAxis(const std::string& name) const {
    const VirtualAnalog* stick = analog(name);
    return stick ? stick->GetAxis(name) : 0;
}

float VirtualInput::GetAxisRaw(const std::string& name) const {
    if (const VirtualAnalog* stick = analog(name)) return stick->GetAxisRaw(name);
    const VirtualButton* held = button(name);
    return held && held->pressed ? 1.0f : 0.0f;
}

bool VirtualInput::GetButton(const std::string& name) const {
    if (const VirtualButton* held = button(name)) return held->pressed;
    const VirtualAnalog* stick = analog(name);
    return stick && stick->GetButton(name);
}

bool VirtualInput::GetButtonDown(const std::string& name) const {
    // Sticks keep no such flags, so a stick's run button reads false here and in GetButtonUp.
    const VirtualButton* held = button(name);
    return held && held->pressedDown;
}

bool VirtualInput::GetButtonUp(const std::string& name) const {
    const VirtualButton* held = button(name);
    return held && held->pressedUp;
}

std::vector<std::string> VirtualInput::GetActiveAnalogs() const {
    std::vector<std::string> ids;
    for (const auto& [name, stick] : analogs) {
        if (stick && stick->id >= 0) ids.push_back(fmt::format("{}", stick->id));
    }
    return ids;
}

}  // namespace kb
