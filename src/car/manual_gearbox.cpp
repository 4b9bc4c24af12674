// The torque of the truck and the bus, by gear and speed.

#include "car/car_controller.h"
#include "car/gear_stick.h"

namespace kb {
namespace {

struct TorqueBand {
    float below;  ///< The speed at which the next band takes over.
    float base;
    float perSpeed;
};

struct ForwardGear {
    float runsOutAt;  ///< Beyond this speed the gear drives against the motion.
    std::vector<TorqueBand> bands;
};

const ForwardGear& forwardGear(int number) {
    // clang-format off
    static const List<ForwardGear> kGears{
        {33,  {{30, 300, 3}, {40, 350, 2.5f}, {50, 400, 3}}},
        {40,  {{30, 200, 2.5f}, {40, 350, 2.5f}, {50, 400, 3}, {60, 450, 3.5f}}},
        {70,  {{20, 70, 2}, {30, 150, 2.2f}, {40, 200, 2.5f}, {50, 250, 3}, {60, 400, 4}, {70, 450, 4.5f}}},
        {100, {{30, 30, 1}, {40, 140, 2}, {50, 250, 2.5f}, {60, 300, 3}, {70, 350, 3.5f}, {80, 400, 4}}},
        {190, {{30, 10, 1}, {40, 80, 2}, {50, 120, 2.5f}, {60, 170, 3}, {70, 300, 3.5f}, {80, 350, 4}, {90, 450, 4.5f}}},
    };
    // clang-format on
    return kGears[number - ManualGear::First];
}

constexpr float kNeutralTorque = 200;
constexpr float kReverseTorque = 300;
constexpr float kBusBonus = 50;

}  // namespace

void CarControleScriptAndroid::driveManual() {
    const int number = imt6->GearNum;
    if (number == ManualGear::Neutral) {
        maxTorque = kNeutralTorque;
        return setMotorTorque(0, 0);
    }

    if (number == ManualGear::Reverse) {
        maxTorque = kReverseTorque;
        // Reverse keeps the last forward gear's factor, but one that would not drive backwards is of no use.
        if (SudongGear <= 0) SudongGear = 1;
    } else {
        const ForwardGear& gear = forwardGear(number);
        SudongGear = 1 - currentSpeed / gear.runsOutAt;
        const auto band = std::ranges::find_if(gear.bands, [&](const TorqueBand& b) { return currentSpeed < b.below; });
        if (band != gear.bands.end()) maxTorque = band->base + band->perSpeed * currentSpeed;
    }
    const float torque = (maxTorque + (SaveData == Car::Bus ? kBusBonus : 0)) * MotorInputTouch * MotorCo * SudongGear;
    setMotorTorque(torque, torque);
}

}  // namespace kb
