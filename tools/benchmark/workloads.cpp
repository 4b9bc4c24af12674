/*
 * Holds the table that tells the benchmark how to play a scene: one function writes stored
 * settings, one gets the scene going and one plays it for a given number of seconds. They share no
 * object of their own, so what one hands to the next lies in the game itself: settings in its
 * store, a key still held, the car where the last drive left it. A TestDriver, where one is
 * needed, is built afresh on that state. Several drives check their report and throw a
 * PlaytestError if they ended early or stayed slow, so that a stationary car does not pass for a
 * measured drive.
 */
#include "benchmark/workloads.h"

#include "common/play_mode.h"
#include "common/scene_names.h"
#include "common/settings.h"
#include "common/start_position.h"
#include "content/city/city_plan.h"
#include "content/open_city/open_city_plan.h"
#include "content/race_track/track_layout.h"
#include "content/regions/country_road.h"
#include "content/regions/regions.h"
#include "content/scenery/paths.h"
#include "content/scenes/parking_layout.h"
#include "content/scenes/playground.h"
#include "content/world/seaside_parts.h"
#include "content/world/services.h"
#include "engine/input/input.h"
#include "harness/city_tour.h"
#include "harness/course_candidate.h"
#include "harness/onfoot_yard.h"
#include "harness/rider_yard.h"
#include "harness/test_driver.h"
#include "harness/test_scenes.h"
#include "menu/languages.h"

namespace kb {
namespace {

// Fills a step for which a scene needs no work, so that each entry of the table still has a
// function to call.
void nothing(Playtest& /*play*/) {}

void idle(Playtest& play, float seconds) {
    play.wait(seconds);
}

/// The rider at speed, leaning from one side to the other.
void weaveOnTheSpot(Playtest& play, float seconds) {
    for (int press = 0; press < 3; ++press) play.press(Key::Up);
    for (int second = 0; second < seconds; ++second) {
        // The four frames left out allow two for each press that follows, which keeps a round at
        // about a second. At 60 frames a second the wait is 1 - 4/60, or 0.93 s.
        play.wait(1 - 4 * play.frameTime());
        for (int press = 0; press < 2; ++press) play.press(second % 2 == 0 ? Key::Right : Key::Left);
    }
}

/// Walking round and round on the stick, turning the view with it, the second half running.
void walkInCircles(Playtest& play, float seconds) {
    Input& input = play.game.input();
    input.keyDown(Key::Up);
    input.keyDown(Key::Left);
    play.wait(seconds / 2);
    // Up is let go for a frame, tapped and then held again, which is what turns the walk into a
    // run. The frame in between lets the game see the key up before it goes down again. Left stays
    // down all the while, so the circling goes on.
    input.keyUp(Key::Up);
    play.frame();
    play.press(Key::Up);
    input.keyDown(Key::Up);
    play.wait(seconds / 2);
    input.releaseAll();
}

// The key is still down on return, so that idle, which only waits, plays with the accelerator
// held.
void holdAccelerator(Playtest& play) {
    play.game.input().keyDown(Key::Up);
}

void returnAsKoreanPlayer(Playtest& play) {
    // The first-run settings go in before the language, so that the Korean choice stands whatever
    // they contain. The choose functions add their own keys after this call for the same reason.
    writeFirstRunSettings(play.game.store());
    play.game.store().set(keys::kLanguageButton, kKorean.button);
    play.game.store().set(keys::kLanguageName, std::string(kKorean.name));
}

/// Half the time at the title, then into the showroom, round to the side from which the measurements show, and on to
/// another vehicle each second.
void lookRoundShowroom(Playtest& play, float seconds) {
    constexpr float kChangeOfView = 2;  // seconds
    constexpr int kFinger = 1, kSteps = 20;
    constexpr Vec2 kFrom{1000, 420}, kDrag{-360, 0};  // pixels
    // With 10 seconds to play this waits 3, and the change of view takes the 2 that complete the
    // first half. The time given must be above 4 seconds for this wait to be positive.
    play.wait(seconds / 2 - kChangeOfView);
    play.press(Key::Return);
    play.wait(kChangeOfView);
    play.game.input().fingerDown(kFinger, kFrom);
    for (int step = 1; step <= kSteps; ++step) {
        play.frame();
        // Each frame moves the finger 18 pixels to the left, from 1000 to 640 over the twenty
        // steps. The cast matters: in whole numbers the share would be 0 until the last step, and
        // the drag would be a single jump.
        play.game.input().fingerMove(kFinger, kFrom + kDrag * (static_cast<float>(step) / kSteps));
    }
    play.game.input().fingerUp(kFinger, kFrom + kDrag);
    // One second of the second half is left for the drag above, so 10 seconds in all give four
    // rounds here, each with one change of vehicle.
    for (int second = 0; second < seconds / 2 - 1; ++second) {
        play.wait(1 - 2 * play.frameTime());
        play.press(Key::Left);
    }
}

// The railway, services, airport and river yards start with these settings too, so a change here
// reaches them as well as the car park.
void chooseParking(Playtest& play) {
    returnAsKoreanPlayer(play);
    play.game.store().set(keys::kPlayMode, PlayMode::Parking);
}

void getReady(Playtest& play) {
    // This driver is gone when the call returns. The play function makes its own and finds the car
    // as this one left it.
    TestDriver(play).getReady();
}

void driveRoundCarPark(Playtest& play, float seconds) {
    const LegReport report = TestDriver(play).drive({.path = parking::lap(), .speed = 30, .timeLimit = seconds});
    // Running out of time is the good ending here: a drive that ended in another way did not fill
    // the measured time. The top speed is checked as well, because a car that was stuck would also
    // run out of time.
    if (report.outcome != LegReport::OutOfTime || report.mostSpeed < 25) throw PlaytestError("the lap was cut short");
}

void choosePlayground(Playtest& play) {
    returnAsKoreanPlayer(play);
    play.game.store().set(keys::kPlayMode, PlayMode::Playground);
}

void lapSkidPad(Playtest& play, float seconds) {
    TestDriver driver(play);
    // The laps are laid from where the car stands. They have to outlast the time limit at this
    // speed, since reaching the end of the path early fails the check below.
    const Path laps = playground::padLaps(driver.axlePoint(0.5f), 10);
    const LegReport report = driver.drive({.path = laps, .speed = 40, .timeLimit = seconds});
    if (report.outcome != LegReport::OutOfTime || report.mostSpeed < 30) throw PlaytestError("the laps were cut short");
}

void chooseRaceTrack(Playtest& play) {
    returnAsKoreanPlayer(play);
    play.game.store().set(keys::kPlayMode, PlayMode::RaceTrack);
    play.game.store().set(keys::kTimeAttack, 1);
}

void lapRaceTrack(Playtest& play, float seconds) {
    TestDriver driver(play);
    const Path lap = race_track::drive(driver.axlePoint(0.5f), race_track::layout().length);
    const LegReport report = driver.drive({.path = lap, .speed = 100, .timeLimit = seconds});
    // The bar is 60 against the 100 asked for, and it is the highest speed that counts, so slowing
    // for bends does not fail the lap.
    if (report.outcome != LegReport::OutOfTime || report.mostSpeed < 60) throw PlaytestError("the lap was cut short");
}

void chooseDowntown(Playtest& play) {
    returnAsKoreanPlayer(play);
    play.game.store().set(keys::kPlayMode, PlayMode::FreeDrive);
    play.game.store().set(keys::kStartPosition, StartPosition::Downtown);
}

void driveDowntown(Playtest& play, float seconds) {
    tourCity(play, testCityStreets().way("B1", "B2"), seconds, 1);
}

// Serves the day and the night scene alike: the difference between them comes from the scene, not
// from these settings.
void chooseOpenCity(Playtest& play) {
    returnAsKoreanPlayer(play);
    play.game.store().set(keys::kPlayMode, PlayMode::OpenCity);
}

void driveUpFromTheHarbour(Playtest& play, float seconds) {
    tourCity(play, open_city::openCityStreets().way("Q0", "Q1"), seconds, 1);
}

void chooseCourse(Playtest& play) {
    returnAsKoreanPlayer(play);
    play.game.store().set(keys::kPlayMode, PlayMode::CourseTest);
    play.game.store().set(keys::kCourseStage, CourseStage::FullCourse);
}

void beginOnEastSide(Playtest& play) {
    TestDriver driver(play);
    CourseCandidate candidate(play, driver);
    // The stored stage is the full course, but the candidate chooses the sudden stop here and
    // answers until the driving step, so that the measured part opens with the car free to drive.
    candidate.choose(CourseStage::SuddenStop);
    candidate.answerUntil(CourseStep::Driving);
}

void driveToCrossing(Playtest& play, float seconds) {
    TestDriver driver(play);
    CourseCandidate candidate(play, driver);
    const double end = play.game.clock().time() + seconds;
    // The leg is given no time limit of its own, so the end is kept as a time on the game's clock
    // and the drive is declared finished once that has passed.
    candidate.meddle = [&](Intent& intent) { intent.finished = play.game.clock().time() >= end; };
    if (!candidate.driveTo(course::inLane(0, -55, course::South))) throw PlaytestError("the drive was cut short");
}

void chooseCrash(Playtest& play) {
    // No play mode is written here, only the car and the damage setting, so the mode is whatever
    // the first-run settings leave.
    returnAsKoreanPlayer(play);
    play.game.store().set(keys::kCar, Car::G70);
    play.game.store().set(keys::kDamage, 1);
}

/// Ready, and nearly at the wall.
void runUpToWall(Playtest& play) {
    TestDriver driver(play);
    driver.getReady();
    // The path ends 30 short of the wall's distance and the car does not brake for its end, so
    // crashIntoWall takes over with the car still at speed.
    const LegReport report = driver.drive(
        {.path = driver.ahead().straight(kDamageWall - 30).path, .speed = 90, .stopAtEnd = false, .timeLimit = 20});
    if (!report) throw PlaytestError("the run-up was cut short");
}

/// Into the wall at full speed, and on against it.
void crashIntoWall(Playtest& play, float seconds) {
    // The path runs far beyond the wall, so the driver keeps pushing against it until the time is
    // up. The report is dropped because a drive that gets nowhere is expected here.
    TestDriver driver(play);
    (void)driver.drive(
        {.path = driver.ahead().straight(300).path, .speed = 90, .stopAtEnd = false, .timeLimit = seconds});
}

void chooseFreeDrive(Playtest& play) {
    returnAsKoreanPlayer(play);
    play.game.store().set(keys::kPlayMode, PlayMode::FreeDrive);
}

/// Along a lane from just ahead of where the car starts.
void driveOn(Playtest& play, const Path& lane, float speed, float seconds) {
    TestDriver driver(play);
    const LegReport report = driver.drive({.path = paths::slice(lane, 12, paths::lengthOf(lane)),
                                           .speed = speed,
                                           .stopAtEnd = false,
                                           .timeLimit = seconds});
    // The bar moves with the speed asked for: 50 on the highway at 100, 12.5 in the grounds at 25.
    if (report.outcome != LegReport::OutOfTime || report.mostSpeed < speed / 2)
        throw PlaytestError("the drive was cut short");
}

// The middle of the second lane out from the line: the first covers 0 to 1 lane widths and the
// second 1 to 2, so its middle lies at 1.5.
constexpr float kKerbLane = 1.5f * kLaneWidth;

void driveUpTheMountain(Playtest& play, float seconds) {
    driveOn(play, paths::offset(regions::mountainRoad(), kKerbLane), 40, seconds);
}

void driveDownTheHighway(Playtest& play, float seconds) {
    driveOn(play, paths::offset(regions::highwayLanes(), regions::kMedian + kKerbLane), 100, seconds);
}

/// In at the gate and round the course's ring.
void driveIntoTheGrounds(Playtest& play, float seconds) {
    Path lane = paths::offset(regions::groundsEntry(), kKerbLane);
    const Path ring = regions::groundsRing(-(course::kShoulder + course::kLaneWidth / 2));
    // Leaves 16 off both ends of the ring, so that the entry lane joins it a little way round and
    // the path stops short of closing on itself.
    const Path round = paths::slice(ring, 16, paths::lengthOf(ring) - 16);
    lane.insert(lane.end(), round.begin(), round.end());
    driveOn(play, lane, 25, seconds);
}

/// West along the road through the airport, past the terminal, with the apron and the runway beyond.
void driveThroughAirport(Playtest& play, float seconds) {
    TestDriver driver(play);
    (void)driver.drive({.path = driver.ahead().straight(750).path, .speed = 40, .timeLimit = seconds});
}

/// North over the bridge, with the river's length on either side.
void driveOverBridge(Playtest& play, float seconds) {
    // The path is laid along the car's own heading, so this relies on the scene starting the car
    // in line with the bridge.
    TestDriver driver(play);
    (void)driver.drive({.path = driver.ahead().straight(380).path, .speed = 40, .timeLimit = seconds});
}

/// In at the seaside's gate, round to the park and along its loop, where the view is longest.
void driveIntoPark(Playtest& play, float seconds) {
    const StreetNetwork& streets = seaside::streets();
    TestDriver driver(play);
    const double end = play.game.clock().time() + seconds;
    const auto untilTime = [&](Intent& intent) { intent.finished = play.game.clock().time() >= end; };
    const Carriageway& toPark = streets.way("SeasideCircle", "ParkGate");
    Path path = throughJunction(driver.axlePoint(0.5f), streets.way("SeasideGate", "SeasideCircle"), toPark, 40);
    // Heading 0 is along +z, so the straight runs to 25 beyond the gate wherever the first part
    // ended: with the gate at 100 and that end at 60, it is 65 long.
    const Path loop =
        PathPen(path.back(), 0).straight(seaside::kParkGate.y + 25 - path.back().z).turn(90, 10).straight(200).path;
    // The loop's first point is the one on which the path already ends, so it is skipped.
    path.insert(path.end(), loop.begin() + 1, loop.end());
    (void)driver.drive({.path = path, .speed = 30, .stopAtEnd = false, .timeLimit = seconds, .watch = untilTime});
}

/// To the level crossing from the north, over it and on south.
void crossRailway(Playtest& play, float seconds) {
    TestDriver driver(play);
    (void)driver.drive({.path = driver.ahead().straight(300).path, .speed = 20, .timeLimit = seconds});
}

/// Off the road into the car wash, and through it.
void driveThroughWash(Playtest& play, float seconds) {
    TestDriver driver(play);
    PathPen pen = driver.ahead();
    // The quarter turn of radius 15 carries the car another 15 along x, so the straight stops that
    // much short of the wash. With the wash at x = 100 and the car at 20, it drives 65 to x = 85
    // and comes out of the turn at 100. This needs a car that starts facing +x.
    pen.straight(services::kWash.x - 15 - pen.path.front().x).turn(-90, 15).straight(200);
    (void)driver.drive({.path = pen.path, .speed = 12, .timeLimit = seconds});
}

}  // namespace

const std::vector<Workload>& workloads() {
    // Built on the first call and kept from then on. The scene is a string_view, so a name listed
    // here must live as long as the table. The first two functions of an entry have the same type,
    // so the compiler does not notice if they are swapped.
    static const std::vector<Workload> kAll{
        {scenes::kShowroom, returnAsKoreanPlayer, nothing, lookRoundShowroom},
        {scenes::kTestCity, chooseDowntown, getReady, driveDowntown},
        {scenes::kCourse, chooseCourse, beginOnEastSide, driveToCrossing},
        {scenes::kParking, chooseParking, getReady, driveRoundCarPark},
        {scenes::kPlayground, choosePlayground, getReady, lapSkidPad},
        {scenes::kRaceTrack, chooseRaceTrack, getReady, lapRaceTrack},
        {scenes::kOpenCityDay, chooseOpenCity, getReady, driveUpFromTheHarbour},
        {scenes::kOpenCityNight, chooseOpenCity, getReady, driveUpFromTheHarbour},
        {kProvingGround, nothing, holdAccelerator, idle},
        {kDamageYard, chooseCrash, runUpToWall, crashIntoWall},
        {kRiderYard, nothing, nothing, weaveOnTheSpot},
        {kOnFootYard, nothing, nothing, walkInCircles},
        {kSummerRegion, chooseFreeDrive, getReady, driveUpTheMountain},
        {kWinterRegion, chooseFreeDrive, getReady, driveUpTheMountain},
        {kHighwayRegion, chooseFreeDrive, getReady, driveDownTheHighway},
        {kGroundsRegion, chooseFreeDrive, getReady, driveIntoTheGrounds},
        {kSeasideYard, chooseFreeDrive, getReady, driveIntoPark},
        {kRailwayYard, chooseParking, getReady, crossRailway},
        {kServicesYard, chooseParking, getReady, driveThroughWash},
        {kAirportYard, chooseParking, getReady, driveThroughAirport},
        {kRiverYard, chooseParking, getReady, driveOverBridge},
    };
    return kAll;
}

}  // namespace kb
