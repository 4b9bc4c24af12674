#pragma once

#include <map>

#include "engine/ui/control.h"

namespace kb {

class Input;
class UiSystem;

/// Hands each frame's touches to the controls that own them.
class Fingers {
public:
    Fingers(UiSystem& ui, const Input& input) : ui_(ui), input_(input) {}

    void dispatch();

private:
    struct Grip {
        Ref<Control> owner;    ///< Empty if the finger pressed nothing usable, or has been let go.
        Ref<Control> dragger;  ///< The owner, or the control above that takes over once the finger drags.
        Touch last;
        bool dragging = false;
        bool strayed = false;  ///< It has gone too far from its start for a tap.
    };

    void press(const Touch& touch);
    void move(Grip& grip, Touch touch);
    void take(Grip& grip, Control& control, const Touch& touch);
    void release(Grip& grip, TouchPhase phase);
    void hover();

    UiSystem& ui_;
    const Input& input_;
    std::map<int, Grip> grips_;  ///< By finger.
    Ref<Control> hovered_;
    Vec2 pointer_{0, 0};
};

}  // namespace kb
