/*
 * Checks what a car takes from the store when its scene starts: its tag and place from the play
 * mode, and its paint and pedal style from earlier choices. The keys are written before the scene
 * is loaded, since they are read as the car starts. A store outlives scene loads, so one test can
 * change a setting, load again and look at the new car.
 */
#include "common/paint.h"
#include "common/tags.h"
#include "content/hud/drive.h"
#include "engine/render/mesh_renderer.h"
#include "support/drive_test.h"

namespace kb {
namespace {

TEST(CarStart, ThePlayModeDecidesTheTagAndThePlace) {
    struct Case {
        int mode, car, startPosition;
        std::string_view tag;
        float x;
        int modeAfter;
    };
    using namespace PlayMode;
    // The start position indexes the spawn points, so 1 gives x = 5, and 99, beyond the list,
    // falls back to the first at x = 4. The bus has its own start in the road test, but leaves the
    // parking place like any car. An unknown car number such as -7 still gets the ordinary start.
    const Case cases[] = {
        {RoadTest, Car::Accent, 1, tags::kMainCar, 1, RoadTest},
        {RoadTest, Car::Bus, 1, tags::kMainCar, 2, RoadTest},
        {FreeDriveFromParking, Car::Bus, 1, tags::kFreeJuhang, 3, FreeDrive},
        {FreeDrive, Car::Accent, 1, tags::kFreeJuhang, 5, FreeDrive},
        {FreeDrive, Car::Accent, 99, tags::kFreeJuhang, 4, FreeDrive},
        {Playground, -7, 1, tags::kMainCar, 1, Playground},
    };
    Playtest play;
    play.game.scenes().add("Starts", [](Scene& scene) -> SceneBuild {
        const auto at = [](float x) { return Pose{{x, 0, 0}}; };
        // Each place has an x of its own, so the car's x alone tells which start was used.
        addDrive(scene, {.start = at(1), .busStart = at(2), .fromParking = at(3), .spawnPoints = {at(4), at(5)}});
        co_return;
    });
    Store& store = play.game.store();
    for (const Case& start : cases) {
        store.set(keys::kPlayMode, start.mode);
        store.set(keys::kCar, start.car);
        store.set(keys::kStartPosition, start.startPosition);
        play.load("Starts");
        play.frame();
        const auto car = play.game.scene().find<CarControleScriptAndroid>();
        EXPECT_EQ(car->object().tag, start.tag);
        EXPECT_NEAR(car->object().position().x, start.x, 0.01f);
        EXPECT_EQ(car->TagVar, start.mode == RoadTest);
        // Starting from the parking place is used up by the start: the stored mode turns into
        // plain free drive.
        EXPECT_EQ(store.get(keys::kPlayMode), start.modeAfter);
    }
    // The lookups made along the way must have left no entry among the misses.
    EXPECT_THAT(play.game.misses().entries(), testing::IsEmpty());
}

TEST(CarStart, AStoredModeWhoseStartsTheSceneLacksLeavesTheCarAtItsOwn) {
    Playtest play;
    play.game.scenes().add("OneStart", [](Scene& scene) -> SceneBuild {
        // Only the ordinary start is given: no spawn points and no parking place for the two
        // free-drive modes to use.
        addDrive(scene, {.start = Pose{{1, 0, 0}}});
        co_return;
    });
    Store& store = play.game.store();
    for (const int mode : {PlayMode::FreeDrive, PlayMode::FreeDriveFromParking}) {
        store.set(keys::kPlayMode, mode);
        store.set(keys::kCar, Car::Spark);
        play.load("OneStart");
        play.frame();
        const auto car = play.game.scene().find<CarControleScriptAndroid>();
        EXPECT_NEAR(car->object().position().x, 1, 0.01f);
        EXPECT_EQ(car->maxTorque, 400);  // the start went on to the vehicle's own values
        // The mode for starting from the parking place is turned into free drive even when the
        // scene has no such place.
        EXPECT_EQ(store.get(keys::kPlayMode), PlayMode::FreeDrive);
    }
    EXPECT_THAT(play.game.misses().entries(), testing::IsEmpty());
}

TEST(CarStart, TheStoredPaintAndPedalStyleComeBack) {
    Drive drive({.car = Car::G70, .prepare = [](Store& store) { store.set(*keys::paint(Car::G70), 5); }});
    EXPECT_EQ(drive.car.body->find("Body00")->get<MeshRenderer>()->materials[0]->mainColor, kPalette[5]);
    EXPECT_TRUE(drive.car.TouchPedal1->activeSelf());
    EXPECT_EQ(drive.play.game.store().get(keys::kPedalStyle), 0);

    // Switches to the sliding pedals on the running car; only the store can carry that choice into
    // the scene loaded next.
    drive.car.SlidePedal();
    drive.play.load(kTestField);
    drive.play.frame();
    // Looked up again because the load replaced the scene, and drive.car belonged to the old one.
    const auto car = drive.play.game.scene().find<CarControleScriptAndroid>();
    EXPECT_FALSE(car->TouchPedal1->activeSelf());
    EXPECT_TRUE(car->SlidePedal1->activeSelf());

    // And back, by the pause menu's toggle.
    for (int frame = 0; frame < 600 && !drive.play.canPress("CanvasCar/Panel/PauseBTn"); ++frame) drive.play.frame();
    drive.play.tap("CanvasCar/Panel/PauseBTn");
    drive.play.tap("CanvasCar/Panel/TouchPedal");
    EXPECT_EQ(car->PedalChk, PedalStyle::Touch);
    EXPECT_EQ(drive.play.game.store().get(keys::kPedalStyle), PedalStyle::Touch);
    EXPECT_TRUE(car->TouchPedal1->activeSelf());
    EXPECT_FALSE(car->SlidePedal1->activeSelf());
}

}  // namespace
}  // namespace kb
