// The driver getting out of a walk-out car, walking round and getting back in.

#include "cockpit_test.h"
#include "drivescene/gear_swich.h"
#include "engine/render/camera.h"
#include "onfoot/character.h"
#include "onfoot/interaction.h"
#include "onfoot/interaction_car.h"

namespace kb {
namespace {

class GettingOut : public CockpitTest {
protected:
    /// The drive begins with the driver walking up, and ends that at the wheel.
    void walkUp(int vehicle) {
        game.store().set(keys::kCar, vehicle);
        play.load(kSlab);
        play.frame();
        ASSERT_EQ(hub->OnFoot, 1);
        ASSERT_TRUE(play.waitUntil([&] { return hub->OnFoot == 0; }, 10)) << "car " << vehicle;
        play.wait(3.5f);  // until the driver may get out again
    }
    Character& driver() { return *hub->CharPhy->get<Character>(); }
    bool atTheWheel() {
        return hub->OnFoot == 0 && hub->CanvasCar->object().activeSelf() && !hub->CharPhy->activeSelf() &&
               hub->CarInPerson->activeSelf();
    }
    void getOut() {
        tap("WalkOut/PersonBtn");
        ASSERT_EQ(hub->OnFoot, 1);
        ASSERT_TRUE(
            play.waitUntil([&] { return driver().interaction->GetState() == CharacterInteraction::State::Move; }, 5));
        play.wait(1);
    }
    /// Walks a few steps away and back by the keys, jumps, and gets in by the interaction button or the use key.
    void walkRoundAndGetBackIn(bool byTouch) {
        for (const Key key : {Key::S, Key::W}) {
            hold(key);
            play.wait(0.8f);
            release(key);
        }
        play.press(Key::Space);
        play.wait(1.5f);
        if (byTouch) {
            play.tap("CanvasPerson/CharUi/Gameplay/CharBtn");
        } else {
            play.press(Key::E);
        }
        ASSERT_TRUE(play.waitUntil([&] { return atTheWheel(); }, 8));
    }
};

TEST_F(GettingOut, EveryWalkOutCarsDriveBeginsWithTheDriverGettingIn) {
    for (const int vehicle : {Car::Aven, Car::R8, Car::Ferrari, Car::LaFerrari, Car::Lykan, Car::Veneno,
                              Car::VenenoRoadster, Car::G70, Car::Camaro, Car::Mclaren, Car::Sian}) {
        walkUp(vehicle);
        EXPECT_TRUE(atTheWheel()) << "car " << vehicle;
        EXPECT_EQ(Camera::main(game.scene()), hub->UpCamera) << "car " << vehicle;
        EXPECT_TRUE(hub->CanvasUP->object().activeSelf());
    }
}

TEST_F(GettingOut, OutWalkingAndBackInByEachStyleOfDoorComesBackToTheSameView) {
    // Conventional, scissor, butterfly, rear-hinged and roadster.
    for (const int vehicle : {Car::R8, Car::Aven, Car::LaFerrari, Car::Lykan, Car::VenenoRoadster}) {
        walkUp(vehicle);
        for (const bool top : {false, true}) {
            if (top) {
                for (int i = 0; i < 3; ++i) tap("View");  // look-at, orbit, top
            }
            const Ref<Camera> view = Camera::main(game.scene());
            getOut();
            EXPECT_FALSE(hub->CanvasCar->object().activeSelf());
            EXPECT_EQ(Camera::main(game.scene()), hub->CarEnterCamera);
            EXPECT_GT(glm::distance(hub->CharPhy->position(), hub->CarInActive->position()), 1)
                << "the driver stands clear of the seat";

            // The keys walk, and no longer work the pedals or the lever.
            const float lever = hub->slider->value();
            hold(Key::Z);
            hold(Key::R);
            EXPECT_EQ(car().breakon, 0);
            release(Key::Z);
            release(Key::R);
            EXPECT_EQ(hub->slider->value(), lever);

            walkRoundAndGetBackIn(/*byTouch=*/!top);
            EXPECT_EQ(Camera::main(game.scene()), view) << "car " << vehicle;
            play.wait(1);
        }
    }
}

TEST_F(GettingOut, InTheTestsGettingOutDisqualifies) {
    for (const int mode : {PlayMode::CourseTest, PlayMode::RoadTest}) {
        game.store().set(keys::kPlayMode, mode);
        getIn(Car::R8);
        play.wait(1);
        EXPECT_TRUE(atTheWheel()) << "no walk up in a test";
        hub->PersonChk();
        play.wait(0.2f);
        EXPECT_TRUE(game.clock().paused());
        EXPECT_TRUE(hub->PanelAnim->activeSelf());
        EXPECT_TRUE(hub->CanvasCar->object().activeSelf()) << "the drive is left as it was";
        EXPECT_TRUE(hub->silkyuck->isPlaying());
    }
}

}  // namespace
}  // namespace kb
