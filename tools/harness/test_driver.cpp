// Getting the car ready, and knowing where it is.

#include "harness/test_driver.h"

#include <fmt/core.h>

#include "car/gear_stick.h"

namespace kb {

// Runs frames until the condition holds; if the limit passes first, the exception names the car
// and what it failed to do.
void TestDriver::require(const std::function<bool()>& condition, std::string_view failure, float limit) {
    if (!hands.waitUntil(condition, limit))
        throw PlaytestError(fmt::format("vehicle {}: {}", car().carIndex(), failure));
}

// Waits for the car to register the brake as well as to stand still, and leaves the foot down,
// which the methods that call this build on.
void TestDriver::stop() {
    constexpr float kStill = 0.02f;  // m/s
    hands.press(Pedal::Brake);
    require([this] { return car().breakon == 1 && car().rb->speed() < kStill; }, "the brake does not stop it", 30);
}

void TestDriver::fastenBelt() {
    // A walk-out car's driver first walks up and gets in.
    require([this] { return cockpit().OnFoot == 0; }, "the driver never gets in", 12);
    // Either sign will do. The flick is skipped when the belt is already on, so a second call does
    // no harm.
    require([this] { return cockpit().beltchk == 1 || cockpit().PersonBtnOn == 1; }, "the belt is never allowed", 10);
    if (cockpit().safebeltsw == 0) hands.flick(cockpit().safeobject);
    require([this] { return cockpit().safebeltsw == 1; }, "the belt does not fasten");
}

void TestDriver::startEngine() {
    stop();  // the brake presses the clutch too
    if (cockpit().keyswnum == 0) hands.flick(cockpit().keyobject);
    require([this] { return cockpit().keyswnum == 1; }, "the engine does not start");
}

// A sidegearswnum of 0 means applied. Asked to release while it is 0, done() compares true with
// false, so the control is flicked; at 1 it compares false with false and is left alone.
void TestDriver::setParkingBrake(bool applied) {
    const auto done = [&] { return (cockpit().sidegearswnum == 0) == applied; };
    stop();
    if (!done()) hands.flick(cockpit().sidegearobject);
    require(done, "the parking brake does not move");
    if (car().breakon == 1) return;
    // Applying it makes the car forget the foot on the brake, which must then press afresh.
    hands.press(Pedal::None);
    // One frame must pass with no pedal down, or the car would not see the brake come up before
    // stop() presses it again.
    hands.frame();
    stop();
}

void TestDriver::select(Lever::Position position) {
    stop();
    if (manual()) {
        using namespace ManualGear;
        // Park has no place on the stick, so it falls through to neutral.
        shift(position == Lever::Drive ? First : position == Lever::Reverse ? Reverse : Neutral);
        return;
    }
    if (cockpit().lever() != position) hands.moveLever(position);
    require([&] { return cockpit().lever() == position; }, "the lever does not move");
}

void TestDriver::shift(int gear) {
    if (car().imt6->GearNum == gear) return;
    // With the brake down and the clutch already in, the stick can move at once. Otherwise, as on
    // the move, the clutch has to be held by itself.
    if (hands.pedal() != Pedal::Brake || car().cluchon == 0) {
        // Leaving the brake lets the clutch up too, so that must come first.
        hands.press(Pedal::None);
        hands.frame();
        hands.holdClutch(true);
    }
    require([this] { return car().cluchon == 1; }, "the clutch does not go down");
    hands.moveStick(gear);
    hands.holdClutch(false);
    hands.frame();
    require([&] { return car().imt6->GearNum == gear; }, "the stick does not move");
}

// The order matters: the driver must be seated before the switches are worked, and the gear comes
// last, so that the car ends in Drive, held on the foot brake.
void TestDriver::getReady() {
    fastenBelt();
    startEngine();
    setParkingBrake(false);
    select(Lever::Drive);
}

Vec3 TestDriver::axlePoint(float share) const {
    const auto middle = [](const auto& left, const auto& right) {
        return (left->worldPose().position + right->worldPose().position) / 2.0f;
    };
    return lerp(middle(car().wheelRL, car().wheelRR), middle(car().wheelFL, car().wheelFR), share);
}

// Measured between the left wheels in local coordinates, so the car's heading and tilt do not
// alter it.
float TestDriver::wheelbase() const {
    return car().wheelFL->object().localPosition().z - car().wheelRL->object().localPosition().z;
}

float TestDriver::noseAhead(float share) const {
    const BoxCollider& box = *car().object().get<BoxCollider>();
    return box.center().z + box.size().z / 2 - car().object().pointToLocal(axlePoint(share)).z;
}

}  // namespace kb
