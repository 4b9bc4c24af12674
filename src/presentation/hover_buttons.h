#pragma once

// The buttons that switch a car into hover mode and out of it. Like a part's button, each ignores presses while the
// change is under way.

#include <array>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace kb {

class Ovra_HovercraftController;

/// The spider's: the car lifts off on its jets.
class MclarenHover : public Component {
public:
    int DoorChk = 0;  ///< Hover mode as the button last left it.
    Sprite Dooron;    ///< The button's picture while hover mode is on,
    Sprite Dooroff;   ///< and while it is off.
    Ref<Image> Doorobject;
    Ref<Ovra_HovercraftController> imt2;

    /// The button's press.
    void HoverCar();

protected:
    static constexpr float kLockout = 1;  // seconds

    /// Flips the state, the picture and hover mode; false while the last change is under way.
    bool toggle();
    void DoorTime() { DoorTimeChk = true; }

    bool DoorTimeChk = true;  ///< Ready for the next press.
};

/// The flagship's: its wheels fold flat under the body once it is in the air, and come down again before it lands.
class SianHover : public MclarenHover {
public:
    Ref<Animator> WheelFL, WheelFR, WheelRL, WheelRR;
    Ref<Object> SianCaliper1, SianCaliper2, SianCaliper3, SianCaliper4;

    void HoverCar();

private:
    void foldWheels();
    void DoorTime2();
    void showCalipers(bool shown);
    void playOnWheels(const std::array<std::string_view, 4>& states);
    std::array<Animator*, 4> wheels() const { return {&*WheelFL, &*WheelFR, &*WheelRL, &*WheelRR}; }
};

}  // namespace kb
