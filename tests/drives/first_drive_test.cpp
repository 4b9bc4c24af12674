// From sitting down to parking, by touch alone.

#include <fmt/core.h>

#include "car/steering_wheel.h"
#include "support/drive_test.h"

namespace kb {
namespace {

class EveryVehicle : public testing::TestWithParam<int> {};

TEST_P(EveryVehicle, StartsDrivesTurnsStopsAndReverses) {
    for (const int framesPerSecond : {30, 60}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        Drive drive({.car = GetParam(), .framesPerSecond = framesPerSecond});
        TestDriver& driver = drive.driver;
        const Vec3 start = drive.position();
        driver.getReady();
        drive.hands.wait(0.5f);
        // Measured after getReady() and half a second of rest, so a drop or a jolt on the spot
        // shows up as distance.
        EXPECT_LT(distance(drive.position(), start), 0.01f) << "it must neither sag nor jump as its mass is set";

        // Scaled by the wheelbase so that long vehicles get a bend they can follow.
        const float radius = 3 * driver.wheelbase();
        const LegReport out = driver.drive({driver.ahead().straight(25).turn(90, radius).straight(12).path, 25});
        ASSERT_TRUE(out);
        EXPECT_NEAR(out.mostSpeed, 23, 3);
        EXPECT_LT(out.mostOffset, 0.45f);
        EXPECT_NEAR(out.shortBy, 0, 0.12f);
        EXPECT_NEAR(driver.heading(), 90, 2);

        const LegReport back = driver.drive({driver.behind().straight(8).path, 8, /*backwards=*/true});
        ASSERT_TRUE(back);
        EXPECT_NEAR(back.shortBy, 0, 0.12f);
    }
}

INSTANTIATE_TEST_SUITE_P(FourWheelers, EveryVehicle, testing::ValuesIn(fourWheelers()));

TEST(FirstDrive, ALateAndWanderingDriverStillKeepsToALane) {
    for (const int car : {Car::Accent, Car::Truck}) {
        Drive drive({.car = car, .framesPerSecond = 30});
        drive.driver.reactionTime = 0.3f;
        drive.driver.wander = 0.25f;
        drive.driver.getReady();
        const Path road = drive.driver.ahead().straight(150).turn(-40, 120).straight(60).turn(90, 14).straight(40).path;
        const LegReport report = drive.driver.drive({road, 50});
        EXPECT_TRUE(report);
        EXPECT_LT(report.mostOffset, 0.85f);
    }
}

TEST(FirstDrive, TheDriverWaitsWhereItIsToldTo) {
    Drive drive({});
    drive.driver.getReady();
    float waited = 0, waitedAt = 0;
    // Asks for a stop at 80 until the car has stood for more than 3 seconds, then leaves the
    // intent alone so that the leg can finish. Standing still before the first metre doesn't
    // count, or the start itself would pass for the wait.
    const auto redLight = [&](Intent& intent) {
        if (waited > 3) return;
        intent.stopAt = 80;
        if (intent.along > 1 && drive.car.currentSpeed == 0) waited += drive.play.frameTime(), waitedAt = intent.along;
    };
    EXPECT_TRUE(drive.driver.drive({.path = drive.driver.ahead().straight(100).path, .speed = 50, .watch = redLight}));
    EXPECT_NEAR(waitedAt, 80, 0.2f);
}

/// Twice a second: a look at where the bonnet points, a fifth of a second to react, and a short or a long tap.
TEST(FirstDrive, TapsOnTheArrowKeysChangeLaneAndHoldIt) {
    constexpr float kLane = 3.3f;
    for (const int car : {Car::Accent, Car::Truck, Car::Bus, Car::Aven, Car::Sian}) {
        Drive drive({.car = car, .framesPerSecond = 30});
        drive.driver.getReady();
        ASSERT_TRUE(drive.speedUpTo(50));
        Input& input = drive.play.game.input();
        float worst = 0;
        // Forty looks of half a second make 20 seconds of driving.
        for (int look = 0; look < 40; ++look) {
            // Judges a point 30 ahead of the car, not the car itself, so the heading counts too.
            // Pointing straight ahead at x = 0 gives a miss of 3.3 and a 0.2 second tap to the
            // right; a miss of 0.2 gets no tap.
            const float miss = kLane - (drive.position() + drive.car.object().forward() * 30.0f).x;
            const Key key = miss > 0 ? Key::Right : Key::Left;
            const float tap = std::abs(miss) < 0.3f ? 0 : std::abs(miss) < 1.2f ? 0.1f : 0.2f;
            drive.hands.press(drive.car.currentSpeed < 50 ? Pedal::Accelerator : Pedal::None);
            drive.hands.wait(0.2f);
            if (tap > 0) input.keyDown(key);
            drive.hands.wait(tap);
            input.keyUp(key);
            // Fills up the half second whatever the tap: 0.2 + 0.1 + 0.2, or 0.2 + 0.2 + 0.1.
            drive.hands.wait(0.3f - tap);
            // The first 15 looks, 7.5 seconds, are left for the lane change and aren't judged.
            if (look > 14) worst = std::max(worst, std::abs(drive.position().x - kLane));
        }
        EXPECT_LT(worst, 0.6f) << "vehicle " << car;
    }
}

TEST(FirstDrive, WheelPedalAndSignalWorkUnderThreeFingersAtOnce) {
    Drive drive({});
    drive.driver.getReady();
    drive.hands.steer(-150);
    drive.hands.press(Pedal::Accelerator);
    drive.hands.wait(0.5f);
    int mostFingers = 0;
    // Counts after each frame because the flick is brief and its finger may be up again by the
    // time the call returns.
    drive.play.afterFrame = [&] { mostFingers = std::max(mostFingers, drive.play.game.input().touches().count()); };
    drive.hands.flick(drive.cockpit.arrow1);
    drive.hands.wait(1.5f);

    EXPECT_EQ(mostFingers, 3);
    EXPECT_EQ(drive.cockpit.arrowlight1, 1);
    EXPECT_GT(drive.car.currentSpeed, 15);
    // The signed difference from zero makes a left turn negative even if the heading is given as,
    // say, 340, which becomes -20.
    EXPECT_LT(deltaAngle(0, drive.driver.heading()), -10);
}

TEST(FirstDrive, TiltingTheDeviceSteers) {
    Drive drive({});
    drive.driver.getReady();
    drive.car.imt3->TiltSelect();
    drive.hands.frame();
    EXPECT_EQ(drive.car.imt3->wheelAngle, 0) << "lying flat";

    // A unit vector 30 degrees away from straight down, since the sine of 30 is 0.5; the wheel is
    // expected to turn 90 for it.
    drive.play.game.input().setTilt({0.5f, -0.866f, 0});
    drive.hands.press(Pedal::Accelerator);
    drive.hands.wait(2.5f);
    EXPECT_NEAR(drive.car.imt3->wheelAngle, 90, 0.1f);
    EXPECT_GT(deltaAngle(0, drive.driver.heading()), 10);
}

TEST(FirstDrive, TheSlidePedalsGiveAsMuchAsTheyArePushed) {
    std::vector<float> speeds, brakingDistances;
    // The light push comes first, so index 0 below is the light one and index 1 the firm one.
    for (const float travel : {0.55f, 0.95f}) {
        Drive drive({.prepare = [](Store& store) { store.set(keys::kPedalStyle, PedalStyle::Slide); }});
        drive.hands.slideTravel = travel;
        drive.driver.getReady();
        drive.hands.press(Pedal::Accelerator);
        drive.hands.wait(3);
        speeds.push_back(drive.car.currentSpeed);

        // The light push may still be slower than this after three seconds, so both runs go on to
        // at least 12 before braking.
        ASSERT_TRUE(drive.hands.waitUntil([&] { return drive.car.currentSpeed >= 12; }, 20));
        const Vec3 from = drive.position();
        const float energy = square(drive.car.rb->speed());
        drive.driver.stop();
        // Braking distance grows with the square of the speed, so dividing by it makes runs from
        // different speeds comparable: 8 from a speed of 4 and 18 from 6 both give 0.5.
        brakingDistances.push_back(distance(from, drive.position()) / energy);
    }
    EXPECT_GT(speeds[0], 4);
    EXPECT_GT(speeds[1], 1.5f * speeds[0]);
    EXPECT_LT(brakingDistances[1], brakingDistances[0]);
}

}  // namespace
}  // namespace kb
