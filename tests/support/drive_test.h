#pragma once

#include <gmock/gmock.h>

#include "common/play_mode.h"
#include "common/scene_names.h"
#include "common/settings.h"
#include "drivescene/gear_swich.h"
#include "engine/input/input.h"
#include "harness/test_driver.h"
#include "harness/test_scenes.h"
#include "menu/gifts.h"

namespace kb {

/// A game with the test driver at the wheel. The running test fails if it leaves a miss on record.
struct Drive {
    struct Options {
        int car = Car::Accent;
        std::string_view scene = kTestField;
        int mode = PlayMode::Parking;
        int framesPerSecond = 60;
        SoundOutput sound = SoundOutput::None;
        std::function<void(Store&)> prepare;  ///< Writes any further settings.
    };

    Playtest play;
    TestDriver driver;
    Hands& hands = driver.hands;
    GearSwich& cockpit = driver.cockpit();
    CarControleScriptAndroid& car = driver.car();

    explicit Drive(const Options& options)
        : play({.sound = options.sound}, options.framesPerSecond), driver(loaded(play, options)) {}
    ~Drive() { EXPECT_THAT(play.game.misses().entries(), testing::IsEmpty()); }

    Vec3 position() const { return car.object().position(); }
    /// Drives straight on until the speedometer shows that much, and leaves the pedals and the wheel alone.
    [[nodiscard]] bool speedUpTo(float speed, float limit = 60) {
        const auto untilFastEnough = [&](Intent& intent) { intent.finished = car.currentSpeed >= speed; };
        const LegReport report = driver.drive({.path = driver.ahead().straight(5000).path,
                                               .speed = speed + 5,
                                               .stopAtEnd = false,
                                               .timeLimit = limit,
                                               .watch = untilFastEnough});
        hands.press(Pedal::None);
        hands.steer({});
        return static_cast<bool>(report);
    }

private:
    static Playtest& loaded(Playtest& play, const Options& options) {
        Store& store = play.game.store();
        store.set(keys::kLanguageName, std::string("English"));
        store.set(keys::kCar, options.car);
        store.set(keys::kPlayMode, options.mode);
        if (options.prepare) options.prepare(store);
        play.load(options.scene);
        play.frame();
        // A drive in a walk-out car begins with the driver walking up to it and getting in.
        if (const Ref<Object> hub = play.game.scene().find("GearSwich")) {
            const GearSwich& cockpit = *hub->get<GearSwich>();
            EXPECT_TRUE(play.waitUntil([&] { return cockpit.OnFoot == 0; }, 10)) << "the driver never got in";
        }
        return play;
    }
};

/// Runs `drive`, which a gift box on the way ends by taking the player to the showroom, where the vehicle can then be
/// confirmed. The driver's car goes with the scene it leaves, so the drive ends in a miss of it.
inline void expectGiftOnTheWay(Playtest& play, int car, const std::function<void()>& drive) {
    EXPECT_FALSE(isUnlocked(play.game.store(), car));
    try {
        drive();
        ADD_FAILURE() << "no gift box on the way";
    } catch (const Miss&) {
    }
    EXPECT_TRUE(play.waitUntil([&] { return play.game.scene().name() == scenes::kShowroom; }, 5));
    EXPECT_TRUE(isUnlocked(play.game.store(), car));
    EXPECT_THAT(play.game.misses().entries(), testing::IsEmpty());
}

/// Every car index but the motorbike's.
inline std::vector<int> fourWheelers() {
    std::vector<int> cars;
    for (int car = 0; car < kCarCount; ++car) {
        if (car != Car::Motorbike) cars.push_back(car);
    }
    return cars;
}

}  // namespace kb
