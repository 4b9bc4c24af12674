/*
 * Plays the driving course through the simulated game and checks what it records. The first test
 * enters through the menus as a new player and takes the stages in order. The others start from a
 * CourseDrive, which has the stages open and one begun, then adjust the cockpit, the candidate or
 * the driver before the run. Results are read from the fault codes, the store, the score and the
 * buttons that can be pressed afterwards.
 */
#include "drives/course_test.h"
#include "menu/gifts.h"

namespace kb {
namespace {

using testing::ElementsAre;
constexpr int kWhole = TestProgress::kWholeCourse;

TEST(Course, ANewPlayerPassesTheStagesInTurnAndThenTheWholeTest) {
    Playtest play({}, 30);
    const Store& store = play.game.store();
    // Gives a scene five seconds to come up by name and returns false if it doesn't, so that
    // callers can assert on it.
    const auto arrives = [&](std::string_view scene) {
        return play.waitUntil([&] { return play.game.scene().name() == scene; }, 5);
    };
    play.game.scenes().load(0);
    play.wait(0.6f);
    play.tap("LanguageMenu/Panel/Korean");
    play.tap("MainMenu/Showroom");
    play.wait(2.1f);
    play.tap("Confirm");
    play.wait(2.1f);
    play.tap("Modes/CourseTest");
    ASSERT_TRUE(arrives(scenes::kCourse));

    // The order matters: passing a stage stores stage + 1, which is what opens the next. After
    // stage 3, for instance, the store must read 4.
    for (const int stage : {0, 1, 2, 3, 4, 5, 6, 7, 8, kWhole}) {
        SCOPED_TRACE(stage);
        play.wait(0.5f);
        {
            // Driver and candidate live only within this block, so they are made afresh for each
            // stage and gone before the result sheet is tapped away.
            TestDriver driver(play);
            CourseCandidate candidate(play, driver);
            if (stage == CourseStage::Controls) {
                EXPECT_THROW(candidate.choose(stage + 1), PlaytestError) << "locked";
            }
            candidate.choose(stage);
            ASSERT_TRUE(candidate.take()) << driver.cockpit().gamjumtxt->text();
            EXPECT_EQ(driver.cockpit().score, 100);
        }
        EXPECT_EQ(store.get(keys::kCourseStage), stage + 1);
        EXPECT_EQ(store.get(keys::kCourseLicence), stage >= CourseStage::FullCourse);
        play.tap("CanvasFault/PanelAnim/Sheet/ButtonCh3");
    }

    play.wait(0.5f);
    play.tap("scrollp/Showroom");
    ASSERT_TRUE(arrives(scenes::kShowroom));
    play.wait(0.6f);
    EXPECT_TRUE(play.game.scene().find("CourseLicence"));
    EXPECT_TRUE(isUnlocked(store, Car::Ferrari));
    EXPECT_THAT(play.game.misses().entries(), testing::IsEmpty());
}

TEST(Course, TheTruckAndTheFlagshipScoreFullMarksInBothVariantsAtBothFrameRates) {
    for (const int car : {Car::Truck, Car::Sian}) {
        for (const int variant : {0, 1}) {
            for (const int rate : {30, 60}) {
                SCOPED_TRACE(testing::Message() << "car " << car << ", variant " << variant << ", at " << rate);
                CourseDrive drive(kWhole, car, rate);
                // Set after the constructor has chosen the stage and before take() drives it, so
                // that both variants are sure to run.
                drive.cockpit.randomvar = variant;
                EXPECT_TRUE(drive.candidate.take());
                // Exactly these two codes in this order: a single deduction on the way would add
                // another and fail the test.
                EXPECT_THAT(drive.codes(), ElementsAre(CourseFault::Parked, CourseFault::Passed));
                EXPECT_EQ(drive.cockpit.audiovar, CourseStep::EndBox);
            }
        }
    }
}

TEST(Course, ForgivesALateAndWanderingDriver) {
    CourseDrive drive(kWhole);
    drive.candidate.lateness = 0.7f;
    drive.driver.wander = 0.3f;
    EXPECT_TRUE(drive.candidate.take());
    EXPECT_THAT(drive.codes(), ElementsAre(CourseFault::Parked, CourseFault::Passed));
}

TEST(Course, EightyPassesAndLessFailsAndStoresNothing) {
    for (const int score : {80, 79}) {
        CourseDrive drive(CourseStage::FullCourse);
        // Takes the points off beforehand: 20 leaves 80 and 21 leaves 79, as long as the run
        // itself loses none.
        drive.cockpit.deduct(100 - score);
        // True for the failing score as well, so the verdict has to come from the last fault code.
        EXPECT_TRUE(drive.candidate.take());
        const bool passed = score == 80;
        EXPECT_EQ(drive.codes().back(), passed ? CourseFault::Passed : CourseFault::Failed);
        EXPECT_EQ(drive.play.game.store().get(keys::kCourseLicence), passed);
        // The bool adds 0 or 1: a failure leaves the value that CourseDrive stored, a pass moves
        // it on by one.
        EXPECT_EQ(drive.play.game.store().get(keys::kCourseStage), CourseStage::FullCourse + passed);
        drive.hands.wait(3);
        drive.play.press(Key::Return);
        drive.play.wait(1);
        EXPECT_TRUE(drive.play.canPress("scrollp/Begin"));
    }
}

TEST(Course, ThePauseMenuLeadsOnBackToTheStagesAndHome) {
    for (const std::string_view button : {"CONTINUEButton", "AGAINButton", "HOMEButton"}) {
        SCOPED_TRACE(button);
        CourseDrive drive(CourseStage::Hill);
        drive.play.tap("PauseBTn");
        drive.play.tap(button);
        drive.play.wait(3);
        EXPECT_FALSE(drive.halted());
        EXPECT_EQ(drive.play.canPress("scrollp/Begin"), button == "AGAINButton");
        EXPECT_EQ(drive.play.game.scene().name(), button == "HOMEButton" ? scenes::kShowroom : scenes::kCourse);
    }
}

TEST(Course, RetryAndFinishLeadFromADisqualificationBackToTheStages) {
    // Pointers to members, because each pass builds a new cockpit and the button can only be
    // looked up once that exists.
    for (const auto button : {&HudParts::ButtonCh2, &HudParts::ButtonCh3}) {
        CourseDrive drive(CourseStage::Hill);
        drive.candidate.answerUntil(CourseStep::Driving);
        ASSERT_FALSE(drive.candidate.driveTo(course::onHill(course::kHillLength)));
        drive.hands.press(Pedal::None);
        drive.hands.steer({});
        drive.hands.wait(3);
        drive.play.tap((drive.cockpit.*button)->path());
        drive.play.wait(1);
        EXPECT_FALSE(drive.halted());
        EXPECT_TRUE(drive.play.canPress("scrollp/Begin"));
    }
}

}  // namespace
}  // namespace kb
