/*
 * Takes the driver through starting and pulling out, and checks the help line, the pointers, the
 * switches and the forces on the wheels at each stage. The order of the inputs matters: belt, then
 * key with the brake held, then parking brake, lever and signal. Tests about a later stage skip
 * ahead with startUp or moveOff, while those about the key itself begin at getIn with the engine
 * off.
 */
#include "car/gear_stick.h"
#include "cockpit_test.h"

namespace kb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Starting : public CockpitTest {
protected:
    // Collects the names of the visible pointers in the order of the visit. ElementsAre compares
    // that order too, so rearranging the objects under arrowobj can break the tests.
    std::vector<std::string> hints() {
        std::vector<std::string> shown;
        hub->arrowobj->visit([&](const Object& object) {
            if (object.name.starts_with("pointer") && object.activeInScene()) shown.push_back(object.name);
        });
        return shown;
    }
};

TEST_F(Starting, TheScreenLeadsFromTheBeltToPullingOut) {
    getIn();
    EXPECT_TRUE(helpIs(Message::FastenBelt));
    EXPECT_THAT(hints(), ElementsAre("pointer1"));
    play.press(Key::B);
    EXPECT_TRUE(helpIs(Message::BrakeFirst));
    EXPECT_THAT(hints(), ElementsAre("pointer2", "pointer9"));

    // Neither a refusal nor the end of its message may leave the learner without an instruction.
    play.press(Key::K);
    // Long enough for the refusal to run out, after which the instruction must still be there.
    play.wait(2.5f);
    EXPECT_TRUE(helpIs(Message::BrakeFirst));
    pressWith(Key::Down, Key::K);
    EXPECT_TRUE(helpIs(Message::ReleaseParkingBrake));
    EXPECT_THAT(hints(), ElementsAre("pointer3"));
    play.press(Key::Space);
    EXPECT_TRUE(helpIs(Message::LeverToDrive));
    EXPECT_THAT(hints(), ElementsAre("pointer7", "pointer9"));
    pressWith(Key::Down, Key::D);
    EXPECT_THAT(hints(), ElementsAre("pointer11"));
    play.press(Key::Comma);
    EXPECT_THAT(hints(), IsEmpty());
    EXPECT_EQ(hub->helptext->text(), "");

    hold(Key::Up);
    EXPECT_TRUE(play.waitUntil([&] { return hub->SpeedCom > 30; }, 10));
    EXPECT_EQ(hub->speedtext->text(), std::to_string(hub->SpeedCom));
}

TEST_F(Starting, TheGuideFollowsADriverWhoSelectsDriveBeforeReleasingTheParkingBrake) {
    startUp();
    pressWith(Key::Down, Key::D);
    tap("ParkingBrake");
    EXPECT_TRUE(helpIs(Message::SignalLeft));
}

TEST_F(Starting, TheKeyNeedsBeltBrakeAndLeave) {
    struct Case {
        bool belt, brake, allowed;
    };
    // Each case withholds exactly one of the three conditions, so a start in any of them points to
    // the check that was lost.
    for (const Case& c : {Case{false, true, true}, {true, false, true}, {true, true, false}}) {
        settings.keyready = c.allowed;
        getIn();
        if (c.belt) tap("Belt");
        // F1 is held in place of the brake, so both variants press the key in the same way.
        pressWith(c.brake ? Key::Down : Key::F1, Key::K);
        EXPECT_EQ(hub->keyswnum, 0) << c.belt << c.brake << c.allowed;
        EXPECT_FALSE(hub->carenginAudio->isPlaying());
    }
}

TEST_F(Starting, TheTruckIsPutInGearWithClutchAndStick) {
    startUp(Car::Truck);
    tap("ParkingBrake");
    EXPECT_THAT(hints(), ElementsAre("pointer92"));
    play.press(Key::Digit1);
    play.wait(0.4f);
    EXPECT_EQ(hub->imt6->GearNum, ManualGear::Neutral) << "without the clutch";

    // C is the clutch. The order jumps between gears that are not neighbours, and starts over from
    // whatever gear the last step left. Digit 6 is reverse and 0 is neutral; 1 to 5 all put the
    // lever in Drive.
    for (const int gear : {1, 4, 5, 2, 3, 6, 0}) {
        pressWith(Key::C, digitKey(gear));
        EXPECT_EQ(hub->imt6->GearNum, gear);
        EXPECT_EQ(hub->lever(), gear == 0 ? Lever::Neutral : gear == 6 ? Lever::Reverse : Lever::Drive);
    }
}

TEST_F(Starting, StoppingTheEngineResetsEverySwitchButTheHazardLights) {
    moveOff();
    for (const char* control : {"HighBeam", "Wipers", "RightSignal"}) tap(control);
    play.wait(1.5f);
    // Reverse is engaged with the brake held, so that the lever, too, has a position to be reset
    // from.
    pressWith(Key::Down, Key::R);
    tap("Key");
    EXPECT_EQ(hub->keyswnum + hub->sidegearswnum + hub->lightupsw + hub->wipersw2 + hub->arrowlight2, 0);
    EXPECT_FALSE(hub->headlightL->enabled());
    EXPECT_FALSE(car().acceleratorHeld());

    tap("Hazard");
    tap("Key");
    EXPECT_EQ(hub->dangerlight, 1);
}

TEST_F(Starting, AnEngineStoppedBeforeItCatchesStaysSilentAndDark) {
    for (const int vehicle : {Car::Ferrari, Car::Camaro, Car::Mclaren, Car::Sian}) {
        // The engine sound comes on by 3.5 seconds but not by 2, so the first two runs are stopped
        // while the start is still under way and the last one after it.
        for (const float runFor : {0.3f, 2.0f, 3.5f}) {
            SCOPED_TRACE(testing::Message() << "vehicle " << vehicle << " after " << runFor);
            startUp(vehicle);
            play.wait(runFor);
            EXPECT_EQ(hub->EngineSoundG->activeSelf(), runFor > 3);
            tap("Key");
            // Outlasts the rest of the start: stopped at 0.3 seconds, the check comes at about
            // 3.8, when a delayed step that was not cancelled would have switched the sound or
            // lamps on.
            play.wait(3.5f);
            EXPECT_FALSE(hub->EngineSoundG->activeSelf());
            // The reference may be empty, so it is tested before use.
            EXPECT_FALSE(hub->BackfireMclaren && hub->BackfireMclaren->activeSelf());
            for (const Ref<Object>& lamp : hub->dayLamps.lit) EXPECT_FALSE(lamp->activeSelf());
        }
    }
}

TEST_F(Starting, TheLeverNeedsTheBrakeToLeaveOrEnterParkAndReverse) {
    startUp();
    // A point about two thirds along the slider, which selects Drive. It is computed once and
    // touched twice, first without the brake and then with it.
    const Vec2 drive = hub->slider->rect().screenPoint({0.66f, 0.1f});
    const auto touchDrive = [&] {
        game.input().fingerDown(1, drive);
        game.input().fingerUp(1, drive);
        play.wait(0.1f);
    };
    touchDrive();
    EXPECT_EQ(hub->lever(), Lever::Park);
    EXPECT_TRUE(helpIs(Message::LeverToDrive));
    hold(Key::Down);
    touchDrive();
    release(Key::Down);
    EXPECT_EQ(hub->lever(), Lever::Drive);

    // Without the brake the lever does not stay in Drive but stops at Neutral on its way to
    // Reverse, and the letters have to show that.
    play.press(Key::R);
    EXPECT_EQ(hub->lever(), Lever::Neutral);
    EXPECT_EQ(hub->textn->color, kEngagedLetter);
    EXPECT_EQ(hub->textr->color, kOtherLetter);
    EXPECT_TRUE(helpIs(Message::BrakeFirst));
    play.wait(4.5f);  // and then gives the line back
    EXPECT_FALSE(helpIs(Message::BrakeFirst));
}

TEST_F(Starting, OnlyTheRoadTestWarnsOfSpeedAndOnceTheWarningHasGoneItWarnsAgain) {
    moveOff();
    const auto reach = [&](float speed) {
        hold(Key::Up);
        EXPECT_TRUE(play.waitUntil([&] { return car().currentSpeed >= speed; }, 30));
        release(Key::Up);
    };
    // First above the limit outside the road test, where no warning may come. Changing SceneChk at
    // that speed then has to bring it at once.
    reach(65);
    EXPECT_FALSE(helpIs(Message::TooFast));

    hub->SceneChk = PlayMode::RoadTest;
    play.wait(0.1f);
    EXPECT_TRUE(helpIs(Message::TooFast));
    hold(Key::Down);
    // The speed has to drop and the message has to go before the second warning can be told from
    // the first.
    EXPECT_TRUE(play.waitUntil([&] { return car().currentSpeed < 50; }, 10));
    release(Key::Down);
    play.wait(5);
    EXPECT_FALSE(helpIs(Message::TooFast));
    reach(60);
    EXPECT_TRUE(helpIs(Message::TooFast));
}

TEST_F(Starting, NeutralEndsTheCreep) {
    moveOff();
    play.wait(1);
    // Without torque here, the zero after N would prove nothing, hence the assertion that ends the
    // test.
    ASSERT_GT(car().wheelRL->motorTorque, 0);
    play.press(Key::N);
    EXPECT_EQ(car().wheelRL->motorTorque, 0);
}

TEST_F(Starting, SlidePedalsMeterThrottleAndBrakeAndLeaveTheParkingBrakeOn) {
    // Stored before startUp so that the scene comes up with slide pedals.
    game.store().set(keys::kPedalStyle, int{PedalStyle::Slide});
    startUp();
    EXPECT_GT(car().wheelRL->brakeTorque, 0) << "the brake pedal has just been let go";
    tap("ParkingBrake");
    pressWith(Key::Down, Key::D);
    EXPECT_EQ(car().wheelRL->brakeTorque, 0);

    game.input().fingerDown(1, hub->Accelslider->rect().screenPoint());
    play.wait(3);
    // Holding this one point on the slider must give a partial throttle of 5/11, about 0.45, not
    // full power.
    EXPECT_NEAR(car().MotorInputTouch, 5.0f / 11, 0.01f);
    EXPECT_GT(hub->SpeedCom, 5);
    // Cancelled rather than lifted: the throttle must let go in this case too, or the car would
    // not come to rest below.
    game.input().fingerCancel(1);
    for (const Key key : {Key::Down, Key::Z}) {
        hold(key);
        play.wait(2);
        EXPECT_EQ(car().wheelRL->brakeTorque, 3500);
        EXPECT_EQ(hub->SpeedCom, 0);
        release(key);
    }
}

}  // namespace
}  // namespace kb
