// The work of a frame: from the state of the controls to brake torque, steer angles and motor torque.

#include "car/car_controller.h"
#include "car/steering_wheel.h"
#include "drivescene/gear_swich.h"

namespace kb {
namespace {

// Both ramps go by the frame, not by time.
constexpr float kBrakeRamp = 80;
constexpr float kThrottleRamp = 0.08f;

constexpr float kCreepCoefficient = 0.5f;
constexpr float kSelfCentringSpeed = 5;  // above it the steering wheel returns at its full rate
constexpr float kFullReturnRate = 400;   // degrees a second
constexpr float kReturnRatePerSpeed = 50;

}  // namespace

// The order matters: steer() and the drive need the speed measured in this frame, and
// watchForEndOfTurn() needs the new steer angle. What runs before the measurement, such as the
// clutch test and the engine sound, goes by the previous frame's speed.
void CarControleScriptAndroid::onFrame() {
    if (hasManualGearbox(SaveData) && breakon == 1 && engineRunning() && currentSpeed <= kClutchSpeed && cluchon == 0) {
        cluchienter();
    }
    if (imt2->checkScene == TestKind::Course) moveMapMarker();
    applyBrakes();
    rampThrottle();
    muteEngineByIgnition();
    moveWheelMeshes();
    EngineSound();

    currentSpeedB = rb->speed() * kSpeedUnits;
    currentSpeed = roundHalfEven(currentSpeedB);

    steer();
    watchForEndOfTurn();
    hasManualGearbox(SaveData) ? driveManual() : driveAutomatic();
}

void CarControleScriptAndroid::applyBrakes() {
    if (breakon == 0) return setBrakeTorque(brakePower);
    if (PedalChk != PedalStyle::Touch) return;  // the slide pedal sets the torque itself
    // Builds on the torque already there, so with a holding brake of 300 ten frames of braking
    // reach 1100. The first frame after the release falls back to brakePower.
    for (WheelCollider* wheel : wheels()) wheel->brakeTorque += kBrakeRamp;
}

void CarControleScriptAndroid::rampThrottle() {
    // The limit is tested before the step is added, so MotorCo can pass kFullCoefficient by up to
    // one step.
    if (MotorInputTouch == throttle::kFull && MotorCo < kFullCoefficient && PedalChk == PedalStyle::Touch) {
        MotorCo += kThrottleRamp;
    }
    const bool creeping = MotorInputTouch == throttle::kCreep || MotorInputTouch == throttle::kReverseCreep;
    // Replaces whatever the ramp had reached, so creeping forwards uses 0.1 * 0.5, or 5% of the
    // torque.
    if (creeping && (imt2->lever() == Lever::Drive || imt2->lever() == Lever::Reverse)) MotorCo = kCreepCoefficient;
}

void CarControleScriptAndroid::steer() {
    if (currentSpeedB > kSelfCentringSpeed) {
        imt3->wheelReleasedSpeed = kFullReturnRate;
    } else {
        // At speed 4 the wheel returns at 200 degrees a second; at rest, or with the brake held,
        // it stays where it was left.
        imt3->wheelReleasedSpeed = breakon == 1 ? 0 : currentSpeedB * kReturnRatePerSpeed;
    }

    speedFactor = currentSpeed / speedFactorN;
    const float angle = imt3->wheelAngle;
    // With ratio 83, a steering wheel angle of 83 gives 6 degrees at a standstill and 3 at
    // speedFactorN.
    const auto steerAngle = [&](float ratio) { return angle * 6 / ratio / (speedFactor + 1); };
    constexpr float kFullTurn = 360, kQuickRatio = 83, kSlowRatio = 99;
    if (angle == kFullTurn) return;
    wheelFL->steerAngle = steerAngle(angle < kFullTurn ? kQuickRatio : kSlowRatio);
    wheelFR->steerAngle = steerAngle(angle < kFullTurn ? kSlowRatio : kQuickRatio);
}

void CarControleScriptAndroid::driveAutomatic() {
    constexpr float kBaseTorque = 500;
    constexpr float kTaperBeyondTop = 200;  // the torque would reach 0 this far above the top speed
    constexpr float kOneAxleBonus = 400;

    const auto topSpeed = static_cast<float>(carspeed[SaveData]);
    if (currentSpeed >= topSpeed) return setMotorTorque(0, 0);
    // With maxTorque 200 and a top speed of 200, speed 100 gives 700 * 0.75 = 525. Just below the
    // top about 350 is left, which the test above then cuts to 0.
    maxTorqueCal = (maxTorque + kBaseTorque) * (1 - currentSpeed / (topSpeed + kTaperBeyondTop));

    const float bothAxles = maxTorqueCal * MotorInputTouch * MotorCo;
    // For a maxTorqueCal of 525 at full throttle and MotorCo 0.88, each driven wheel gets 814
    // here, against 462 with four driven.
    const float oneAxle = (maxTorqueCal + kOneAxleBonus) * MotorInputTouch * MotorCo;
    // Vehicles whose index lies before G70 ignore TireWD.
    switch (SaveData >= Car::G70 ? TireWD : DrivenWheels::All) {
        case DrivenWheels::Rear: return setMotorTorque(0, oneAxle);
        case DrivenWheels::Front: return setMotorTorque(oneAxle, 0);
        case 0:
        case DrivenWheels::All: return setMotorTorque(bothAxles, bothAxles);
        default: return;
    }
}

void CarControleScriptAndroid::setMotorTorque(float front, float rear) {
    wheelFL->motorTorque = wheelFR->motorTorque = front;
    wheelRL->motorTorque = wheelRR->motorTorque = rear;
}

void CarControleScriptAndroid::setBrakeTorque(float torque) {
    for (WheelCollider* wheel : wheels()) wheel->brakeTorque = torque;
}

}  // namespace kb
