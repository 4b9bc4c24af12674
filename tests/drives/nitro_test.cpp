// Nitro, worked by its key as a finger on its button.

#include "car/nitro.h"
#include "support/drive_test.h"

namespace kb {
namespace {

/// km/h on the speedometer after three seconds of full throttle from rest, with or without nitro.
float speedAfterLaunch(int car, bool nitro) {
    Drive drive({.car = car, .framesPerSecond = 30});
    drive.driver.getReady();
    if (nitro) {
        // A held nitro needs its key kept down for the whole launch, while the other kind is
        // switched by a single press. The row is read unchecked, so the car must have nitro.
        const NitroTrigger trigger = nitroRow(car)->trigger;
        trigger == NitroTrigger::Held ? drive.play.game.input().keyDown(Key::X) : drive.play.press(Key::X);
    }
    drive.hands.press(Pedal::Accelerator);
    drive.hands.wait(3);
    // Makes sure that the two launches being compared really differ in nitro.
    EXPECT_EQ(drive.car.NitroChk, nitro ? 1 : 0) << car;
    return drive.car.currentSpeed;
}

TEST(Nitro, QuickensEveryVehicleThatHasIt) {
    for (const int car :
         {Car::Bugatti, Car::LaFerrari, Car::Lykan, Car::Veneno, Car::G70, Car::Camaro, Car::Mclaren, Car::Sian}) {
        const float plain = speedAfterLaunch(car, false), boosted = speedAfterLaunch(car, true);
        // After 60 km/h without nitro, more than 69 is needed with it.
        EXPECT_GT(boosted, plain * 1.15f) << car << ": " << plain << " against " << boosted;
    }
}

TEST(Nitro, TheFlagshipsFlagOutlastsItsNitroByTwoSecondsAndAToggleTwiceIsOff) {
    {
        Drive drive({.car = Car::Sian, .framesPerSecond = 30});
        Input& keys = drive.play.game.input();
        keys.keyDown(Key::X);
        // Half a second of nitro, then one second after the release the flag still stands. With
        // the key down again for 1.1 s, 2.1 s have passed since the release: the flag has gone
        // although nitro is on.
        drive.play.wait(0.5f);
        keys.keyUp(Key::X);
        drive.play.wait(1);
        EXPECT_EQ(drive.car.SianNitroChk, 1);
        keys.keyDown(Key::X);  // on again before the 2 s are up: the flag still goes when they are
        drive.play.wait(1.1f);
        EXPECT_EQ(drive.car.NitroChk, 1);
        EXPECT_EQ(drive.car.maxTorque, 1800);
        EXPECT_EQ(drive.car.SianNitroChk, 0);
    }
    Drive drive({.car = Car::G70, .framesPerSecond = 30});
    // This car's nitro is a toggle: the first press doubles the torque from 500 to 1000, the
    // second restores it.
    drive.play.press(Key::X);
    EXPECT_EQ(drive.car.maxTorque, 1000);
    drive.play.press(Key::X);
    EXPECT_EQ(drive.car.NitroChk, 0);
    EXPECT_EQ(drive.car.maxTorque, 500);
}

TEST(Nitro, TheFlameGoesOutWithTheAcceleratorEvenAfterTheNitro) {
    Drive drive(
        {.car = Car::Bugatti, .framesPerSecond = 30, .prepare = [](Store& store) { store.set(keys::kNitro, 1); }});
    drive.driver.getReady();
    Input& keys = drive.play.game.input();
    keys.keyDown(Key::X);
    drive.hands.press(Pedal::Accelerator);
    drive.hands.wait(0.5f);
    EXPECT_TRUE(drive.car.Nitro->activeSelf());
    // The accelerator stays down past the end of the nitro, so that lifting the foot is what is
    // tested.
    keys.keyUp(Key::X);
    drive.hands.wait(0.2f);
    drive.hands.press(Pedal::None);
    drive.hands.wait(0.2f);
    EXPECT_FALSE(drive.car.Nitro->activeSelf());
}

}  // namespace
}  // namespace kb
