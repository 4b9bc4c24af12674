// How each vehicle behaves once it is under way.

#include "car/vehicle_table.h"
#include "support/drive_test.h"

namespace kb {
namespace {

// Puts every vehicle from fourWheelers() through creeping, holding on a slope, braking and hard
// cornering, with limits that depend on its gearbox and class. The fixture starts a fresh drive at
// 30 frames a second for each case and gets the driver ready before the test body runs. The tests
// then work the pedals and wheel through the drive's hands, or let the driver follow a path, and
// measure the car's motion. A separate test repeats the hold in Park with the slide pedals.
class Handling : public testing::TestWithParam<int> {
protected:
    Handling() { driver.getReady(); }

    bool manual() const { return hasManualGearbox(GetParam()); }
    bool everyday() const { return hasSimpleEngineSound(GetParam()); }
    // Lets go of the pedals and waits half a second first, so that the car's last settling is not
    // counted as drift.
    float driftIn(float seconds) {
        drive.hands.press(Pedal::None);
        drive.hands.wait(0.5f);
        const Vec3 from = drive.position();
        drive.hands.wait(seconds);
        return distance(drive.position(), from);
    }

    // Must stay above the two references below, which are bound to its members in order of
    // declaration.
    Drive drive{{.car = GetParam(), .framesPerSecond = 30}};
    TestDriver& driver = drive.driver;
    CarControleScriptAndroid& car = drive.car;
};

TEST_P(Handling, CreepsAtWalkingPaceAndTurnsTightly) {
    drive.hands.press(Pedal::None);
    // A manual car must simply stand still with no pedal pressed, while the others get 25 seconds
    // to reach a steady creep.
    drive.hands.wait(manual() ? 3 : 25);
    if (manual()) {
        EXPECT_EQ(car.currentSpeed, 0);
    } else {
        const float settled = car.currentSpeedB;
        drive.hands.wait(10);
        EXPECT_NEAR(car.currentSpeedB, settled, 1);
        EXPECT_NEAR(car.currentSpeed, 10, 5);
    }

    drive.hands.steer(1000);
    Bounds circle;
    for (int frame = 0; frame < 30 * 25; ++frame) {
        // A manual car does not creep, so short pushes on the accelerator keep it going round at
        // about 7.
        if (manual()) drive.hands.press(car.currentSpeed < 7 ? Pedal::Accelerator : Pedal::None);
        drive.hands.frame();
        // The first two seconds are left out, while the wheel is still turning and the path is not
        // yet a circle.
        if (frame > 30 * 2) circle.add(car.wheelFL->object().position());
    }
    // A whole circle is as wide as it is deep; half of one 12 across would measure 12 by 6.
    EXPECT_NEAR(circle.size().x, circle.size().z, 0.3f) << "not a whole circle";
    EXPECT_LT(circle.size().x, GetParam() == Car::Bus ? 20 : 12);
}

TEST_P(Handling, HoldsOnTheSlopeAndStartsFromIt) {
    const Vec3 from = driver.axlePoint(0.5f);
    const Vec3 foot = kTestSlopeFoot;
    ASSERT_TRUE(driver.drive({{from, from + kForward * 4.0f, foot - kForward * 8.0f, foot + kForward * 15.0f}}));
    // Shows that the car really stands on the slope. On level ground the checks below would prove
    // nothing.
    ASSERT_GT(drive.position().y, 2);

    if (!manual()) {
        driver.select(Lever::Park);
        EXPECT_LT(driftIn(5), 0.005f) << "in P";
        // Out of Park again, so that the parking brake alone has to hold the car.
        driver.select(Lever::Drive);
    }
    driver.setParkingBrake(true);
    EXPECT_LT(driftIn(5), 0.005f) << "on the parking brake";

    driver.setParkingBrake(false);
    float lowest = 0;
    // Keeps the furthest point back, so a roll of more than 0.1 fails even if the car then drives
    // its ten units.
    const auto rollBack = [&](Intent& intent) { lowest = std::min(lowest, intent.along); };
    EXPECT_TRUE(driver.drive({.path = driver.ahead().straight(10).path, .timeLimit = 10, .watch = rollBack}));
    EXPECT_GT(lowest, -0.1f);
}

TEST_P(Handling, ReachesItsSpeedAndBrakesStraight) {
    const float speed = GetParam() == Car::Bus ? 100 : everyday() ? 120 : 200;
    ASSERT_TRUE(drive.speedUpTo(speed));
    const Vec3 from = drive.position();
    // Taken before braking, as the sideways drift is measured against the car's first direction.
    const Vec3 right = car.object().right();
    const float heading = driver.heading();
    driver.stop();
    EXPECT_NEAR(deltaAngle(heading, driver.heading()), 0, 1);
    EXPECT_NEAR(dot(drive.position() - from, right), 0, 0.5f);
    // Mean deceleration from v² / 2d: 30 m/s stopped within 60 m gives 900 / 120 = 7.5 and passes,
    // within 80 m only 5.6 and fails.
    EXPECT_GT(square(speed / kSpeedUnits) / (2 * distance(from, drive.position())), 6) << "m/s²";
}

TEST_P(Handling, NeitherRollsNorSpinsAtFullLock) {
    ASSERT_TRUE(drive.speedUpTo(60));
    float mostTilt = 0, mostSlide = 0;
    // Sampled after every frame, since a peak may come and go within one of the waits.
    drive.play.afterFrame = [&] {
        mostTilt = std::max(mostTilt, angleBetween(car.object().up(), kUp));
        mostSlide = std::max(mostSlide, angleBetween(car.object().forward(), car.rb->velocity()));
    };
    drive.hands.press(Pedal::Accelerator);
    // Straight from one lock to the other with the accelerator held, so the weight swings across
    // the car.
    for (const float lock : {1000.0f, -1000.0f}) {
        drive.hands.steer(lock);
        drive.hands.wait(3);
    }
    EXPECT_LT(mostTilt, 6);
    EXPECT_LT(mostSlide, 25);
}

INSTANTIATE_TEST_SUITE_P(FourWheelers, Handling, testing::ValuesIn(fourWheelers()));

TEST(SlidePedals, LeaveTheCarHeldInParkOnTheSlope) {
    Drive drive({.prepare = [](Store& store) { store.set(keys::kPedalStyle, PedalStyle::Slide); }});
    drive.driver.getReady();
    ASSERT_TRUE(drive.driver.drive({{kZero, kTestSlopeFoot - kForward * 8.0f, kTestSlopeFoot + kForward * 15.0f}}));
    drive.driver.select(Lever::Park);
    drive.hands.press(Pedal::None);
    drive.hands.wait(5);
    EXPECT_LT(drive.car.rb->speed(), 0.01f);
}

}  // namespace
}  // namespace kb
