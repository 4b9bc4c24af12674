#include "engine/ui/key_finger.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace kb {
namespace {

void appendWord(std::string& text, std::string_view word) {
    if (!text.empty()) text += ' ';
    text += word;
}

}  // namespace

std::string KeyFinger::label() const {
    std::string text;
    for (const Key key : keys_) appendWord(text, keyLabel(key));
    return text;
}

bool KeyFinger::isHeld(Key key) const {
    return game().input().held(key) || game().input().heldAndClaimed(key);
}

bool KeyFinger::anyHeld() const {
    return std::ranges::any_of(keys_, [this](Key key) { return isHeld(key); });
}

void KeyFinger::onCreate() {
    scene().system<UiSystem>().add(*this);
}

bool KeyFinger::sharesKeyWith(const KeyFinger& other) const {
    return std::ranges::find_first_of(keys_, other.keys_) != keys_.end();
}

void KeyFinger::tryToPress(const UiStack& stack) {
    guarded("key", [&] {
        const Control& control = *object().get<Control>();
        const Vec2 pixel = start();
        if (control.held() || game().input().touch(id()) || stack.controlAt(pixel) != &control) return;
        down_ = true;
        claimKeys();
        game().input().fingerDown(id(), pixel);
    });
}

void KeyFinger::advance() {
    Input& input = game().input();
    const Touch* touch = input.touch(id());
    if (!touch || touch->lifted() || !object().get<Control>()->held()) return cancel();

    claimKeys();
    if (const std::optional<Vec2> pixel = next(game().clock().unscaledFrameTime())) {
        input.fingerMove(id(), *pixel);
    } else {
        down_ = false;
        input.fingerUp(id(), touch->position);
    }
}

void KeyFinger::cancel() {
    if (std::exchange(down_, false)) game().input().fingerCancel(id());
}

void KeyFinger::claimKeys() {
    for (const Key key : keys_) {
        if (isHeld(key)) game().input().claim(key);
    }
}

std::string keysOf(const Object& control) {
    std::string text;
    for (const auto& component : control.components()) {
        if (const auto* finger = dynamic_cast<const KeyFinger*>(component.get())) appendWord(text, finger->label());
    }
    return text;
}

}  // namespace kb
