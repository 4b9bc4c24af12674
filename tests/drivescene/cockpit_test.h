#pragma once

#include <gmock/gmock.h>

#include "car/car_controller.h"
#include "common/layers.h"
#include "common/play_mode.h"
#include "common/settings.h"
#include "content/hud/drive.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "harness/playtest.h"

namespace kb {

/// The real rig, HUD and hub on a bare slab, worked by fingers and keys. A test fails if it leaves a miss on record.
class CockpitTest : public testing::Test {
protected:
    static constexpr std::string_view kSlab = "Slab";

    CockpitTest() {
        game.scenes().add(std::string(kSlab), [this](Scene& scene) -> SceneBuild {
            scene.add("Ground", {0, -1, 0}).setLayer(Layer::Ground).add<BoxCollider>(Vec3(2000, 2, 2000));
            hub = addDrive(scene, settings);
            co_return;
        });
        game.store().set(keys::kLanguageName, std::string("English"));
        game.store().set(keys::kPlayMode, int{PlayMode::Parking});
    }
    void TearDown() override { EXPECT_THAT(game.misses().entries(), testing::IsEmpty()); }

    void getIn(int vehicle = Car::Accent) {
        game.store().set(keys::kCar, vehicle);
        play.load(kSlab);
        play.wait(0.6f);
        // A drive in a walk-out car begins with the driver walking up to it and getting in.
        EXPECT_TRUE(play.waitUntil([&] { return hub->OnFoot == 0; }, 10)) << "the driver never got in";
    }
    void hold(Key key) {
        game.input().keyDown(key);
        play.wait(0.1f);
    }
    void release(Key key) {
        game.input().keyUp(key);
        play.wait(0.1f);
    }
    /// Presses one key while another is held.
    void pressWith(Key held, Key key) {
        hold(held);
        play.press(key);
        play.wait(0.4f);
        release(held);
    }
    void startUp(int vehicle = Car::Accent) {
        getIn(vehicle);
        tap("Belt");
        pressWith(Key::Down, Key::K);
        ASSERT_EQ(hub->keyswnum, 1);
    }
    /// Leaves an automatic creeping forwards.
    void moveOff(int vehicle = Car::Accent) {
        startUp(vehicle);
        tap("ParkingBrake");
        pressWith(Key::Down, Key::D);
    }
    void tap(std::string_view control) { play.tap("CanvasCar/Panel/" + std::string(control)); }

    CarControleScriptAndroid& car() { return *hub->imt; }
    bool helpIs(int slot) { return hub->helptext->text() == hub->gamjumtxtGp(slot).in(game.locale()); }

    Playtest play;
    Game& game = play.game;
    DriveSettings settings;
    Ref<GearSwich> hub;
};

}  // namespace kb
