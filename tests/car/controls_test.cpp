/*
 * Drives the car's touch controls with a simulated finger and pedals, and checks what the vehicle
 * makes of them. Steering and gear strokes go in as pixels through the game's input, with a frame
 * run for each point; pedals and most waits go through the hands and driver of a Drive. The
 * results are read straight from the car's, the stick's and the cockpit's own fields. Tests that
 * need a running engine call getReady first, and a brake or clutch keeps its state until the test
 * changes it.
 */
#include "car/gear_stick.h"
#include "car/steering_wheel.h"
#include "support/drive_test.h"

namespace kb {
namespace {

/// Draws one finger through the pixels and leaves it down.
void drag(Playtest& play, const std::vector<Vec2>& pixels) {
    // The finger comes down on the first point and the loop then moves it to that same point, so
    // the press is seen by a frame before any movement. Every move is followed by a frame, the
    // last one by the frame after the loop, so no point is skipped.
    play.game.input().fingerDown(1, pixels.front());
    for (const Vec2 pixel : pixels) {
        play.frame();
        play.game.input().fingerMove(1, pixel);
    }
    play.frame();
}

void lift(Playtest& play) {
    // Releases at the finger's present position, so that letting go adds no movement. Finger 1
    // must still be down, as its touch is dereferenced.
    play.game.input().fingerUp(1, play.game.input().touch(1)->position);
    play.frame();
}

// Gives points on a circle of 80 pixels, 10 degrees apart from straight up, both ends included: 90
// yields ten points, from 0 to 90. A negative count runs anticlockwise, and zero gives the single
// point at the top. The count has to be a multiple of 10 for the last point to land on it.
std::vector<Vec2> roundTheRim(Vec2 middle, int degreesClockwise) {
    std::vector<Vec2> pixels;
    for (int angle = 0; std::abs(angle) <= std::abs(degreesClockwise); angle += degreesClockwise > 0 ? 10 : -10) {
        pixels.push_back(middle + 80.0f * Vec2(std::sin(radians(angle)), std::cos(radians(angle))));
    }
    return pixels;
}

TEST(SteeringWheel, FollowsAFingerThroughWholeTurnsUpToItsLock) {
    for (const int turned : {90, -270, 450, -900}) {
        Drive drive({});
        drive.play.game.setScreenSize({1600, 1200});  // the middle is then no longer where it was at the start
        drive.play.frame();
        const SteeringWheel& wheel = *drive.car.imt3;
        // The centre is read only after the resize and its frame; an earlier one would send the
        // finger round the wrong point.
        drag(drive.play, roundTheRim(wheel.UI_Element->rect().screenPoint(), turned));
        // Only the anticlockwise side is clamped here: 90, -270 and 450 are expected in full,
        // while -900 may go no further than minus the maximum angle.
        EXPECT_NEAR(wheel.wheelAngle, std::max(static_cast<float>(turned), -wheel.maximumSteeringAngle), 0.5f);
    }
}

TEST(SteeringWheel, StaysPutAtRestAndCentresItselfUnderWay) {
    Drive drive({});
    drive.driver.getReady();
    drive.hands.steer(200);
    drive.hands.wait(1);
    // An empty goal lets go of the wheel; it does not steer to 0, as the angle is still expected
    // at 200 a second later.
    drive.hands.steer({});
    drive.hands.wait(1);
    EXPECT_NEAR(drive.car.imt3->wheelAngle, 200, 1);
    EXPECT_NEAR(drive.car.wheelFL->steerAngle, 14.46f, 0.1f);
    EXPECT_NEAR(drive.car.wheelFR->steerAngle, 12.12f, 0.1f);

    drive.hands.press(Pedal::Accelerator);
    drive.hands.wait(1.5f);
    // Compared exactly: the wheel has to land on 0, not hover about it.
    EXPECT_EQ(drive.car.imt3->wheelAngle, 0);
}

TEST(SteeringWheel, TheDeviceSteersFromThePauseMenuUntilTheWheelIsChosenAgain) {
    Drive drive({});
    // A device rolled by 30 degrees, as sin 30° = 0.5 and cos 30° = 0.866. It is set before tilt
    // control is chosen and stays the same throughout, so the wheel's later stillness is not due
    // to a level device.
    drive.play.game.input().setTilt({0.5f, -0.866f, 0});
    const SteeringWheel& wheel = *drive.car.imt3;
    // Picks a control style as a player would, by pausing, tapping the toggle and continuing, then
    // gives the wheel a second to follow.
    const auto choose = [&](std::string_view toggle) {
        drive.play.tap("CanvasCar/Panel/PauseBTn");
        drive.play.tap(std::string("CanvasCar/Panel/") + std::string(toggle));
        drive.play.tap("CanvasCar/Panel/CONTINUEButton");
        drive.hands.wait(1);
    };
    choose("TiltControl");
    EXPECT_NEAR(wheel.wheelAngle, 90, 0.1f);
    choose("HandleControl");
    EXPECT_FALSE(wheel.CarControlChk);
    EXPECT_NEAR(wheel.wheelAngle, 90, 0.1f) << "let go where the tilt left it, at rest, so it stays";
}

TEST(GearStick, ChangesColumnOnlyThroughNeutralAndMovesTheLever) {
    struct Case {
        std::vector<Vec2> way;  ///< -1..1 across the pad.
        int gear;
        Lever::Position lever;
    };
    // Going straight across from first to the top of the middle column leaves first engaged, while
    // a detour through (-0.4, 0) reaches third. The last two strokes end in no gear: one stops
    // between two columns, the other goes up the right column, where only the lower end holds a
    // gear, reverse.
    const Case cases[] = {
        {{{0, 0}, {-0.8f, 0}, {-0.8f, 0.8f}}, 1, Lever::Drive},
        {{{0, 0}, {-0.8f, 0.8f}, {0, 0.8f}}, 1, Lever::Drive},
        {{{0, 0}, {-0.8f, 0.8f}, {-0.4f, 0}, {0, 0.8f}}, 3, Lever::Drive},
        {{{0, 0}, {0, 0.8f}, {0, -0.8f}}, 4, Lever::Drive},
        {{{0, 0}, {0.8f, -0.8f}}, 6, Lever::Reverse},
        {{{0, 0}, {0.5f, 0.8f}}, 0, Lever::Neutral},
        {{{0, 0}, {0.8f, 0.8f}, {0.8f, 0.1f}}, 0, Lever::Neutral},
    };
    Drive drive({.car = Car::Truck});
    drive.hands.holdClutch(true);
    drive.hands.wait(0.1f);
    const virtualjoystick& stick = *drive.car.imt6;
    for (const Case& stroke : cases) {
        // Puts the stick back to neutral, so that a gear left by the previous stroke cannot pass
        // for the result of this one.
        drive.hands.moveStick(ManualGear::Neutral);
        std::vector<Vec2> pixels;
        for (const Vec2 point : stroke.way)
            pixels.push_back(stick.object().get<UiRect>()->screenPoint(kMiddle + point / 2.0f));
        drag(drive.play, pixels);
        lift(drive.play);
        EXPECT_EQ(stick.GearNum, stroke.gear);
        EXPECT_EQ(drive.cockpit.lever(), stroke.lever);
        // The knob has to rest exactly on its gear's slot, 80 units per slot step, and not where
        // the finger left it.
        EXPECT_EQ(stick.joystickImg->rect().anchoredPosition(), virtualjoystick::slotOf(stroke.gear) * 80.0f);
    }
}

TEST(Pedals, LockTheLeverInParkAndReverseAndLightTheTailLamps) {
    Drive drive({});
    drive.driver.getReady();
    drive.hands.press(Pedal::None);  // a brake that was pressed before the engine ran has not lit the lamps
    drive.hands.frame();
    // Selecting leaves the brake pressed, which the brake texture confirms. The brake is then let
    // go, and the slider, lamps and motor input are read 0.1 seconds later, so the tuple shows the
    // state after release.
    const auto letGoIn = [&](Lever::Position position) {
        drive.driver.select(position);
        EXPECT_EQ(drive.car.CarMaterial->mainTexture, drive.car.brakeLig);
        drive.hands.press(Pedal::None);
        drive.hands.wait(0.1f);
        return std::tuple(drive.cockpit.slider->enabled(), drive.car.CarMaterial->mainTexture,
                          drive.car.MotorInputTouch);
    };
    EXPECT_EQ(letGoIn(Lever::Drive), std::tuple(true, drive.car.idleLig, throttle::kCreep));
    EXPECT_EQ(letGoIn(Lever::Neutral), std::tuple(true, drive.car.idleLig, 0.0f));
    EXPECT_EQ(letGoIn(Lever::Reverse), std::tuple(false, drive.car.reverseLig, throttle::kReverseCreep));
    EXPECT_EQ(letGoIn(Lever::Park), std::tuple(false, drive.car.idleLig, 0.0f));
}

TEST(Pedals, RevvingTheSpiderInNeutralBackfiresUntilReleased) {
    Drive drive({.car = Car::Mclaren});
    drive.driver.getReady();
    drive.driver.select(Lever::Neutral);
    drive.hands.press(Pedal::Accelerator);  // a blip too short to backfire leaves the next revs their bangs
    drive.hands.wait(1);
    drive.hands.press(Pedal::None);
    drive.hands.wait(0.5f);
    drive.hands.press(Pedal::Accelerator);
    drive.hands.wait(1.8f);
    // The bangs start somewhere between 1.8 and 3.8 seconds of steady revving; the flame must be
    // dark at the first and lit at the second.
    EXPECT_FALSE(drive.car.BackfireMclarenS->activeSelf());
    drive.hands.wait(2);
    EXPECT_TRUE(drive.car.BackfireMclarenS->activeSelf());
    // However long the revving lasts, the sound's playback position stays within its first 0.32
    // seconds.
    EXPECT_LE(drive.car.BackfireSound->time(), 0.32f);

    drive.hands.press(Pedal::None);
    drive.hands.wait(1);
    EXPECT_FALSE(drive.car.BackfireMclarenS->activeSelf());
}

TEST(Pedals, AChangeOfGearFlashesTheSpidersExhaustOnceForAMoment) {
    Drive drive({.car = Car::Mclaren});
    drive.driver.getReady();
    drive.car.BackfireInvokeG();
    EXPECT_TRUE(drive.car.BackfireMclarenS->activeSelf());
    const float bangAt = drive.car.BackfireSound->time();
    drive.hands.wait(0.1f);
    drive.car.BackfireInvokeG();  // while it still burns: nothing more
    // A sound started afresh would be back near its beginning, so a later position proves that the
    // second call was ignored.
    EXPECT_GT(drive.car.BackfireSound->time(), bangAt);
    // Now 0.35 seconds after the first call, but only 0.25 after the second, which must not have
    // prolonged the flame.
    drive.hands.wait(0.25f);
    EXPECT_FALSE(drive.car.BackfireMclarenS->activeSelf());
    EXPECT_EQ(drive.car.BackfireActive, 0);
}

TEST(Pedals, WithNitroTheAcceleratorLightsTheFlameAndTheBrakeRaisesTheSpoiler) {
    for (const int car : {Car::Bugatti, Car::Sian}) {
        Drive drive({.car = car, .prepare = [](Store& store) { store.set(keys::kNitro, 1); }});
        drive.driver.getReady();
        drive.car.NitroChk = 1;
        drive.hands.press(Pedal::Accelerator);
        ASSERT_TRUE(drive.hands.waitUntil([&] { return drive.car.currentSpeed > 65; }, 10));
        EXPECT_TRUE(drive.car.Nitro->activeSelf());

        drive.driver.stop();
        EXPECT_FALSE(drive.car.Nitro->activeSelf());
        // stop leaves the brake held, which is what keeps the spoiler up at this point.
        EXPECT_EQ(drive.car.SpoilerUp, 1);
        drive.car.NitroChk = 0;  // switched off while the brake is still held
        drive.hands.press(Pedal::None);
        drive.hands.frame();
        // The spoiler must come down on release even though nitro is already off; otherwise it
        // would stay raised for good.
        EXPECT_EQ(drive.car.SpoilerUp, 0);
    }
}

}  // namespace
}  // namespace kb
