/*
 * Measures the torque that reaches the wheels at a chosen speed and compares it with the expected
 * curve for each axle choice and gear. torqueAt presses the accelerator, freezes the clock, sets
 * the speed and reads the wheels after one frame. The callers bring the car to a stop between
 * cases and multiply the curve's value by 0.8 before comparing.
 */
#include "car/gear_stick.h"
#include "support/drive_test.h"

namespace kb {
namespace {

/// One frame at that speed, with the accelerator down; gives the torque on a front and a rear wheel.
Vec2 torqueAt(Drive& drive, float speed) {
    drive.hands.press(Pedal::Accelerator);
    drive.hands.wait(0.1f);
    drive.play.game.clock().timeScale = 0;  // so that the speed stays as it is set
    // The speed is given in the car's displayed units, so it is divided by kSpeedUnits to get the
    // body's velocity.
    drive.car.rb->setVelocity(kForward * (speed / kSpeedUnits));
    drive.hands.frame();
    // Cleared before time runs again, or the car would shoot off at the speed that was only set
    // for the reading.
    drive.car.rb->setVelocity(kZero);
    drive.play.game.clock().timeScale = 1;
    return {drive.car.wheelFL->motorTorque, drive.car.wheelRR->motorTorque};
}

TEST(DriveTrain, TorqueTapersWithSpeedAndGoesToTheChosenAxles) {
    Drive drive({.car = Car::Camaro});
    drive.driver.getReady();
    const auto top = static_cast<float>(drive.car.carspeed[Car::Camaro]);
    // With a top speed of 300, for example, this is 1000 * (1 - 100 / 500) = 800 per wheel.
    // Driving a single axle adds 400 to its wheels and leaves the other at 0.
    const float tapered = 1000 * (1 - 100 / (top + 200));
    const std::pair<int, Vec2> cases[] = {
        {0, Vec2(tapered)}, {DrivenWheels::Rear, {0, tapered + 400}}, {DrivenWheels::Front, {tapered + 400, 0}}};
    for (const auto& [driven, torque] : cases) {
        drive.driver.stop();
        drive.play.game.store().set(keys::handling(Car::Camaro)->drivenWheels, driven);
        EXPECT_LT(distance(torqueAt(drive, 100), torque * 0.8f), 0.01f) << driven;
    }
    // The taper alone would still leave some torque at top speed, so this checks a separate
    // cut-off to exactly 0.
    EXPECT_EQ(torqueAt(drive, top), Vec2(0));
}

TEST(DriveTrain, EachManualGearHasItsRangeAndReverseAlwaysPullsBackwards) {
    struct Case {
        int gear;
        float speed;
        float torque;
    };
    // Above a gear's range the factor turns negative and the engine brakes: first gear at 40 gives
    // 520 * (1 - 40 / 33), about -110.
    const Case cases[] = {
        {ManualGear::Reverse, 0, 300 * -0.4f},  // before any forward gear
        {1, 0, 300},
        {3, 25, 205 * (1 - 25 / 70.0f)},
        {ManualGear::Neutral, 25, 0},
        {1, 40, 520 * (1 - 40 / 33.0f)},
    };
    Drive drive({.car = Car::Truck});
    drive.driver.fastenBelt();
    drive.driver.startEngine();
    drive.driver.setParkingBrake(false);
    for (const auto& [gear, speed, torque] : cases) {
        drive.driver.stop();
        drive.driver.shift(gear);
        EXPECT_NEAR(torqueAt(drive, speed).x, torque * 0.8f, 0.01f) << "gear " << gear << " at " << speed;
    }
    // Straight from a gear that was over-revving.
    drive.car.imt6->GearNum = ManualGear::Reverse;
    drive.hands.press(Pedal::None);
    drive.hands.wait(0.1f);
    EXPECT_NEAR(torqueAt(drive, 0).x, 300 * -0.4f * 0.8f, 0.01f);
}

TEST(DriveTrain, TheTruckPullsAwayWhenTheClutchComesUpUnderTheAccelerator) {
    Drive drive({.car = Car::Truck});
    drive.driver.fastenBelt();
    drive.driver.startEngine();
    drive.driver.setParkingBrake(false);
    drive.hands.holdClutch(true);
    drive.hands.moveStick(1);
    drive.hands.press(Pedal::Accelerator);
    drive.hands.wait(0.3f);
    drive.hands.holdClutch(false);
    drive.hands.wait(3);
    // The accelerator went down while the clutch was held and is not pressed again, so raising the
    // clutch alone must bring the full input.
    EXPECT_EQ(drive.car.MotorInputTouch, throttle::kFull);
    EXPECT_GT(drive.car.currentSpeed, 15);
}

}  // namespace
}  // namespace kb
