#pragma once

#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace kb {

/// The values of `GearNum`; 1 to 5 are the forward gears.
namespace ManualGear {
enum Number : int { Neutral = 0, First = 1, Second = 2, Top = 5, Reverse = 6 };
}

/// The H-pattern gear stick of the truck and the bus. It goes on the pad's object, whose pivot must lie in a corner,
/// and takes the pad's fingers itself. The knob snaps to 80 units from the middle, which suits a pad 230 units wide.
class virtualjoystick : public Component {
public:
    Ref<Image> joystickImg;  ///< The knob, anchored at the pad's middle.
    Ref<Slider> AutoSlider;  ///< The gear lever, which follows the stick.
    int GearNum = ManualGear::Neutral;
    Vec3 InputDirection = kZero;  ///< The knob's place in x and z, -1..1.

    /// Where a gear lies in the gate: -1, 0 or 1 to the right and upwards.
    static Vec2 slotOf(int gear);

private:
    void onStart() override;
    void drag(const Touch& touch);
    void lift();
    void select(Vec2 finger);
    Vec2 knobPlace(Vec2 finger) const;

    Ref<Image> bgImg;
};

}  // namespace kb
