#pragma once

#include <vector>

#include "engine/ui/control.h"

namespace kb {

class ToggleGroup;

/// A button that a click turns on or off.
class Toggle : public Button {
public:
    Event<bool> onChange;
    Ref<Object> shownWhenOn;  ///< Either may be left unset.
    Ref<Object> shownWhenOff;

    bool on() const { return on_; }
    /// Raises onChange if that is a change, also while disabled or hidden.
    void setOn(bool on);

private:
    friend class ToggleGroup;

    void onCreate() override { show(); }
    void clicked() override;
    void show();

    bool on_ = false;
    Ref<ToggleGroup> group_;
};

/// Toggles of which at most one is on. A finger cannot turn that one off; code can.
class ToggleGroup : public Component {
public:
    Toggle& add(Toggle& toggle);

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> members_;
};

}  // namespace kb
