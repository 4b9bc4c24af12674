// The driver getting out of a walk-out car, walking round and getting back in.

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/string_cast.hpp>

#include "cockpit_test.h"
#include "common/scene_names.h"
#include "drivescene/gear_swich.h"
#include "engine/audio/audio.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "onfoot/animator_movement.h"
#include "onfoot/character.h"
#include "onfoot/gui.h"
#include "onfoot/interaction.h"
#include "onfoot/interaction_car.h"
#include "presentation/vehicle_damage.h"

namespace kb {
namespace {

/// A pavement beside the car's left, the driver's side, up a kerb.
constexpr float kKerb = 0.14f;
// At 3 wide the pavement reaches from x -5.7 to -2.7, which leaves room at road level between the
// car and the kerb.
constexpr float kPavementX = -4.2f;  // its middle
constexpr Vec3 kPavement{3, kKerb, 400};

// Adds a second slab with a kerb to the cockpit fixture, and the steps of a walk. They build on
// one another: walkUp ends at the wheel at a moment when getOut is allowed, getOut ends with the
// driver free to move, and walkRoundAndGetBackIn ends at the wheel again.
class GettingOut : public CockpitTest {
protected:
    static constexpr std::string_view kKerbside = "Kerbside slab";

    GettingOut() {
        // The base class has already registered the plain slab, and a test chooses by the name it
        // loads. The builder runs on loading, so hub is empty until then and points to the new hub
        // afterwards.
        game.scenes().add(std::string(kKerbside), [this](Scene& scene) -> SceneBuild {
            Object& ground = scene.add("Ground", {0, -1, 0}).setLayer(Layer::Ground);
            ground.add<BoxCollider>(Vec3(2000, 2, 2000));
            ground.add<MeshRenderer>(MeshBuilder().color(rgb(0x6d7178)).floor({0, 1, 0}, {400, 400}).build(),
                                     materials::matt());
            Object& pavement = scene.add("Pavement", {kPavementX, kKerb / 2, 0}).setLayer(Layer::Ground);
            // Centred at half the kerb's height, the box has its underside at 0 and its top at
            // 0.14.
            pavement.add<BoxCollider>(kPavement);
            pavement.add<MeshRenderer>(MeshBuilder().color(rgb(0xc4bdb2)).box(kZero, kPavement).build(),
                                       materials::matt());
            hub = addDrive(scene, settings);
            co_return;
        });
    }

    /// The drive begins with the driver walking up, and ends that at the wheel.
    void walkUp(int vehicle) {
        // The car is chosen before the load, because the rig is built for it then.
        game.store().set(keys::kCar, vehicle);
        play.load(kSlab);
        play.frame();
        // Unlike getIn, this insists that the walk up has begun; a drive that started at the wheel
        // would otherwise pass unnoticed.
        ASSERT_EQ(hub->OnFoot, 1);
        ASSERT_TRUE(play.waitUntil([&] { return hub->OnFoot == 0; }, 10)) << "car " << vehicle;
        play.wait(3.5f);  // until the driver may get out again
    }
    Character& driver() { return *hub->CharPhy->get<Character>(); }
    // All four signs must agree, so a driver who is half way in, with OnFoot already 0 but the
    // walker still showing, does not count.
    bool atTheWheel() {
        return hub->OnFoot == 0 && hub->CanvasCar->object().activeSelf() && !hub->CharPhy->activeSelf() &&
               hub->CarInPerson->activeSelf();
    }
    void getOut(bool byKey = false) {
        if (byKey) {
            play.press(Key::G);
        } else {
            tap("WalkOut/PersonBtn");
        }
        ASSERT_EQ(hub->OnFoot, 1);
        // OnFoot turns to 1 while the driver is still climbing out, so the wait goes on until the
        // interaction reports that he can move.
        ASSERT_TRUE(
            play.waitUntil([&] { return driver().interaction->GetState() == CharacterInteraction::State::Move; }, 5));
        play.wait(1);
    }
    /// Walks a few steps away and back by the keys, jumps, and gets in by the interaction button or the use key.
    void walkRoundAndGetBackIn(bool byTouch) {
        // Both keys are held equally long, so the driver ends up near the door again, where the
        // button or the use key can get him in.
        for (const Key key : {Key::S, Key::W}) {
            hold(key);
            play.wait(0.8f);
            release(key);
        }
        play.press(Key::Space);
        play.wait(1.5f);
        if (byTouch) {
            play.tap("Panel_Person/CharUi/Gameplay/CharBtn");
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
        // The first pass gets out by the button and back in by touch; the second does both by
        // keys, from the view three taps further on.
        for (const bool top : {false, true}) {
            if (top) {
                for (int i = 0; i < 3; ++i) tap("View");  // look-at, orbit, top
            }
            // Noted before getting out, since the walking camera then takes over as the main one.
            const Ref<Camera> view = Camera::main(game.scene());
            getOut(/*byKey=*/top);
            EXPECT_FALSE(hub->CanvasCar->object().activeSelf());
            EXPECT_EQ(Camera::main(game.scene()), hub->CarEnterCamera);
            EXPECT_GT(glm::distance(hub->CharPhy->position(), hub->CarInActive->position()), 1)
                << "the driver stands clear of the seat";

            // The keys walk, and no longer work the pedals, the lever or the mending of the car.
            const float lever = hub->slider->value();
            // Z goes down first and is still held when R follows, the order in which a pedal and
            // the lever are worked from the seat.
            hold(Key::Z);
            hold(Key::R);
            EXPECT_EQ(car().breakon, 0);
            release(Key::Z);
            release(Key::R);
            EXPECT_EQ(hub->slider->value(), lever);
            VehicleDamage& damage = *hub->imt2;
            // Makes a dent by hand, without a crash: one node is pushed up by 0.1. Without it the
            // F key would have nothing to mend, and an unchanged position would prove nothing.
            damage.DamageActive = 1;
            ASSERT_FALSE(damage.nodes.empty());
            Object& bent = *damage.nodes.front();
            bent.setLocalPosition(bent.localPosition() + kUp * 0.1f);
            const Vec3 dent = bent.localPosition();
            play.press(Key::F);
            // Gives any mending time to show before the node is compared.
            play.wait(1);
            EXPECT_EQ(bent.localPosition(), dent) << "mended from outside the car";

            walkRoundAndGetBackIn(/*byTouch=*/!top);
            EXPECT_EQ(Camera::main(game.scene()), view) << "car " << vehicle;
            play.wait(1);
        }
    }
}

/// The test driver of a round: parks, gets out, walks round the car, steps up the kerb, runs, jumps and gets back in,
/// by fingers on the screen as a player would.
class RoundTheCar : public GettingOut {
protected:
    static constexpr int kStick = 41;  // the finger on the stick

    Vec3 local(Vec3 world) { return hub->MainCar->pointToLocal(world); }
    // Lets the way round be given in the car's own frame, so that it fits wherever park has left
    // the car.
    Vec3 world(Vec3 inCar) { return hub->MainCar->pointToWorld(inCar); }
    Vec3 walker() { return hub->CharPhy->position(); }

    /// Drives a few metres on and stops in park with the belt off.
    void park() {
        tap("Belt");
        // After an earlier round keyswnum can still be 1, since park does not turn it back; the
        // key is then left alone.
        if (hub->keyswnum != 1) pressWith(Key::Down, Key::K);
        ASSERT_EQ(hub->keyswnum, 1);
        tap("ParkingBrake");
        pressWith(Key::Down, Key::D);
        play.wait(2.5f);
        hold(Key::Down);
        ASSERT_TRUE(play.waitUntil([&] { return car().currentSpeed == 0; }, 6));
        // P is pressed while Down is still held, like K and D before it, and the pedal is let go
        // only afterwards.
        play.press(Key::P);
        release(Key::Down);
        // The parking brake and the belt work as toggles: the first taps took the brake off and
        // put the belt on, and these two undo that, after which the way out must appear.
        tap("ParkingBrake");
        tap("Belt");
        ASSERT_TRUE(play.waitUntil([&] { return hub->PersonBtn->activeInScene(); }, 2)) << "no way out";
    }
    Rect stick() { return hub->MoveBtn->get<Image>()->rect().screenRect(); }
    // Turns a push from -1 to 1 on each axis into a point on the screen within the stick's area. A
    // push of {0, 0.9} lands half way across and at (0.9 + 1) / 2 = 0.95 of the height.
    Vec2 onStick(Vec2 push) {
        const Rect area = stick();
        return area.min + (push + 1.0f) / 2.0f * (area.max - area.min);
    }
    /// Steers by the stick through the points, turning the view with the stick's sideways push.
    void walkThrough(const std::vector<Vec3>& points, bool running = false, float near = 0.7f) {
        Input& fingers = game.input();
        // A short touch just before the lasting one makes a double tap, which sets the driver
        // running. The frames between let the press and the release each be seen.
        if (running) {
            fingers.fingerDown(kStick, onStick({0, 0.9f}));
            play.frame();
            fingers.fingerUp(kStick, onStick({0, 0.9f}));
            play.frame();
        }
        fingers.fingerDown(kStick, onStick({0, 0.9f}));
        for (const Vec3& point : points) {
            // Starts afresh for each point, so a long way with many points does not run out of
            // time.
            float left = 10;  // seconds before the driver counts as stuck
            while (true) {
                Vec3 to = point - walker();
                // Height is left out, so that stepping up the kerb does not add to the distance.
                to.y = 0;
                if (glm::length(to) < near) break;
                // The countdown happens inside the assertion, one frame's time on each pass;
                // without it a driver who is stuck would keep the loop going for ever.
                ASSERT_GT(left -= play.frameTime(), 0)
                    << "stuck at " << glm::to_string(walker()) << " on the way to " << glm::to_string(point);
                Vec3 ahead = Camera::main(game.scene())->object().forward();
                ahead.y = 0;
                // The signed angle from the view to the point, with the sine from the cross
                // product and the cosine from the dot product. A point to the right is positive:
                // straight to the right gives about 1.57.
                const float turn = std::atan2(glm::cross(normalized(ahead), normalized(to)).y,
                                              glm::dot(normalized(ahead), normalized(to)));
                // The turn is capped so that the driver keeps walking as he turns. An angle of
                // 1.57 gives 1.88, cut to 0.8, which leaves sqrt(1 - 0.64) = 0.6 of push forwards;
                // 0.25 gives 0.3 sideways and about 0.95 forwards. The factor 0.999 keeps the push
                // just inside the unit circle.
                const float side = std::clamp(turn * 1.2f, -0.8f, 0.8f);
                fingers.fingerMove(kStick, onStick({side, std::sqrt(1 - side * side) * 0.999f}));
                play.frame();
                // Checked on every frame, since getting in by accident would end the walk half
                // way.
                ASSERT_EQ(hub->OnFoot, 1);
                ASSERT_TRUE(Camera::main(game.scene())) << "no view";
            }
        }
        fingers.fingerUp(kStick, onStick({0, 0}));
        play.frame();
    }
    void round(int vehicle, int no) {
        // The assertions sit in shared helpers, so the trace is what tells which car and round a
        // failure belongs to.
        SCOPED_TRACE(testing::Message() << "car " << vehicle << ", round " << no);
        park();
        // Rounds 0 to 4 with the door shut, one in each view, and 5 to 9 with it opened first.
        const bool doorOpen = no >= 5;
        if (doorOpen) {
            // The door's button may be folded away behind Parts, or still be out from an earlier
            // round, so Parts is tapped only when needed.
            if (!play.canPress("CanvasCar/Panel/PartButtons/Door")) tap("PartButtons/Parts");
            tap("PartButtons/Door");
            ASSERT_TRUE(play.waitUntil([&] { return hub->DoorChk == 1 && hub->DoorIkChk == 0; }, 4));
        }
        // Counts on starting in the chase view, which the end of each round restores. Rounds 0 and
        // 5 stay in it, and round 7 taps twice.
        for (int i = 0; i < no % 5; ++i) tap("View");
        const float shown = hub->SWCameraV;
        const Ref<Camera> view = Camera::main(game.scene());
        getOut();

        // Round the car, two metres off it, from the driver's door back past the boot, up the far side and back
        // past the bonnet; then up the kerb, a run along the pavement, a jump, and back down to the door.
        const float side = local(walker()).x < 0 ? -1.0f : 1.0f;
        ASSERT_LT(side, 0) << "the driver's door is on the left";
        const Vec3 door = walker();
        // With side at -1 the corners lie at x -2, 2, 2 and -2 in the car's frame, the first two
        // 3.6 behind its middle and the last two 3.6 ahead.
        walkThrough({world({2.0f * side, 0, -3.6f}), world({-2.0f * side, 0, -3.6f}), world({-2.0f * side, 0, 3.6f}),
                     world({2.0f * side, 0, 3.6f})});
        const Vec3 kerbside = world({2.0f * side, 0, 3.6f});
        // From here x is the world's, because the pavement does not move with the car. The driver
        // goes 2 past the corner and then runs back to 6 before it, a stretch of 8.
        walkThrough({{kPavementX, 0, kerbside.z + 2}});
        // Allows 0.03 for the way the walker rests on the ground; 0.11 is still well above the
        // road at 0.
        EXPECT_GT(walker().y, kKerb - 0.03f) << "not up the kerb";
        walkThrough({{kPavementX, 0, kerbside.z - 6}}, /*running=*/true, 1.2f);
        EXPECT_EQ(driver().animatorMovement->RunChk, 1) << "did not run";
        play.tap("Panel_Person/JumpBtn");
        play.wait(1.2f);
        // Aims 0.4 nearer the car than the spot where he got out. Coming straight across, he may
        // stop 0.7 short of the aim, which is still within 0.3 of that spot.
        walkThrough({{door.x + 0.4f, 0, door.z}});

        play.tap("Panel_Person/CharUi/Gameplay/CharBtn");
        ASSERT_TRUE(play.waitUntil([&] { return atTheWheel(); }, 10)) << "never back at the wheel";
        // The look-at view is the exception: getting back in from it leads to UpCamera, while the
        // other views must return as they were.
        EXPECT_EQ(Camera::main(game.scene()), shown == ViewShown::kLookAt ? hub->UpCamera : view);
        // The door's button is a toggle, so a door opened for this round is shut again before the
        // next one taps it.
        if (doorOpen) {
            tap("PartButtons/Door");
            ASSERT_TRUE(play.waitUntil([&] { return hub->DoorChk == 0 && hub->DoorIkChk == 0; }, 4));
        }
        // Back to the chase view for the next round.
        while (hub->SWCameraV != ViewShown::kChase) tap("View");
    }
};

TEST_F(RoundTheCar, TenTimesRunningByEachStyleOfDoorInEveryViewWithTheDoorOpenAndShut) {
    for (const int vehicle : {Car::R8, Car::Aven, Car::LaFerrari, Car::Lykan, Car::VenenoRoadster}) {
        game.store().set(keys::kCar, vehicle);
        // walkUp loads the plain slab, so its steps are repeated here for the one with the kerb.
        play.load(kKerbside);
        play.frame();
        ASSERT_TRUE(play.waitUntil([&] { return hub->OnFoot == 0; }, 10)) << "car " << vehicle;
        play.wait(3.5f);
        for (int no = 0; no < 10; ++no) {
            round(vehicle, no);
            // A failed ASSERT leaves only the function it stands in, so it is looked for here;
            // otherwise the next round would start from a drive left half way.
            if (HasFatalFailure()) return;
        }
    }
}

TEST_F(GettingOut, InTheTestsGettingOutDisqualifies) {
    for (const int mode : {PlayMode::CourseTest, PlayMode::RoadTest}) {
        game.store().set(keys::kPlayMode, mode);
        getIn(Car::R8);
        play.wait(1);
        EXPECT_TRUE(atTheWheel()) << "no walk up in a test";
        // Called directly on the hub, so the result does not depend on whether the button is
        // showing.
        hub->PersonChk();
        play.wait(0.2f);
        EXPECT_TRUE(game.clock().paused());
        EXPECT_TRUE(hub->PanelAnim->activeSelf());
        EXPECT_TRUE(hub->CanvasCar->object().activeSelf()) << "the drive is left as it was";
        EXPECT_TRUE(hub->silkyuck->isPlaying());
    }
}

TEST_F(GettingOut, OnFootThePauseMenuSilencesTheDriveAndLeadsOnAgainOrHome) {
    game.store().set(keys::kCar, Car::Aven);
    play.load(kSlab);
    // Short enough to catch the driver still walking up, so the menu can be tried without getting
    // out first.
    play.wait(0.3f);
    ASSERT_EQ(hub->OnFoot, 1);
    // Looks the menu up through hub on each call, because the restart below replaces the hub.
    const auto paused = [&] { return hub->Panel_Person->find("CharUi/OnFootPause")->activeInScene(); };
    const auto pause = [&] {
        play.tap("Panel_Person/CharUi/Gameplay/MenuBtn");
        EXPECT_TRUE(paused());
        EXPECT_TRUE(game.audio().paused());
        EXPECT_EQ(game.clock().timeScale, 1) << "the world goes on behind it";
    };

    pause();
    play.tap("Panel_Person/CharUi/OnFootPause/Menu/Play");
    EXPECT_FALSE(paused());
    EXPECT_FALSE(game.audio().paused());

    pause();
    const Ref<GearSwich> before = hub;
    play.tap("Panel_Person/CharUi/OnFootPause/Menu/Restart");
    // The old reference turns empty when its scene goes, which tells a real restart from a hub
    // that was there all along.
    ASSERT_TRUE(play.waitUntil([&] { return !before && game.scene().find<GearSwich>(); }, 5))
        << "the drive of the play mode begins again";
    // The restart loads the play mode's own scene and not the slab, so the slab's builder does not
    // set hub and it has to be found by hand.
    hub = game.scene().find<GearSwich>();
    play.wait(0.3f);
    EXPECT_FALSE(game.audio().paused());
    ASSERT_EQ(hub->OnFoot, 1);

    play.press(Key::Escape);
    EXPECT_TRUE(paused());
    const CGUI& gui = *hub->Panel_Person->find("CharUi")->get<CGUI>();
    // These keys open windows on foot, and must do nothing while the menu is up.
    for (const Key window : {Key::Tab, Key::C}) play.press(window);
    EXPECT_FALSE(gui.showInventory || gui.showIneractionMenu) << "a window opened behind the menu";
    play.tap("Panel_Person/CharUi/OnFootPause/Menu/HOMEButton");
    EXPECT_TRUE(play.waitUntil([&] { return game.scene().name() == scenes::kShowroom; }, 5));
    EXPECT_EQ(game.clock().timeScale, 1);
    EXPECT_FALSE(game.audio().paused());
}

TEST_F(GettingOut, ReachingTheSeatWithTheOnFootMenuOpenClosesItAndTheDriveIsHeard) {
    game.store().set(keys::kCar, Car::Aven);
    play.load(kSlab);
    // The menu does not stop the world, so a driver caught here keeps walking and reaches the seat
    // with it still open.
    play.wait(1.5f);  // on the way to the door
    play.tap("Panel_Person/CharUi/Gameplay/MenuBtn");
    ASSERT_TRUE(game.audio().paused());
    ASSERT_TRUE(play.waitUntil([&] { return atTheWheel(); }, 10));
    // Opening the menu paused the sound, and nobody presses Play here, so getting in has to bring
    // it back.
    EXPECT_FALSE(game.audio().paused());
    EXPECT_FALSE(hub->Panel_Person->find("CharUi/OnFootPause")->activeSelf());
}

}  // namespace
}  // namespace kb
