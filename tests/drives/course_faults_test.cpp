/*
 * Makes one driving mistake at a time on the course and checks that it is marked with the right
 * code, cost and text. Each row of kMistakes names a stage, the expected code and a commit
 * function, which the parameterised test runs on a fresh CourseDrive before it waits for the
 * panel. The panel halts the drive, so a test calls driveOn before it goes on. The single tests at
 * the end check how long a repeated fault goes unmarked, and the skip button.
 */
#include "drives/course_test.h"
#include "judging/course/zones.h"

namespace kb {
namespace {

using namespace course;
using namespace CourseFault;

namespace Step = CourseStep;

struct Mistake {
    const char* name;
    int stage;
    Code code;
    // Taken off the 100 that the drive starts with. The rows that disqualify have 0 here, so the
    // score there stays at 100.
    int points;
    bool disqualifies;
    /// Ends at the panel, or soon before it.
    void (*commit)(CourseDrive&);
    int car = Car::Accent;
};

// GoogleTest finds this through the argument's namespace and prints the row's name in place of its
// raw bytes.
void PrintTo(const Mistake& mistake, std::ostream* out) {
    *out << mistake.name;
}

// Goes to the pose, drives on for the distance in after, and then turns through the angle,
// negative to the left. The 30 beyond the arc give the car room to reach the place where the fault
// is marked. The drive's result is dropped, as the panel is expected to cut it short.
void turn(CourseDrive& d, const Pose& from, float angle, float radius, float after = 0.1f) {
    d.candidate.driveTo(from);
    (void)d.driver.drive({.path = d.driver.ahead().straight(after).turn(angle, radius).straight(30).path});
}

void straightOn(CourseDrive& d, const Pose& from, float metres) {
    d.candidate.driveTo(from);
    (void)d.driver.drive({.path = d.driver.ahead().straight(metres).path});
}

/// For a mistake that can only be made after another.
void forget(CourseDrive& d) {
    // With full marks and an empty log, the next fault is counted as if it were the first. driveOn
    // comes last, so nothing marked after the panel is wiped.
    d.cockpit.score = 100;
    d.play.game.scene().system<FaultLog>().faults.clear();
    d.driveOn();
}

void rollBack(CourseDrive& d) {
    // In neutral with no pedal pressed, the slope alone moves the car. The wait of up to 20
    // seconds ends at the first panel, the one for the smaller fault.
    d.candidate.stopOnHill();
    d.driver.select(Lever::Neutral);
    d.hands.press(Pedal::None);
    d.waitForPanel(20);
}

void brakeInBay(CourseDrive& d) {
    d.candidate.reverseIntoBay();
    d.hands.flick(d.cockpit.sidegearobject);
}

const Mistake kMistakes[] = {
    {"EngineNeverStarted", CourseStage::Controls, NeverStarted, 0, true, [](CourseDrive& d) { d.driver.fastenBelt(); }},
    {"LeverMovedEarly", CourseStage::Controls, ActedEarly, 5, false,
     [](CourseDrive& d) {
         d.candidate.answerUntil(Step::GearPrompt);
         d.driver.stop();
         d.hands.moveLever(Lever::Drive);
     }},
    {"StickMovedEarly", CourseStage::Controls, ActedEarly, 5, false,
     [](CourseDrive& d) {
         d.candidate.answerUntil(Step::GearPrompt);
         d.driver.stop();
         d.hands.moveStick(1);
     },
     Car::Truck},
    {"GearCheckMissed", CourseStage::Controls, TooLate, 5, false,
     [](CourseDrive& d) { d.candidate.answerUntil(Step::IntoGear); }},
    {"LeverLeftInDrive", CourseStage::Controls, TooLate, 5, false,
     [](CourseDrive& d) { d.candidate.answerUntil(Step::OutOfGear); }},
    {"HeadlightsMissed", CourseStage::Controls, TooLate, 5, false,
     [](CourseDrive& d) { d.candidate.answerUntil(Step::LightsOn); }},
    {"SignalForLights", CourseStage::Controls, WrongControl, 5, false,
     [](CourseDrive& d) {
         d.candidate.answerUntil(Step::LightsOn);
         d.hands.flick(d.cockpit.arrow2);
     }},
    {"SignalLeftOnInCheck", CourseStage::Controls, TooLate, 5, false,
     [](CourseDrive& d) { d.candidate.answerUntil(Step::SignalOff); }},
    {"WipersMissed", CourseStage::Controls, TooLate, 5, false,
     [](CourseDrive& d) { d.candidate.answerUntil(Step::WipersOn); }},
    {"NeverMovedOff", CourseStage::MovingOff, NeverStarted, 0, true, [](CourseDrive&) {}},
    {"NoSignalAtStart", CourseStage::MovingOff, NoSignalAtStart, 5, false,
     [](CourseDrive& d) {
         d.candidate.signals = false;
         d.candidate.take();
     }},
    {"SignalLeftOn", CourseStage::MovingOff, SignalLeftOn, 5, false,
     [](CourseDrive& d) {
         d.candidate.signals = false;
         d.candidate.answerUntil(Step::Driving);
         d.hands.flick(d.cockpit.arrow1);
         d.candidate.take();
     }},
    {"NoStopOnHill", CourseStage::Hill, NoStopOnHill, 0, true,
     [](CourseDrive& d) { d.candidate.driveTo(onHill(kHillLength)); }},
    {"RolledBack", CourseStage::Hill, RolledBack, 10, false, rollBack},
    {"RolledFarBack", CourseStage::Hill, RolledFarBack, 0, true,
     [](CourseDrive& d) {
         // The short roll is marked first. Once that is forgotten, the car is still in neutral and
         // rolls on to the larger fault.
         rollBack(d);
         forget(d);
     }},
    {"HillStartLate", CourseStage::Hill, HillStartLate, 0, false,
     [](CourseDrive& d) {
         d.candidate.stopOnHill();
         d.hands.wait(30);
         d.candidate.driveTo(onHill(kHillLength));
     }},
    {"Speeding", CourseStage::Bends, Speeding, 3, false,
     [](CourseDrive& d) {
         d.candidate.speed = 25;
         d.candidate.take();
     }},
    {"LineTouched", CourseStage::Crossing, LineTouched, 15, false,
     [](CourseDrive& d) { turn(d, inLane(0, -48, North), -20, 10); }},
    {"KerbHit", CourseStage::Crossing, KerbHit, 0, true,
     [](CourseDrive& d) {
         // The turn towards the kerb is expected to raise a panel of its own first, so that fault
         // is forgotten and the car then goes straight on into the kerb.
         turn(d, inLane(0, -48, North), 20, 10);
         forget(d);
         (void)d.driver.drive({.path = d.driver.ahead().straight(10).path});
     }},
    {"EngineStopped", CourseStage::Crossing, EngineStopped, 5, false,
     [](CourseDrive& d) { d.hands.flick(d.cockpit.keyobject); }},
    {"RedLight", CourseStage::Crossing, RedLight, 0, true,
     [](CourseDrive& d) {
         d.hands.wait(24);
         d.candidate.obeysLights = false;
         d.candidate.take();
     }},
    {"BlockedCrossing", CourseStage::Crossing, BlockedCrossing, 5, false,
     [](CourseDrive& d) { d.candidate.driveTo(inLane(0, -3, North)); }},
    {"MissedFirstTurn", CourseStage::Bends, OffCourse, 0, true,
     [](CourseDrive& d) { straightOn(d, inLane(-13, kSouth, East), 40); }},
    {"RightAtCrossing", CourseStage::Crossing, OffCourse, 0, true,
     [](CourseDrive& d) { turn(d, inLane(0, -9, North), 90, 7); }},
    {"LeftAtCrossing", CourseStage::Crossing, OffCourse, 0, true,
     [](CourseDrive& d) { turn(d, inLane(0, -9, North), -90, 11); }},
    {"MissedTurnToCrossing", CourseStage::SuddenStop, OffCourse, 0, true,
     [](CourseDrive& d) { straightOn(d, inLane(kEast, 20, South), 50); }},
    {"StraightAtSecondPass", CourseStage::SuddenStop, OffCourse, 0, true,
     [](CourseDrive& d) { straightOn(d, inLane(10, 0, West), 40); }},
    {"BackToCrossing", CourseStage::Acceleration, OffCourse, 0, true,
     [](CourseDrive& d) { turn(d, inLane(kEast, -9, North), -90, 11); }},
    {"LeftBeforeParking", CourseStage::Parking, ParkingSkipped, 0, true,
     [](CourseDrive& d) { turn(d, inLane(0, kNorth - 16, North), -90, 11, 7); }},
    {"ParkingSkipped", CourseStage::Parking, ParkingSkipped, 0, true,
     [](CourseDrive& d) { d.candidate.driveTo(inLane(kEast, 50, South)); }},
    {"NoseFirst", CourseStage::Parking, ParkingOutOfOrder, 5, false,
     [](CourseDrive& d) {
         d.candidate.driveTo(inLane(kParkingFrom - 3, kNorth, East));
         // From 8 before the bay, 2.5 straight and a right turn of radius 5.5 add up to 8, so the
         // car ends in line with Bay::kX and goes in forwards.
         Path path = PathPen(plan(Bay::kX - 8, kNorth + 0.5f), East).straight(2.5f).turn(90, 5.5f).straight(3).path;
         path.insert(path.begin(), d.driver.axlePoint(0.5f));
         (void)d.driver.drive({.path = path, .speed = 6});
     }},
    {"ParkingLineTouched", CourseStage::Parking, ParkingLineTouched, 10, false,
     [](CourseDrive& d) { turn(d, inLane(kParkingFrom, kNorth, East), 25, 8); }},
    {"ParkingTooLong", CourseStage::Parking, ParkingTooLong, 10, false,
     [](CourseDrive& d) { d.candidate.driveTo(inLane(Bay::kX, kNorth, East)); }},
    {"Parked", CourseStage::Parking, CourseFault::Parked, 0, false, brakeInBay},
    {"NoParkingBrake", CourseStage::Parking, NoParkingBrake, 10, false,
     [](CourseDrive& d) {
         d.candidate.reverseIntoBay();
         d.candidate.leaveBay();
     }},
    {"NoSignalAtCrossing", CourseStage::SuddenStop, NoSignalAtCrossing, 5, false,
     [](CourseDrive& d) {
         d.candidate.signals = false;
         d.candidate.take();
     }},
    {"AlarmIgnored", CourseStage::SuddenStop, SuddenStopMissed, 10, false,
     [](CourseDrive& d) {
         d.candidate.driveTo(inLane(0, -20, South));
         d.hands.press(Pedal::None);
     }},
    {"NoHazardLights", CourseStage::SuddenStop, SuddenStopMissed, 10, false,
     [](CourseDrive& d) {
         d.candidate.heedsAlarm = false;
         d.candidate.driveTo(inLane(0, -27, South));
     }},
    {"TooSlow", CourseStage::Acceleration, TooSlowInSection, 10, false,
     [](CourseDrive& d) {
         d.candidate.speedsUp = false;
         d.candidate.take();
     }},
    {"OverTime", CourseStage::Crossing, OverTime, 3, false, [](CourseDrive& d) { d.hands.wait(500); }},
    {"NoSignalAtFinish", CourseStage::FullCourse, NoSignalAtFinish, 5, false,
     [](CourseDrive& d) {
         // The candidate signals while endboxc is 0 and stops doing so once it changes, so the
         // signal is missing at the finish and not earlier.
         d.candidate.meddle = [&d](Intent&) { d.candidate.signals = d.cockpit.endboxc == 0; };
         d.candidate.take();
         // Parking properly on the way also enters a Parked record, which costs no points. It is
         // taken out, or the test would find two codes instead of one.
         std::erase(d.play.game.scene().system<FaultLog>().faults,
                    FaultLog::Fault{FaultLog::Test::Course, CourseFault::Parked});
     }},
};

class CourseMistake : public testing::TestWithParam<Mistake> {};

TEST_P(CourseMistake, IsMarkedOnceAndTheDriveCanGoOn) {
    const Mistake& mistake = GetParam();
    CourseDrive d(mistake.stage, mistake.car);
    // The stages between these two have prompts to answer before the driving starts. Rows of the
    // other stages leave that to their own commit. The comparison relies on the stages being
    // numbered in course order.
    if (mistake.stage > CourseStage::MovingOff && mistake.stage < CourseStage::FullCourse)
        d.candidate.answerUntil(Step::Driving);
    mistake.commit(d);
    ASSERT_TRUE(d.waitForPanel(130));
    d.hands.wait(0.5f);

    // Every wheel that hits a kerb counts.
    if (mistake.code != KerbHit) {
        EXPECT_THAT(d.codes(), testing::SizeIs(1));
    }
    EXPECT_THAT(d.codes(), testing::Each(int{mistake.code}));
    EXPECT_EQ(d.cockpit.score, 100 - mistake.points);
    // The panel's texts are looked up by fault code, apart from this one, which has a message
    // number of its own.
    const int slot = mistake.code == NoParkingBrake ? int{Message::NoParkingBrake} : int{mistake.code};
    EXPECT_EQ(d.cockpit.gamjumtxt->text(), d.cockpit.gamjumtxtGp(slot).in(d.play.game.locale()));
    EXPECT_FALSE(d.cockpit.gamjumtxt->text().empty() || d.cockpit.gamjumtxt->overflows());
    EXPECT_EQ(d.cockpit.ButtonCh2->activeInScene(), mistake.disqualifies);
    EXPECT_EQ(d.cockpit.ButtonCh3->activeInScene(), mistake.disqualifies);

    d.hands.press(Pedal::None);
    d.driveOn();
    if (mistake.stage != CourseStage::Controls || mistake.disqualifies) return;
    // One slip costs one check: the rest of them can still be passed.
    EXPECT_TRUE(d.candidate.take());
    // Each row that gets here costs 5, so 95 must still stand when the candidate has finished. A
    // lower score would mean that something more was charged.
    EXPECT_EQ(d.cockpit.score, 100 - mistake.points);
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Course, CourseMistake, testing::ValuesIn(kMistakes),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Course, ALineIsMarkedAtMostOnceInTenSecondsOfTheDrive) {
    CourseDrive d(CourseStage::Crossing);
    ASSERT_TRUE(d.candidate.answerUntil(Step::Driving));
    d.hands.press(Pedal::Brake);
    // The judge is touched directly while the brake is pressed, so the waits alone set the time
    // between touches.
    LineJudge& line = *d.play.game.scene().find<YellowLineColl>();
    line.touch();
    ASSERT_TRUE(d.waitForPanel(1));
    d.driveOn();
    d.hands.wait(9);  // of the drive: the panel's time does not count
    line.touch();
    EXPECT_FALSE(d.halted());
    // 9 + 1.5 makes 10.5 seconds, just past the limit, so the third touch is marked although the
    // second was not.
    d.hands.wait(1.5f);
    line.touch();
    EXPECT_TRUE(d.waitForPanel(1));
    EXPECT_THAT(d.codes(), testing::ElementsAre(LineTouched, LineTouched));
}

TEST(Course, AStallCostsAtMostOnceInTenSecondsAndBringsNoCheckBack) {
    CourseDrive d(TestProgress::kWholeCourse);
    ASSERT_TRUE(d.candidate.answerUntil(Step::Driving));
    d.hands.flick(d.cockpit.keyobject);
    d.hands.press(Pedal::None);
    d.driveOn();
    d.driver.getReady();
    d.hands.wait(1);
    // Restarting the engine must not send the course back to an earlier prompt: the step is still
    // the one reached before the stall.
    EXPECT_EQ(d.cockpit.audiovar, Step::Driving);
    EXPECT_THAT(d.codes(), testing::ElementsAre(EngineStopped));

    // A second stall soon after costs nothing, until ten seconds have passed since the first.
    d.hands.flick(d.cockpit.keyobject);
    d.hands.wait(3);
    EXPECT_THAT(d.codes(), testing::SizeIs(1));
    // The engine is left off, and the second mark arrives by itself when the ten seconds are over.
    ASSERT_TRUE(d.waitForPanel(10));
    EXPECT_THAT(d.codes(), testing::ElementsAre(EngineStopped, EngineStopped));
}

TEST(Course, SpeedingCostsAtMostOnceInFiveSecondsOfDriving) {
    CourseDrive d(CourseStage::Bends);
    ASSERT_TRUE(d.candidate.answerUntil(Step::Driving));
    d.candidate.speed = 25;
    EXPECT_FALSE(d.candidate.take());
    d.driveOn();
    const double marked = d.play.game.clock().time();
    EXPECT_FALSE(d.candidate.take());
    // The speed stays at 25, so the panel cuts both drives short. The bound is 4.9 and not 5,
    // which leaves a little slack in the timing.
    EXPECT_GE(d.play.game.clock().time() - marked, 4.9);
    EXPECT_THAT(d.codes(), testing::ElementsAre(Speeding, Speeding));
}

TEST(Course, TheSkipButtonCutsTheInstructionShortAndTheTestGoesOn) {
    CourseDrive d(CourseStage::Controls);
    d.driver.fastenBelt();
    // If the instruction were not playing here, its silence after the tap would prove nothing.
    ASSERT_TRUE(d.cockpit.safebeltAudio->isPlaying());
    d.hands.tap(*d.cockpit.AudioSkip);
    EXPECT_FALSE(d.cockpit.safebeltAudio->isPlaying());
    EXPECT_FALSE(d.cockpit.AudioSkip->activeInScene());
    d.hands.wait(0.5f);
    EXPECT_EQ(d.cockpit.keyready, 1);  // the engine may be started at once
    EXPECT_TRUE(d.cockpit.pointer2->activeInScene());
}

}  // namespace
}  // namespace kb
