/*
 * Works the cockpit's menus by taps and keys and checks the state behind them: cameras, hidden
 * controls, the pause menu, retry and home, the fault panel and the spoken phrases. Tests that
 * depend on a play mode put it into the store before the scene is loaded. Several then assert that
 * the clock is back at 1, because a time scale left at 0 would keep the drive that follows from
 * moving.
 */
#include "car/steering_wheel.h"
#include "cockpit_test.h"
#include "common/scene_names.h"
#include "drivescene/course_faults.h"
#include "engine/audio/audio.h"
#include "engine/audio/speech.h"
#include "engine/platform/locale.h"
#include "engine/ui/inspection.h"
#include "engine/ui/toggle.h"

namespace kb {
namespace {

using Menus = CockpitTest;

TEST_F(Menus, TheViewButtonGoesRoundFiveViewsWithOneCameraAtATime) {
    getIn();
    // Taken before the first tap as the reference. The speed text has to stand here in each view
    // except that of DownCamera, where it moves to HandleUI.
    const Vec2 speedAt = hub->speedtext->rect().screenPoint();
    // The list is in the order of the taps, so a change to the cycle of views has to be made here
    // as well.
    for (const auto& camera : {hub->LookatCamera, hub->OrbitCamera, hub->TopCamera, hub->DownCamera, hub->UpCamera}) {
        tap("View");
        EXPECT_EQ(Camera::main(game.scene()), camera);
        EXPECT_EQ(&game.audio().listener()->object(), &camera->object());
        EXPECT_EQ(hub->CanvasUP->object().activeSelf(), camera == hub->UpCamera);
        EXPECT_EQ(hub->CanvasDOWN->object().activeSelf(), camera == hub->DownCamera);
        const Vec2 expected = camera == hub->DownCamera ? hub->HandleUI->rect().screenPoint() : speedAt;
        EXPECT_LT(glm::distance(hub->speedtext->rect().screenPoint(), expected), 0.1f);
    }
}

TEST_F(Menus, HiddenControlsStillWorkAndAllComeBack) {
    startUp();
    tap("Hide");
    EXPECT_THAT(shownTexts(game.scene()), testing::IsEmpty());
    // Hiding works through the alpha: the picture is still there but transparent, and LowBeam
    // below still answers a tap.
    const Ref<Image> brake = car().BrakeBTn->object().find("Picture")->get<Image>();
    EXPECT_EQ(brake->color.a, 0);
    tap("LowBeam");
    EXPECT_EQ(hub->lightsw, 1);

    // The touch pedals are put away while invisible.
    tap("PauseBTn");
    tap("SlidePedal");
    tap("CONTINUEButton");
    tap("Hide");
    // Fails if showing the controls restores only those in use, since the touch brake was swapped
    // for the slide pedal while it was transparent.
    EXPECT_EQ(brake->color.a, 1);
    EXPECT_TRUE(car().BackMirror->activeSelf());
    EXPECT_FALSE(hub->scoretext->enabled());
}

TEST_F(Menus, PauseHaltsTheDriveAndAppliesItsOptionsOnContinuing) {
    moveOff(Car::G70);
    play.press(Key::Escape);
    const Vec3 halted = hub->MainCar->position();
    EXPECT_TRUE(game.audio().paused());
    EXPECT_FALSE(play.canPress("CanvasCar/Panel/AccelBTn"));
    for (const char* control :
         {"TiltControl", "SlidePedal", "SoundControl/NitroControl", "SoundControl/DamageControl"}) {
        tap(control);
    }
    // Compared after the four taps, so using the menu must not let the car move on either.
    EXPECT_EQ(hub->MainCar->position(), halted);

    // The key that paused the drive also continues it. The four options tapped above are read back
    // only now, one expectation for each, because they take effect on continuing.
    play.press(Key::Escape);
    play.wait(0.5f);
    EXPECT_NE(hub->MainCar->position(), halted);
    EXPECT_FALSE(game.audio().paused());
    EXPECT_TRUE(car().imt3->CarControlChk);
    EXPECT_TRUE(play.canPress("CanvasCar/Panel/Accelslider"));
    EXPECT_EQ(std::pair(car().NitroActive, hub->DamageActive), std::pair(1, 1));

    // The pedal style outlasts the scene, and the next menu shows it.
    getIn();
    tap("PauseBTn");
    EXPECT_TRUE(hub->Panel->find("SlidePedal")->get<Toggle>()->on());
    EXPECT_FALSE(hub->Panel->find("SoundControl/DamageControl")->activeSelf());
}

TEST_F(Menus, RetryHomeAndQuitNeverLeaveTheGameHalted) {
    game.store().set(keys::kPlayMode, int{PlayMode::OpenCity});  // which has no place in the list of scenes
    startUp();
    tap("PauseBTn");
    tap("AGAINButton");
    EXPECT_EQ(game.scene().name(), kSlab);
    EXPECT_EQ(hub->keyswnum, 0);
    EXPECT_EQ(game.clock().timeScale, 1);

    tap("PauseBTn");
    tap("EXITButton");
    EXPECT_TRUE(game.quitting());
    // EXIT raises the quitting flag but leaves the scene loaded, so HOME can still be tapped from
    // the same pause menu.
    tap("HOMEButton");
    EXPECT_EQ(game.scene().name(), scenes::kShowroom);
    EXPECT_EQ(game.clock().timeScale, 1);
    EXPECT_FALSE(game.audio().paused());
}

TEST_F(Menus, RetryStartsTheDriveOfThePlayModeOrOfTheSceneAfresh) {
    const std::pair<int, std::string_view> cases[] = {
        {PlayMode::CourseTest, scenes::kCourse},   {PlayMode::RoadTest, scenes::kTestCity},
        {PlayMode::FreeDrive, scenes::kTestCity},  {PlayMode::FreeDriveFromParking, scenes::kTestCity},
        {PlayMode::Parking, scenes::kParking},     {PlayMode::Playground, scenes::kPlayground},
        {PlayMode::RaceTrack, scenes::kRaceTrack},
    };
    for (const auto& [mode, drive] : cases) {
        // Each case starts from the same Parking drive. The mode under test follows after loading,
        // in both the store and SceneChk, so that it is the retry that has to act on it.
        game.store().set(keys::kPlayMode, int{PlayMode::Parking});
        getIn();
        // The slab is no scene of those modes; the scene that the retry loads is.
        game.store().set(keys::kPlayMode, mode);
        hub->SceneChk = mode;
        tap("PauseBTn");
        tap("AGAINButton");
        EXPECT_EQ(game.scene().name(), drive) << "play mode " << mode;
        EXPECT_EQ(game.clock().timeScale, 1);
    }

    // The scenes that have a retry of their own; the car park's goes by the scene that leads into it.
    const std::pair<void (GearSwich::*)(), std::string_view> own[] = {
        {&GearSwich::playagainbtnParking, scenes::kParkingRelay},
        {&GearSwich::playagainbtnPlayGround, scenes::kPlayground},
        {&GearSwich::playagainbtnRacingTrack, scenes::kRaceTrack},
    };
    // The handler goes into the settings before getIn. The play mode stays Parking, for which the
    // table above expects kParking, so a retry that went by the mode instead of the handler would
    // show up here.
    for (const auto& [retry, drive] : own) {
        game.store().set(keys::kPlayMode, int{PlayMode::Parking});
        settings.retry = retry;
        getIn();
        tap("PauseBTn");
        tap("AGAINButton");
        EXPECT_EQ(game.scene().name(), drive);
        EXPECT_EQ(game.clock().timeScale, 1);
    }
}

TEST_F(Menus, TheFaultPanelShowsTheCostAndTheButtonsOfItsCode) {
    // The cost is the drop in hub->score and the amount is the text on the panel. They are
    // separate because ActedEarly shows -5 yet leaves the score alone. The buttons are the last
    // characters of the pressable paths joined together, so "123" means three buttons whose paths
    // end in 1, 2 and 3.
    struct Case {
        int code, cost;
        std::string amount, buttons;
    };
    getIn();
    // The cases share one scene, so Failed has to come last: closing its panel leads to the
    // showroom, while the others return to the slab.
    for (const Case& c : {Case{CourseFault::LineTouched, 15, "-15", "1"},
                          {CourseFault::ActedEarly, 0, "-5", "1"},
                          {CourseFault::NoParkingBrake, 10, "-10", "1"},
                          {CourseFault::Collision, 0, "", "123"},
                          {CourseFault::Failed, 0, "FAIL", "3"}}) {
        SCOPED_TRACE(c.code);
        // Read afresh for each case because deductions add up: after the first three the score is
        // 15 + 0 + 10 = 25 lower.
        const int before = hub->score;
        hub->gamjumwin(c.code);
        play.frame();
        EXPECT_EQ(game.clock().timeScale, 0);
        EXPECT_EQ(before - hub->score, c.cost);
        EXPECT_NE(hub->gamjumtxt->text(), "");
        EXPECT_EQ(hub->gamjumtxt2->text(), c.amount);
        std::string buttons;
        for (const PressableControl& control : pressableControls(game.scene())) buttons += control.path.back();
        EXPECT_EQ(buttons, c.buttons);

        play.press(Key::Return);
        EXPECT_EQ(game.clock().timeScale, 1);
        EXPECT_EQ(game.scene().name(), c.code == CourseFault::Failed ? scenes::kShowroom : kSlab);
    }
}

TEST_F(Menus, OnlyTheExaminersPhrasesAreSpokenInATest) {
    struct Case {
        int mode, phrase;
        bool spoken;
    };
    // The pairs show that the mode decides, not the phrase alone: Arrived is spoken in FreeDrive
    // but not in RoadTest, and Deduction in RoadTest but not in Parking.
    for (const Case& c : {Case{PlayMode::FreeDrive, Phrase::Arrived, true},
                          {PlayMode::FreeDrive, 25, false},
                          {PlayMode::RoadTest, Phrase::Arrived, false},
                          {PlayMode::RoadTest, Phrase::TurnRight, true},
                          {PlayMode::RoadTest, Phrase::Deduction, true},
                          {PlayMode::Parking, Phrase::Deduction, false}}) {
        game.store().set(keys::kPlayMode, c.mode);
        settings.spawnPoints = {Pose()};
        getIn();
        // Cleared before the wait, so a phrase that the drive spoke by itself in those two seconds
        // would also break the exact comparison below.
        game.speech().stop();
        game.speech().clearSpoken();
        play.wait(2);
        hub->VoiceMessage(c.phrase);
        play.wait(0.1f);
        EXPECT_EQ(game.speech().spoken(),
                  c.spoken ? std::vector{hub->NvoiceText[c.phrase]} : std::vector<std::string>())
            << c.mode << ' ' << c.phrase;
    }
}

}  // namespace
}  // namespace kb
