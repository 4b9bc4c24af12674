#pragma once

#include <optional>

#include "car/car_controller.h"
#include "drivescene/gear_swich.h"
#include "harness/finger.h"
#include "harness/playtest.h"

namespace kb {

enum class Pedal { None, Accelerator, Brake };

/// A driver's fingers on the HUD. They read where the controls are and how they stand, but change them only by touch.
/// The wheel and the pedals stay as they were last told while the other calls run their frames.
class Hands {
public:
    float wheelRate = 600;     ///< Degrees a second that the finger can turn the wheel.
    float slideTravel = 0.8f;  ///< How far up a slide pedal is pushed, 0..1.

    /// The scene must be a driving one; the hands do not outlive it.
    explicit Hands(Playtest& play);
    Hands(const Hands&) = delete;
    /// Lifts every finger.
    ~Hands();

    GearSwich& cockpit() const { return *cockpit_; }
    CarControleScriptAndroid& car() const { return *cockpit_->imt; }

    // These take effect from the next frame on.

    /// Degrees of the on-screen wheel to turn to and hold; none lets go.
    void steer(std::optional<float> angle) { wheelGoal_ = angle; }
    void press(Pedal pedal) { pedal_ = pedal; }
    Pedal pedal() const { return pedal_; }
    void holdClutch(bool held) { clutch_ = held; }

    /// Moves the fingers and runs one frame of the game.
    void frame();
    void wait(float seconds);
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float limit);

    // These run a few frames.

    void tap(const Object& control);
    /// A switch of the cockpit: `flick(cockpit().arrow1)`.
    void flick(const Telltale& telltale) { tap(telltale.image->object()); }
    /// Out of P or R, and into them, the lever moves only while the brake is pressed.
    void moveLever(Lever::Position position);
    /// The stick is covered unless the clutch is held.
    void moveStick(int gear);

private:
    void place(Finger& finger, std::optional<Vec2> pixel) { finger.place(play_.game.input(), pixel); }
    /// The same, but first lifts a finger that the control has lost, as it does when a panel hides it.
    void hold(Finger& finger, Object& control, std::optional<Vec2> pixel);
    void stroke(const std::vector<Vec2>& pixels);
    void workWheel();
    void workPedals();

    Playtest& play_;
    Ref<GearSwich> cockpit_;
    Finger wheelFinger_{11}, acceleratorFinger_{12}, brakeFinger_{13}, clutchFinger_{14}, freeFinger_{15};
    std::optional<float> wheelGoal_;
    float gripAngle_ = 0;  ///< Degrees clockwise from the top of the screen.
    Pedal pedal_ = Pedal::None;
    bool clutch_ = false;
};

}  // namespace kb
