// The flagship's rear spoiler, which follows its speed and brakes as an air brake, and its wind and turbine layers.

#include "car/aeroplane_audio.h"
#include "support/drive_test.h"

namespace kb {
namespace {

class AirBrake : public testing::Test {
protected:
    // The car is made ready here, after the members below are built, so each test starts with it
    // able to drive.
    AirBrake() { drive.driver.getReady(); }

    /// As it is drawn.
    float spoilerAngle() const { return deltaAngle(0, eulerAngles(spoiler.localRotation()).x); }

    Drive drive{{.car = Car::Sian, .framesPerSecond = 30}};
    // These references are all taken out of `drive`, so it has to stay declared above them:
    // members are initialised in the order of declaration.
    CarControleScriptAndroid& car = drive.car;
    AeroplaneAudio& audio = *car.object().get<AeroplaneAudio>();
    Object& spoiler = *car.body->find("Body03");
};

TEST_F(AirBrake, RisesWithSpeedBrakesUpToItsStopAndSinksAgain) {
    EXPECT_TRUE(audio.enabled());
    ASSERT_TRUE(drive.speedUpTo(100));
    drive.hands.wait(0.2f);
    // At 100 this expects (100 - 60) * 0.25 = 10 degrees.
    EXPECT_NEAR(spoilerAngle(), (car.currentSpeed - 60) * 0.25f, 1.2f) << "at " << car.currentSpeed;

    drive.hands.press(Pedal::Brake);
    drive.hands.wait(0.05f);
    const float rising = spoilerAngle();
    drive.hands.wait(0.3f);
    EXPECT_GT(spoilerAngle(), rising);
    // It stops at the first frame that finds it past about 18.4 degrees.
    EXPECT_GE(spoilerAngle(), 18.3f);
    // One frame's turn may come on top of the stop: 80 degrees a second at 30 frames a second is
    // about 2.7, so the limit is about 21.2 degrees.
    EXPECT_LT(spoilerAngle(), 18.5f + 80.0f / 30) << "the air brake did not stop";

    drive.hands.press(Pedal::None);
    // The speed must be under 60 before the brake goes down again, or the spoiler would rise as
    // before.
    ASSERT_TRUE(drive.hands.waitUntil([&] { return car.currentSpeed < 50; }, 20));
    drive.hands.press(Pedal::Brake);
    drive.hands.wait(3);
    EXPECT_NEAR(spoilerAngle(), 0, 0.5f) << "it did not sink below 60";
}

TEST_F(AirBrake, WindAndTurbineFollowTheThrottleAndFallSilentWithTheKey) {
    const auto loudest = [&] {
        float volume = 0;
        for (const AudioSource* layer : audio.layers())
            volume = std::max(volume, layer->isPlaying() ? layer->volume : 0);
        return volume;
    };
    drive.hands.wait(1);
    EXPECT_NEAR(audio.planeSpeed, 5, 0.01f) << "the idle floor";
    EXPECT_NEAR(loudest(), 0.025f, 0.001f);

    ASSERT_TRUE(drive.speedUpTo(120));
    const float flying = audio.planeSpeed;
    EXPECT_GT(flying, 5);
    // At 120 the limit is 120 * 0.2 + 0.5 = 24.5.
    EXPECT_LE(flying, car.currentSpeed * 0.2f + 0.5f) << "the pseudo-speed outran a fifth of the speed";

    drive.hands.press(Pedal::Brake);
    ASSERT_TRUE(drive.hands.waitUntil([&] { return car.currentSpeed == 0; }, 20));
    drive.hands.flick(drive.cockpit.keyobject);
    drive.hands.wait(2);
    EXPECT_EQ(audio.planeSpeed, 0);
    EXPECT_EQ(loudest(), 0) << "heard with the key off";
}

}  // namespace
}  // namespace kb
