/*
 * Follows the player from the title's mode cards, or from trigger zones in the field, to the scene
 * that each leads to, and checks what has been stored on the way. A card stores a play mode and
 * loads a relay scene, which leads on to the drive. Zones and gifts are tried alone in a bare
 * scene with a body already inside them. The store carries over from one step to the next within a
 * test, so later expectations build on earlier ones.
 */
#include "common/layers.h"
#include "common/play_mode.h"
#include "common/tags.h"
#include "content/scenes/menu_scenes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/inspection.h"
#include "menu/gifts.h"
#include "menu/loading_screen.h"
#include "menu/menu_test.h"
#include "menu/scene_moves.h"

namespace kb {
namespace {

class SceneFlow : public MenuTest {
protected:
    SceneFlow() { game.scenes().add("Field", emptyScene); }

    /// Puts a zone with that component in an empty scene, and a body inside it.
    template <class Zone>
    Ref<Zone> driveInto() {
        // Loading the scene afresh clears away the previous zone. Zone and body are added without
        // a position and so overlap from the start. No frame runs in here, which leaves the caller
        // time to set the component's fields; a Ref is returned because the component may be gone
        // after the trigger.
        play.load("Field");
        Object& zone = game.scene().add("Zone").setLayer(Layer::Zone);
        zone.add<BoxCollider>().setTrigger(true);
        Object& body = game.scene().add("Body").setLayer(Layer::MainCar);
        body.add<BoxCollider>();
        body.add<RigidBody>();
        return zone.add<Zone>();
    }
};

TEST_F(SceneFlow, EachModeStoresItsCodeAndLeadsToItsDrive) {
    struct Way {
        const char* card;
        const char* choice;
        int mode;
        const char* relay;
        const char* drive;
        // FreeRun follows TimeAttack with the same mode 9 and expects 0, so a flag left standing
        // at 1 would show.
        int timeAttack = 0;
    };
    for (const Way& way : {
             Way{"Modes/CourseTest", "", 1, "MiddleScene_Ginung", "Car_Drive_Ginung"},
             Way{"Modes/RoadTest", "", 2, "MiddleScene_Juhang", "Car_Drive_Juhang"},
             Way{"Modes/Parking", "", 12, "MiddleScene_Parking", "Parking"},
             Way{"Modes/Playground", "", 11, "MiddleScene_CarPlayGround", "CarPlayGround"},
             Way{"Modes/RaceTrack", "TimeAttack", 9, "MiddleScene_CarRacingTrack", "CarRacingTrack", 1},
             Way{"Modes/RaceTrack", "FreeRun", 9, "MiddleScene_CarRacingTrack", "CarRacingTrack"},
             Way{"Modes/OpenCity", "Day", 20, "MiddleScene_NewCity", "NewCityDay"},
             Way{"Modes/OpenCity", "Night", 20, "MiddleScene_NewCity", "NewCityNight"},
         }) {
        SCOPED_TRACE(way.drive);
        openTitle();
        play.tap(way.card);
        // The choice is a button of the relay scene, so the test must have arrived there before it
        // taps.
        ASSERT_TRUE(arrivesIn(way.relay));
        if (*way.choice) play.tap(way.choice);
        EXPECT_TRUE(arrivesIn(way.drive));
        EXPECT_EQ(store.get(keys::kPlayMode), way.mode);
        EXPECT_EQ(store.get(keys::kTimeAttack), way.timeAttack);
    }
}

TEST_F(SceneFlow, FreeDrivingFirstAsksWhereToStart) {
    openTitle();
    play.tap("Modes/FreeDrive");
    play.tap("Places/Place2");
    // Escape closes the list of places without opening the quit menu. Place2 stays picked:
    // reopening the list and pressing Return starts at position 2.
    play.press(Key::Escape);
    EXPECT_FALSE(isShown("FreeDriveMenu") || isShown("QuitMenu"));
    play.tap("Modes/FreeDrive");
    play.press(Key::Return);
    EXPECT_TRUE(arrivesIn("Car_Drive_Juhang"));
    EXPECT_EQ(store.get(keys::kPlayMode), 4);
    EXPECT_EQ(store.get(keys::kStartPosition), 2);
}

TEST_F(SceneFlow, OfTwoQuickPressesTheStoredModeIsTheOneThatLoads) {
    openTitle();
    play.tap("Modes/OpenCity");
    EXPECT_FALSE(play.canPress("Modes/RaceTrack")) << "the loading screen covers the cards";
    // Called directly because the cards are covered by now. This later request wins on both
    // counts: 9 replaces OpenCity's 20 in the store, and the race track's relay is the scene that
    // loads.
    game.scene().find<LoadingScreen>()->Pu9();
    play.wait(0.5f);
    EXPECT_EQ(store.get(keys::kPlayMode), 9);
    EXPECT_EQ(game.scene().name(), "MiddleScene_CarRacingTrack");

    play.press(Key::Escape);
    EXPECT_TRUE(arrivesIn("New_first_Scene"));
    EXPECT_EQ(store.get(keys::kPlayMode), 0);
}

TEST_F(SceneFlow, TheModeWithoutADriveIsStoredAndLeadsNowhere) {
    openTitle();
    game.scene().find<LoadingScreen>()->Pu5();
    // Long enough to notice a load, as the race track's relay arrives within half a second in the
    // test above.
    play.wait(1);
    EXPECT_EQ(store.get(keys::kPlayMode), PlayMode::Unassigned);
    EXPECT_EQ(game.scene().name(), scenes::kShowroom);
}

// Uses a bare Game instead of the fixture, because the test depends on which scenes are
// registered.
TEST(MissingDrive, ItsModeCannotBeChosenAndItsRelayLeadsBackToTheShowroom) {
    Game game;
    game.store().set(keys::kLanguageButton, kEnglish.button);
    game.store().set(keys::kLanguageName, std::string(kEnglish.name));
    game.scenes().add("New_first_Scene", buildShowroom);
    game.scenes().add("MiddleScene_Parking", buildParkingRelay);
    // The name is registered but has no builder, which makes this the drive that cannot be loaded.
    game.scenes().add("Parking", nullptr);
    // A borrowed builder will do, since this scene just has to count as present and is not loaded
    // here.
    game.scenes().add("CarPlayGround", buildParkingRelay);
    // Index 1 is the parking relay, the second scene added. With no drive to go on to, it has
    // given way to the showroom three frames later.
    game.scenes().load(1);
    for (int frame = 0; frame < 3; ++frame) game.frame(0.02f);
    ASSERT_EQ(game.scene().name(), "New_first_Scene");

    std::vector<std::string> modes;
    for (const PressableControl& control : pressableControls(game.scene())) {
        if (control.path.find("/Modes/") != std::string::npos) modes.push_back(control.path);
    }
    // The drive decides and not the relay: Playground can be pressed though no relay of its own is
    // registered, while Parking has a relay and drops out.
    EXPECT_THAT(modes, testing::ElementsAre("Canvas/MainMenu/Modes/Playground"));
}

TEST_F(SceneFlow, PortalsStoreTheirModeAndThePlayersTagFollowsIt) {
    // Loads a fresh scene and gives the tag component one frame to act on the mode in the store,
    // so call it after that mode has been set.
    const auto tagNow = [&] {
        play.load("Field");
        Object& marked = game.scene().add("Marked");
        marked.add<TagNameChange>();
        play.frame();
        return marked.tag;
    };
    driveInto<ParkingExit>();
    EXPECT_TRUE(arrivesIn("MiddleScene_Juhang"));
    EXPECT_EQ(store.get(keys::kPlayMode), 7);
    EXPECT_EQ(tagNow(), tags::kFreeJuhang);
    driveInto<ParkingEnter>();
    EXPECT_TRUE(arrivesIn("MiddleScene_Parking"));
    EXPECT_EQ(store.get(keys::kPlayMode), 12);
    // Mode 12 brings no tag, so the object keeps the one it was made with.
    EXPECT_EQ(tagNow(), kUntagged);
    driveInto<PlayEnter>();
    EXPECT_TRUE(arrivesIn("MiddleScene_CarPlayGround"));
    EXPECT_EQ(store.get(keys::kPlayMode), 11);
    // Set by hand, since no portal in this test leads to mode 2.
    store.set(keys::kPlayMode, 2);
    EXPECT_EQ(tagNow(), tags::kMainCar);
}

TEST_F(SceneFlow, PickupsAndTheTimedGiftUnlockTheirOwnVehiclesOnly) {
    const auto locked = [&] {
        std::vector<int> cars;
        for (int car = 0; car < kCarCount; ++car) {
            if (!isUnlocked(store, car)) cars.push_back(car);
        }
        return cars;
    };
    driveInto<CarGift>();
    EXPECT_TRUE(arrivesIn("New_first_Scene"));
    EXPECT_THAT(locked(), testing::ElementsAre(5, 10, 12, 13, 15, 16, 17, 18, 19));

    play.load("Field");
    game.scene().add("Timer").add<InvokeGetGift>();
    // The checks at 179 and 181 seconds close in on a delay of three minutes.
    play.wait(179);
    EXPECT_FALSE(isUnlocked(store, Car::Camaro));
    play.wait(2);
    EXPECT_TRUE(isUnlocked(store, Car::Camaro));

    driveInto<CarGift_All>();
    EXPECT_TRUE(arrivesIn("New_first_Scene"));
    // Nine were locked after the first pickup. The timer has freed the Camaro and this pickup the
    // others, apart from 10 and 16.
    EXPECT_THAT(locked(), testing::ElementsAre(10, 16));
}

TEST_F(SceneFlow, AHoverGiftIsThereOnlyForItsVehicleAndOnlyOnce) {
    const auto showsItsButton = [&](int car) {
        store.set(keys::kCar, car);
        const Ref<CarGift_MclarenHover> gift = driveInto<CarGift_MclarenHover>();
        Object& button = game.scene().add("Button").setActive(false);
        // Has to be set before the first frame, in which the trigger may already fire.
        gift->MclarenHoverBtn = button;
        play.wait(0.2f);
        // The gift removes itself whether or not it showed its button.
        EXPECT_FALSE(gift);
        return button.activeSelf();
    };
    EXPECT_FALSE(showsItsButton(Car::Sian));
    EXPECT_EQ(store.get(keys::kMclarenHover.key), 0);
    EXPECT_TRUE(showsItsButton(Car::Mclaren));
    EXPECT_EQ(store.get(keys::kMclarenHover.key), 17);
    // The right vehicle again, but the 17 stored by the previous call now keeps the button hidden.
    EXPECT_FALSE(showsItsButton(Car::Mclaren));
}

}  // namespace
}  // namespace kb
