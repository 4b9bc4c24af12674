// The work of a physics step.

#include "car/car_controller.h"

namespace kb {
namespace {

constexpr float kBeeperSpeed = 20;
constexpr float kStandstill = 0.9f;  // m/s
constexpr float kStandstillStiffness = 0.7f;

/// How far the wheel hangs, as a share of its suspension.
float travel(const WheelCollider& wheel) {
    // A wheel in the air counts as fully extended, so it still loads the bar against a partner on
    // the ground.
    if (!wheel.isGrounded()) return 1;
    // A contact 0.45 below the wheel's origin, with radius 0.35 and suspension distance 0.2, gives
    // 0.5.
    return (-wheel.object().pointToLocal(wheel.groundHit()->point).y - wheel.radius) / wheel.suspensionDistance;
}

}  // namespace

void CarControleScriptAndroid::onStep() {
    switchBeepers();
    adjustStandstillGrip();
    AntiRollBars();
    rb->addLocalForce(-kUp * (currentSpeed * static_cast<float>(downForce)));
    if (TagVar == 1) Sensors();
}

void CarControleScriptAndroid::switchBeepers() {
    const bool on = ParkingSensor->activeSelf();
    // At exactly kBeeperSpeed neither state changes. As currentSpeed is rounded, that leaves a
    // band one unit wide in which the sensors do not flicker.
    if (on ? currentSpeed <= kBeeperSpeed : currentSpeed >= kBeeperSpeed) return;
    ParkingSensor->setActive(!on);
    ParkingSensorFront->setActive(!on);
}

void CarControleScriptAndroid::adjustStandstillGrip() {
    const bool standing = rb->speed() <= kStandstill;
    // The rolling stiffness is written once, on leaving a standstill. Until the car has first
    // stood, the tyres keep the stiffness they came with.
    if (!standing && colchk == 0) return;
    colchk = standing;
    FrictionCurve curve = wheelFL->forwardFriction;
    curve.stiffness = standing ? kStandstillStiffness : kRollingStiffness;
    for (WheelCollider* wheel : wheels()) wheel->forwardFriction = curve;
}

void CarControleScriptAndroid::AntiRollBars() {
    const auto lift = [this](const WheelCollider& wheel, float force) {
        if (wheel.isGrounded()) rb->addForceAt(wheel.object().up() * force, wheel.object().position());
    };
    const auto bar = [&](const WheelCollider& first, const WheelCollider& second, float stiffness) {
        // Travels of 0.8 and 0.3 at stiffness 1000 give 500 N, down at the first wheel, which
        // hangs further, and up at the second.
        const float force = (travel(first) - travel(second)) * stiffness;
        lift(first, -force);
        lift(second, force);
    };
    bar(*wheelFL, *wheelFR, antiRollFrontHorizontal);
    bar(*wheelRL, *wheelRR, antiRollRearHorizontal);
    bar(*wheelFL, *wheelRL, antiRollVertical);
    bar(*wheelFR, *wheelRR, antiRollVertical);
}

}  // namespace kb
