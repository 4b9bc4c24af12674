/*
 * Switches a toggle, shows the object that matches, turns off the others in its group and only
 * then reports the change.
 */
#include "engine/ui/toggle.h"

namespace kb {

void Toggle::setOn(bool on) {
    if (on_ == on) return;
    on_ = on;
    show();
    if (on && group_) {
        // Loops over a copy, because handlers of the others' onChange run meanwhile and could add
        // to the group.
        for (const Ref<Toggle>& other : std::vector(group_->members_)) {
            if (other && other.get() != this) other->setOn(false);
        }
    }
    onChange.raise(on);
}

void Toggle::clicked() {
    setOn(!on_ || group_);
}

void Toggle::show() {
    if (shownWhenOn) shownWhenOn->setActive(on_);
    if (shownWhenOff) shownWhenOff->setActive(!on_);
}

Toggle& ToggleGroup::add(Toggle& toggle) {
    members_.emplace_back(toggle);
    toggle.group_ = this;
    return toggle;
}

}  // namespace kb
