// The two flying cars pick up hover mode in the playground, lift off, fly and come down again.

#include "common/scene_names.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics_world.h"
#include "presentation/hovercraft.h"
#include "support/drive_test.h"

namespace kb {
namespace {

class Hovering : public testing::TestWithParam<int> {
protected:
    Hovering() { driver.getReady(); }

    Vec3 pickup() const { return GetParam() == Car::Sian ? Vec3(-30, 0, -60) : Vec3(30, 0, -60); }
    /// Of the middle of the car's floor above whatever lies beneath it.
    float height() {
        const Vec3 from = drive.position() + kUp * 0.5f;
        const auto hit =
            drive.play.game.scenes().active().system<PhysicsWorld>().raycast(from, -kUp, 50, Ovra_Thruster::seen());
        return hit ? hit->distance - 0.5f : 50;
    }
    float tilt() { return angleBetween(car.object().up(), kUp); }
    void toggleHover() {
        hands.tap(*cockpit.HoverBtn);
        hands.wait(1.2f);  // the button's lockout
    }

    Drive drive{{.car = GetParam(), .scene = scenes::kPlayground, .mode = PlayMode::Playground}};
    TestDriver& driver = drive.driver;
    Hands& hands = drive.hands;
    GearSwich& cockpit = drive.cockpit;
    CarControleScriptAndroid& car = drive.car;
    Ovra_HovercraftController& hover = *car.object().get<Ovra_HovercraftController>();
};

TEST_P(Hovering, CollectsItsPickupLiftsOffFliesLevelLandsAndDrivesOn) {
    const Store& store = drive.play.game.store();
    const keys::Gift gift = GetParam() == Car::Sian ? keys::kSianHover : keys::kMclarenHover;
    ASSERT_FALSE(cockpit.HoverBtn->activeSelf()) << "shown before the pickup";
    const Vec3 from = driver.axlePoint(0.5f);
    ASSERT_TRUE(
        driver.drive({{from, from + kForward * 10.0f, pickup() - kForward * 6.0f, pickup() + kForward * 8.0f}}));
    EXPECT_TRUE(gift.collected(store));
    ASSERT_TRUE(cockpit.HoverBtn->activeSelf()) << "no hover button after the pickup";
    const float onWheels = height();
    hands.steer({});

    // Lift-off: the lift builds up over five seconds, and the car rises to about its hover height and stays level.
    toggleHover();
    EXPECT_EQ(cockpit.Airhover, 1);
    EXPECT_FALSE(cockpit.CanvasUP->object().activeSelf()) << "the cockpit's chase canvas stays over a hovercraft";
    hands.wait(7);
    const float hovering = height();
    EXPECT_GT(hovering, onWheels + 2) << "did not lift off";
    EXPECT_LT(hovering, onWheels + 4.5f);
    EXPECT_LT(tilt(), 5);

    // Under thrust it speeds away; the wheel turns and banks it, and it holds its height.
    const Vec3 liftedAt = drive.position();
    hands.press(Pedal::Accelerator);
    hands.wait(1.5f);
    hands.press(Pedal::None);
    const float speed = hover.speed;
    EXPECT_GT(speed, 40) << "km/h";
    EXPECT_GT(dot(drive.position() - liftedAt, car.object().forward()), 12);
    float lowest = 50, highest = 0, mostTilt = 0;
    const float heading = eulerAngles(car.object().rotation()).y;
    hands.steer(200);
    for (int frame = 0; frame < 60 * 2; ++frame) {
        hands.frame();
        lowest = std::min(lowest, height());
        highest = std::max(highest, height());
        mostTilt = std::max(mostTilt, tilt());
    }
    hands.steer(0);
    EXPECT_GT(deltaAngle(heading, eulerAngles(car.object().rotation()).y), 15) << "did not turn right";
    EXPECT_GT(lowest, onWheels + 1) << "came down in the turn";
    EXPECT_LT(highest, hovering + 1);
    EXPECT_LT(mostTilt, 30) << "banked too far";

    // Once the turn has died away, the brake thrusts against the motion until it is slow.
    hands.wait(2);
    hands.press(Pedal::Brake);
    ASSERT_TRUE(hands.waitUntil([&] { return hover.speed < 8; }, 8)) << hover.speed;
    hands.wait(1);

    // Switched off, it sinks gently back onto its wheels, and drives on as a car.
    toggleHover();
    EXPECT_EQ(cockpit.Airhover, 0);
    EXPECT_TRUE(cockpit.CanvasUP->object().activeSelf());
    hands.wait(10);
    EXPECT_LT(height(), onWheels + 0.2f) << "still in the air";
    EXPECT_TRUE(car.wheelRL->isGrounded());
    EXPECT_LT(tilt(), 3);
    hands.press(Pedal::None);
    const Vec3 landed = driver.axlePoint(0.5f);
    const Vec3 ahead = car.object().forward() * Vec3(1, 0, 1);
    EXPECT_TRUE(driver.drive({{landed, landed + normalized(ahead) * 20.0f}}));
}

TEST(HoverSound, TheSpidersTurbineTakesOverFromItsEngineWhileItHovers) {
    Drive drive({.car = Car::Mclaren, .framesPerSecond = 30, .sound = SoundOutput::Buffer, .prepare = [](Store& store) {
                     keys::kMclarenHover.collect(store);
                 }});
    Audio& audio = drive.play.game.audio();
    const auto listen = [&](float seconds) {
        audio.takeRecording();
        drive.hands.wait(seconds);
        return audio.takeRecording();
    };
    drive.driver.getReady();
    drive.hands.wait(4.5f);
    ASSERT_TRUE(drive.cockpit.EngineSoundG->activeSelf());

    drive.hands.tap(*drive.cockpit.HoverBtn);
    drive.hands.wait(6);
    EXPECT_FALSE(drive.cockpit.EngineSoundG->activeSelf()) << "the engine goes on under the jet";
    drive.hands.press(Pedal::Accelerator);
    drive.hands.wait(3);
    const Recording flying = listen(3);
    drive.hands.press(Pedal::Brake);
    EXPECT_GT(flying.left().loudness(), -45) << "the turbine is not heard";

    // Back on its wheels with the key still on, the engine comes back and the turbine stops.
    drive.hands.wait(4);
    drive.hands.tap(*drive.cockpit.HoverBtn);
    drive.hands.wait(1.5f);
    EXPECT_TRUE(drive.cockpit.EngineSoundG->activeSelf());
    EXPECT_FALSE(drive.car.m_Plane2->enabled());
}

TEST(HoverSwitch, LeavesOtherViewsAloneKeepsTheCockpitHiddenAndTheEngineOffWithTheKey) {
    Drive drive({.car = Car::Mclaren, .prepare = [](Store& store) { keys::kMclarenHover.collect(store); }});
    GearSwich& hub = drive.cockpit;
    Hands& hands = drive.hands;
    drive.driver.getReady();
    const auto view = [&] {
        hands.tap(*hub.Panel->find("View"));
        hands.wait(0.2f);
    };
    const auto canvases = [&] {
        return std::pair(hub.CanvasUP->object().activeSelf(), hub.CanvasDOWN->object().activeSelf());
    };

    view();  // the look-at view
    ASSERT_EQ(canvases(), std::pair(false, false));
    hands.tap(*hub.HoverBtn);
    EXPECT_EQ(canvases(), std::pair(false, false));
    for (int step = 0; step < 4; ++step) {
        view();  // orbit, top, interior, chase
        EXPECT_EQ(canvases(), std::pair(false, false)) << "a cockpit canvas over a hovercraft";
    }
    hands.wait(1);

    // Out of hover mode with the key off: the chase canvas comes back, and the engine stays silent.
    hands.flick(hub.keyobject);
    hands.wait(0.5f);
    ASSERT_EQ(hub.keyswnum, 0);
    hands.tap(*hub.HoverBtn);
    EXPECT_EQ(canvases(), std::pair(true, false));
    EXPECT_FALSE(hub.EngineSoundG->activeSelf()) << "the engine sounds with the key off";
}

TEST(HoverThrust, CreepGivesNoneTheBrakeStopsAtWalkingPaceAndReverseGivesAQuarter) {
    Drive drive({.car = Car::Sian, .prepare = [](Store& store) { keys::kSianHover.collect(store); }});
    Hands& hands = drive.hands;
    const Ovra_HovercraftController& hover = *drive.car.object().get<Ovra_HovercraftController>();
    const auto forwardSpeed = [&] { return dot(hover.body().velocity(), drive.car.object().forward()); };
    drive.driver.getReady();
    hands.tap(*drive.cockpit.HoverBtn);
    hands.wait(7);

    // In D with both feet off, the car would creep; the hovercraft stays where it is.
    hands.press(Pedal::None);
    const Vec3 still = drive.position();
    hands.wait(3);
    EXPECT_LT(distance(drive.position() * Vec3(1, 0, 1), still * Vec3(1, 0, 1)), 0.3f) << "the creep thrusts";

    const auto gainIn = [&](float seconds) {
        const float before = forwardSpeed();
        hands.press(Pedal::Accelerator);
        hands.wait(seconds);
        hands.press(Pedal::Brake);
        return forwardSpeed() - before;
    };
    const float ahead = gainIn(0.5f);
    EXPECT_GT(ahead, 4) << "m/s in half a second";
    // The brake thrusts against the motion down to 5 km/h, and no further.
    ASSERT_TRUE(hands.waitUntil([&] { return forwardSpeed() * 3.6f < 5.2f; }, 10)) << "the brake's thrust";
    hands.wait(0.2f);
    const float drifting = forwardSpeed();
    hands.wait(1);
    EXPECT_GT(drifting * 3.6f, 4);
    EXPECT_NEAR(forwardSpeed(), drifting, 0.05f) << "the brake thrusts at walking pace";
    hands.moveLever(Lever::Reverse);
    const float back = gainIn(0.5f);
    EXPECT_NEAR(back / ahead, -0.25f, 0.05f) << "reverse is a quarter of the thrust, backwards";
}

INSTANTIATE_TEST_SUITE_P(Cars, Hovering, testing::Values(Car::Mclaren, Car::Sian));

}  // namespace
}  // namespace kb
