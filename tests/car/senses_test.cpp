/*
 * Checks how the car reacts to its surroundings and its own steering: faults and crash sounds on
 * meeting an obstacle, the turn signal cancelling itself, and the parking beepers. Obstacles are
 * plain boxes placed ahead of or behind the start, and their tag decides how the car treats them.
 * Faults are read from the scene's FaultLog, the rest from the car and the cockpit.
 */
#include "car/parking_beeper.h"
#include "common/fault_log.h"
#include "common/layers.h"
#include "common/tags.h"
#include "support/drive_test.h"

namespace kb {
namespace {

// The tag also picks the layer: traffic goes on the AI car layer, anything else on scenery. The
// box is 2 units a side and centred at height 1, so it stands on the ground and its near face is 1
// unit closer than z.
void addObstacle(Drive& drive, float z, std::string_view tag) {
    Object& block = drive.play.game.scene().add("Obstacle", {0, 1, z});
    block.tag = tag;
    block.setLayer(tag == tags::kTraffic ? Layer::AICar : Layer::Scenery).add<BoxCollider>(Vec3(2, 2, 2));
}

std::vector<int> faultCodes(Drive& drive) {
    std::vector<int> codes;
    for (const FaultLog::Fault& fault : drive.play.game.scene().system<FaultLog>().faults) codes.push_back(fault.code);
    return codes;
}

TEST(CarSenses, DrivingAtTrafficIsAFaultWhereAJudgeWouldMarkIt) {
    struct Case {
        std::string_view ownTag, otherTag;
        int sensor;
        std::vector<int> faults;
        bool crashes;
    };
    // Only the main car meeting traffic earns a fault: 49 with the sensor value at 1, before any
    // crash, and 48 with it at 0, together with the crash. An untagged obstacle or a car with the
    // free-driving tag gives just the crash.
    const Case cases[] = {
        {tags::kMainCar, tags::kTraffic, 1, {49}, false},
        {tags::kMainCar, tags::kTraffic, 0, {48}, true},
        {tags::kMainCar, kUntagged, 1, {}, true},
        {tags::kFreeJuhang, tags::kTraffic, 0, {}, true},
    };
    for (const Case& meeting : cases) {
        Drive drive({});
        drive.car.object().tag = meeting.ownTag;
        drive.car.TagVar = meeting.sensor;
        addObstacle(drive, 16, meeting.otherTag);
        drive.driver.getReady();
        drive.hands.press(Pedal::Accelerator);
        const auto crashed = [&] {
            return std::ranges::any_of(drive.car.CarCrash, [](const auto& sound) { return sound->isPlaying(); });
        };
        // Stops at the first frame with a crash or a fault, and both are checked in that same
        // state. For the second case the two must therefore appear together.
        EXPECT_TRUE(drive.hands.waitUntil([&] { return crashed() || !faultCodes(drive).empty(); }, 10));
        EXPECT_EQ(faultCodes(drive), meeting.faults);
        EXPECT_EQ(crashed(), meeting.crashes);
    }
}

TEST(CarSenses, ARealTurnCancelsTheSignalWhichCountsForFiveSecondsMore) {
    Drive drive({});
    drive.driver.getReady();
    drive.hands.flick(drive.cockpit.arrow2);
    // Turns the wheel to the angle and back to straight, 0.7 seconds each, then returns the
    // signal's lamp state and the flag that outlasts it.
    const auto turnAndStraighten = [&](float angle) {
        for (const float goal : {angle, 0.0f}) {
            drive.hands.steer(goal);
            drive.hands.wait(0.7f);
        }
        return std::pair(drive.cockpit.arrowlight2, drive.cockpit.arrowRChk);
    };
    // 30 degrees is too little: the signal stays lit. 120 degrees puts it out and raises the flag,
    // which has to be down again five seconds later.
    EXPECT_EQ(turnAndStraighten(30), std::pair(1, 0));
    EXPECT_EQ(turnAndStraighten(120), std::pair(0, 1));
    drive.hands.wait(5);
    EXPECT_EQ(drive.cockpit.arrowRChk, 0);
}

TEST(CarSenses, TheRearBeeperSoundsOnlyWhileBackingNearSomething) {
    Drive drive({});
    addObstacle(drive, -6, kUntagged);
    const AudioSource& beep = *drive.car.ParkingSensor->get<ParkingSensor>()->Beep;
    drive.driver.getReady();
    // The obstacle's near face is at z = -5. Backing 1.5 leaves the beeper silent, and 1 more
    // brings the car within its range.
    ASSERT_TRUE(drive.driver.drive({.path = drive.driver.behind().straight(1.5f).path, .backwards = true}));
    EXPECT_FALSE(beep.isPlaying());
    ASSERT_TRUE(drive.driver.drive({.path = drive.driver.behind().straight(1).path, .backwards = true}));
    EXPECT_TRUE(beep.isPlaying());
    drive.driver.select(Lever::Drive);
    drive.hands.wait(0.1f);
    EXPECT_FALSE(beep.isPlaying());

    ASSERT_TRUE(drive.speedUpTo(23));
    drive.hands.wait(0.1f);
    // The front sensor's object is switched off at speed and must be on again once the car has
    // stopped.
    EXPECT_FALSE(drive.car.ParkingSensorFront->activeSelf());
    drive.driver.stop();
    EXPECT_TRUE(drive.car.ParkingSensorFront->activeSelf());
}

}  // namespace
}  // namespace kb
