// Every mistake that the road test marks, really made.

#include <fmt/core.h>

#include "common/layers.h"
#include "common/tags.h"
#include "drivescene/course_faults.h"
#include "engine/audio/speech.h"
#include "engine/physics/collider.h"
#include "engine/platform/locale.h"
#include "road_drive.h"
#include "world/props/world_props.h"

namespace kb {
namespace {

using namespace RoadFault;

// Deductions are recorded as positive numbers, so -1 cannot be mistaken for one. In the expected
// score it means a drop to 0, if the fault is the road test's own.
constexpr int kOut = -1;  // in place of points: disqualified
// Indexes into the stages of TestRoute, so the order must match the route's. The jump to 8 passes
// over stage 7 and makes kLast 9.
enum StageIndex {
    kFirst,
    kStraightOnStreet,
    kLeftFromStreet,
    kStraightOnAvenue,
    kUTurn,
    kRightFromAvenue,
    kUnderpass,
    kSchool = 8,
    kLast
};

// With along at 0 the lane is ignored, as in {kFirst}. Otherwise lane 0 is a real choice, as in
// {kUTurn, 285, 0}.
struct Start {
    StageIndex stage;
    float along = 0;  ///< 0 is the test's own start.
    int lane = 0;
};

/// Drives by places on one road of the route, cleared of traffic. It reads each panel, and drives on if it may.
class Learner : public Drive {
public:
    // Members are initialised in this order, after Drive: way refers to stage, and signals are
    // looked up by way, so neither may move above what it uses. The stage is held by value because
    // its TestRoute is a temporary.
    const Stage stage;
    const Carriageway& way = stage.way;
    Ref<SceneJuhang> scorer = cockpit.imt4;  ///< None in free driving
    const ArmSignals signals = car.scene().find<TestCity>()->signals.ahead(way);
    std::vector<int> pointsShown;

    Learner(const Start& start, int mode)
        : Drive({.scene = scenes::kTestCity, .mode = mode}), stage(TestRoute(testCityStreets()).stages[start.stage]) {
        if (const Ref<Object> traffic = car.scene().find("Traffic")) traffic->setActive(false);
        const Pose place =
            start.along == 0 ? TestRoute(testCityStreets()).start() : way.at(start.along, offset(start.lane));
        if (start.along != 0 && scorer) scorer->z = 5;
        // The car first comes to rest, so that position().y is its resting height; it is then set
        // down 5 cm above that at the new place and given 2 s to settle.
        play.wait(0.5f);
        car.object().setPose({place.position + kUp * (position().y + 0.05f), place.rotation});
        play.wait(2);
        driver.getReady();
    }

    // Lanes may be fractions or lie outside the carriageway: 1.6 is 0.6 of a width from lane 1
    // towards lane 2, and 0 is one width to the other side of lane 1.
    float offset(float lane) const { return way.laneOffset(1) + (lane - 1) * kLaneWidth; }
    Vec3 at(float along, float lane) const { return way.at(along, offset(lane)).position; }
    void signalLeft() { hands.flick(cockpit.arrow1); }
    void signalRight() { hands.flick(cockpit.arrow2); }

    /// Waits, as it should, for that phase to begin.
    void await(float phase) {
        // Neutral keeps the wait from being marked as waiting in gear. The phase must first be
        // something else, so that the car gets the whole of it and not the tail of one already
        // running. If either wait times out, the assertion returns with the lever still in
        // neutral.
        driver.select(Lever::Neutral);
        ASSERT_TRUE(hands.waitUntil([&] { return signals.light->vPos != phase; }, 100));
        ASSERT_TRUE(hands.waitUntil([&] { return signals.light->vPos == phase; }, 100));
        driver.select(Lever::Drive);
    }
    void stand(float seconds) {
        for (float time = 0; time < seconds && readPanel(); time += play.frameTime()) hands.frame();
    }
    void drive(Path path, float speed = 20, bool stop = true) {
        if (!readPanel()) return;
        path.insert(path.begin(), driver.axlePoint(0.5f));
        (void)driver.drive({.path = path, .speed = speed, .stopAtEnd = stop, .timeLimit = 60, .watch = [this](Intent&) {
                                // Called while driving, as a panel pauses the clock and would
                                // otherwise hold the car up for the rest of the run.
                                readPanel();
                            }});
    }
    /// Through the crossing as the route goes, but ending that many metres to the right of the proper lane.
    void cross(int lane, float astray = 0) {
        const Movement& movement = *stage.movementFrom(lane);
        Path path = movement.path;
        const Pose out = movement.out->at(movement.out->open().from + 14, movement.out->laneOffset(movement.outLane));
        path.push_back(out.position);
        for (std::size_t index = 0; index < path.size(); ++index) {
            // The sideways shift grows with the index and is full from two thirds of the way: with
            // 10 points, index 3 has half of astray and index 6 all of it. Right is taken on the
            // road out, so -kLaneWidth ends one lane to the left.
            path[index] +=
                out.rotation * kRight *
                (astray * std::min(1.5f * static_cast<float>(index) / static_cast<float>(path.size() - 1), 1.0f));
        }
        drive(path);
    }
    void turnRound() { drive(driver.ahead().straight(4).turn(-180, 5.25f).straight(4).path, 6); }
    void addTrafficAt(float along, float lane) {
        Object& vehicle = car.scene().add("Vehicle", at(along, lane) + kUp, way.at(along).rotation);
        vehicle.setLayer(Layer::AICar).tag = tags::kTraffic;
        vehicle.add<BoxCollider>(Vec3(1.8f, 2, 4.4f));
    }
    void park() {
        if (!readPanel()) return;
        driver.select(Lever::Park);
        hands.flick(cockpit.sidegearobject);
        stand(2);
    }

    /// False if the drive is over.
    bool readPanel() {
        // A paused clock is the sign that a panel is up. Once the drive is over the clock stays
        // paused, and the second check keeps the last panel from being recorded again.
        if (!play.game.clock().paused()) return true;
        if (over_) return false;
        hands.frame();
        // The newest fault is taken as the one on the panel, so a pause must come with a recorded
        // fault: back() needs a list that is not empty. The sign tells which of the two panels to
        // look in.
        const int code = codesRaised(car.scene()).back();
        const bool own = code > 0;
        const std::string key =
            own ? fmt::format("road.fault.{}", code == WrongExitLane ? 2 : code) : fmt::format("message.{}", -code);
        EXPECT_TRUE(play.shows(play.game.locale().text(key))) << key;

        const std::string panel = own ? "CanvasRoadFault/PanelAnim/Sheet/" : "CanvasFault/PanelAnim/Sheet/";
        // The first button carries on, so a panel without it ends the drive. The third must then
        // be offered, and the second too unless the panel is the final result.
        over_ = !play.canPress(panel + "ButtonCh1");
        const bool result = code == -CourseFault::Passed || code == -CourseFault::Failed;
        EXPECT_EQ(play.canPress(panel + "ButtonCh2"), over_ && !result);
        EXPECT_EQ(play.canPress(panel + "ButtonCh3"), over_);
        if (own) {
            EXPECT_EQ(play.game.speech().spoken().back(),
                      cockpit.NvoiceText[over_ ? Phrase::Disqualified : Phrase::Deduction]);
        }
        // Result panels add no entry. Text such as "-5" is read as -5 and stored as 5; text that
        // does not start with a number makes std::stoi throw.
        if (!result)
            pointsShown.push_back(over_ ? kOut : -std::stoi((own ? scorer->gamjumtxt2 : cockpit.gamjumtxt2)->text()));
        if (!over_) play.tap(panel + "ButtonCh1");
        return !over_;
    }

private:
    bool over_ = false;
};

// One row of the tables: RoadMistake places a Learner at the start, runs make, and compares what
// was raised and shown with the lists. Codes are in the order raised. Points follow the same
// order, one for each panel except a final result, so they can be one shorter. GoogleTest uses the
// name in the test's name, so it must be unique and made of letters, digits or underscores.
struct Mistake {
    std::string name;
    std::vector<int> codes;
    std::vector<int> points;
    Start start;
    std::function<void(Learner&)> make;
};

void PrintTo(const Mistake& mistake, std::ostream* out) {
    *out << mistake.name;
}

/// Past the finish line and into the lay-by, stopping there.
void pullIn(Learner& l, float stopAt) {
    // The stop should lie beyond 255, where the car is fully over in lane 4; the callers use 262,
    // 275 and 290. The signal goes on at about 200, 32 m before the car starts to move across.
    l.drive({l.at(200, 3)}, 30, false);
    l.signalRight();
    l.drive({l.at(232, 3), l.at(255, 4), l.at(stopAt, 4)});
}

// clang-format off
const Mistake kMistakes[] = {
    {"PullsOutUnsignalled", {StartNotSignalled}, {5}, {kFirst}, [](Learner& l) { l.drive({l.at(65, 3), l.at(75, 3)}); }},
    {"KeepsTheStartSignalOn", {StartSignalLeftOn}, {5}, {kFirst}, [](Learner& l) {
        l.signalLeft();
        l.drive({l.at(65, 3), l.at(100, 3)});
        // The signal may have gone off by itself; it is flicked only if so, since a flick on a lit
        // one would put it out.
        if (l.cockpit.arrowlight1 == 0) l.signalLeft();
        l.drive({l.at(130, 3)}); }},
    {"OverrunsTheLine", {StopLineOverrun}, {7}, {kStraightOnAvenue, 325, 1}, [](Learner& l) {
        l.await(GeneralPhase::kRed);
        // The path guides the axle, so the nose's lead is taken off: the nose comes to rest 1 m
        // past the line.
        l.drive({l.at(l.way.stopLine() + 1 - l.driver.noseAhead(), 1)}); }},
    {"RunsARedLight", {StopLineOverrun, SignalIgnored, RanTheSignal}, {7, 10, kOut}, {kStraightOnAvenue, 325, 1}, [](Learner& l) {
        l.await(GeneralPhase::kRed);
        l.cross(1); }},
    {"RunsAnAmberItCouldStopFor", {StopLineOverrun, SignalIgnored, RanTheSignal}, {7, 10, kOut}, {kStraightOnAvenue, 332, 1}, [](Learner& l) {
        l.await(GeneralPhase::kRedYellow);
        l.cross(1); }},
    {"TurnsRightOnRedWithoutStopping", {RanTheSignal}, {kOut}, {kRightFromAvenue, 230, 3}, [](Learner& l) {
        l.await(GeneralPhase::kRedYellow);
        l.signalRight();
        l.cross(3); }},
    {"TurnsIntoPedestrians", {PedestriansEndangered}, {kOut}, {kRightFromAvenue, 325, 3}, [](Learner& l) {
        l.await(GeneralPhase::kGreen);
        l.signalRight();
        l.cross(3); }},
    {"WaitsInGear", {NotInNeutralWhileWaiting}, {5}, {kLeftFromStreet, 230, 1}, [](Learner& l) {
        l.drive({l.at(300, 1)});
        l.stand(8); }},
    {"SitsThroughGreen", {StayedThroughGreen}, {10}, {kStraightOnAvenue, 320, 1}, [](Learner& l) {
        l.await(GeneralPhase::kRed);
        l.drive({l.at(339, 1)});
        // The await above left the lever in drive, so without this the wait could be marked as
        // waiting in gear as well. The 70 s have to outlast the rest of the red and the green
        // after it.
        l.driver.select(Lever::Neutral);
        l.stand(70); }},
    {"ChangesLaneInTheCrossing", {WrongExitLane}, {5}, {kStraightOnStreet, 325, 2}, [](Learner& l) {
        l.await(SimultaneousPhase::kGo);
        l.cross(2, -kLaneWidth); }},
    {"TurnsUnsignalled", {TurnNotSignalled}, {7}, {kLeftFromStreet, 325, 1}, [](Learner& l) {
        l.await(SimultaneousPhase::kGo);
        l.cross(1); }},
    {"TurnsTooFast", {TurnTooFast}, {10}, {kLeftFromStreet, 270, 1}, [](Learner& l) {
        l.await(SimultaneousPhase::kGo);
        l.drive({l.at(l.way.open().to, 1)}, 35, false);
        // From here the wheel is held by hand, with no path to follow. The wait ends at the panel,
        // or after 1.8 s in free driving, where none comes; the test's own stand reads the panel
        // afterwards.
        l.hands.steer(-180);
        l.hands.press(Pedal::Accelerator);
        (void)l.hands.waitUntil([&] { return l.play.game.clock().paused(); }, 1.8f); }},
    {"TurnsLeftTooWide", {WrongLaneAfterLeftTurn}, {7}, {kLeftFromStreet, 325, 1}, [](Learner& l) {
        l.await(SimultaneousPhase::kGo);
        l.signalLeft();
        l.cross(1, kLaneWidth); }},
    {"TurnsRightTooWide", {WrongLaneAfterRightTurn}, {7}, {kRightFromAvenue, 325, 3}, [](Learner& l) {
        l.await(GeneralPhase::kLeftArrow);
        l.signalRight();
        l.cross(3, -kLaneWidth); }},
    {"TurnsRoundUnsignalled", {UTurnNotSignalled}, {7}, {kUTurn, 285, 0}, [](Learner& l) {
        l.drive({l.at(320, 0)});
        l.await(GeneralPhase::kLeftArrow);
        l.turnRound(); }},
    {"TurnsRoundOnGreen", {RanTheSignal}, {kOut}, {kUTurn, 285, 0}, [](Learner& l) {
        l.drive({l.at(320, 0)});
        l.await(GeneralPhase::kGreen);
        l.signalLeft();
        l.turnRound(); }},
    {"MissesTheUTurn", {OffRoute}, {kOut}, {kUTurn, 320, 1}, [](Learner& l) { l.drive({l.at(365, 1)}); }},
    {"GoesStraightInsteadOfLeft", {OffRoute}, {kOut}, {kLeftFromStreet, 320, 1}, [](Learner& l) {
        l.await(SimultaneousPhase::kGo);
        l.drive({l.at(410, 1)}); }},
    {"ChangesLaneUnsignalled", {LaneChangeNotSignalled}, {7}, {kLeftFromStreet, 60, 2}, [](Learner& l) { l.drive({l.at(85, 1), l.at(100, 1)}); }},
    {"SignalsLate", {SignalTooShort}, {7}, {kLeftFromStreet, 60, 2}, [](Learner& l) {
        l.drive({l.at(100, 2)}, 40, false);
        l.signalLeft();
        l.drive({l.at(150, 1), l.at(175, 1)}, 40); }},
    {"LeavesTheSignalOn", {SignalLeftOn}, {7}, {kLeftFromStreet, 50, 2}, [](Learner& l) {
        l.signalLeft();
        l.drive({l.at(95, 2), l.at(140, 1), l.at(225, 1)}, 25); }},
    {"CrossesTwoLanes", {TwoLanesAtOnce}, {7}, {kLeftFromStreet, 50, 3}, [](Learner& l) {
        l.signalLeft();
        l.drive({l.at(95, 3), l.at(140, 1), l.at(165, 1)}, 30); }},
    {"StraddlesALine", {LaneNotKept}, {5}, {kLeftFromStreet, 60, 2}, [](Learner& l) { l.drive({l.at(75, 1.6f), l.at(110, 1.6f)}); }},
    {"CrossesASolidLine", {SolidLineCrossed}, {5}, {kLeftFromStreet, 314, 2}, [](Learner& l) { l.drive({l.at(328, 1.6f)}); }},
    {"CrossesTheCentreLine", {CentreLineCrossed}, {kOut}, {kLeftFromStreet, 60, 1}, [](Learner& l) { l.drive({l.at(85, 0)}); }},
    {"MountsThePavement", {LeftTheRoad}, {kOut}, {kLeftFromStreet, 60, 3}, [](Learner& l) { l.drive({l.at(72, 4), l.at(78, 4.5f)}); }},
    {"HitsAStoppedTruck", {TooCloseToTruck, HitStoppedTruck}, {7, kOut}, {kStraightOnStreet, 65, 3}, [](Learner& l) { l.drive({l.at(92, 3.9f), l.at(100, 3.9f)}); }},
    {"Speeds", {Speeding}, {kOut}, {kLeftFromStreet, 40, 1}, [](Learner& l) { l.drive({l.at(330, 1)}, 75, false); }},
    {"SpeedsPastTheSchool", {SchoolZoneSpeeding}, {kOut}, {kSchool, 60, 1}, [](Learner& l) { l.drive({l.at(190, 1)}, 33); }},
    {"Tailgates", {-CourseFault::NearCollision}, {kOut}, {kLeftFromStreet, 60, 1}, [](Learner& l) {
        l.addTrafficAt(85, 1);
        // Heads for a point 4 m behind the vehicle's centre. CreepsUpInAQueue stops 7 m behind and
        // is not marked.
        l.drive({l.at(81, 1)}, 10, false); }},
    {"BacksIntoTraffic", {-CourseFault::Collision}, {kOut}, {kLeftFromStreet, 80, 1}, [](Learner& l) {
        l.addTrafficAt(72, 1);
        (void)l.driver.drive({.path = l.driver.behind().straight(6).path, .speed = 5, .backwards = true, .timeLimit = 10}); }},
};

const Mistake kEndings[] = {
    {"OverrunsTheBay", {ParkingLineTouched, -CourseFault::Passed}, {3}, {kLast, 50, 3}, [](Learner& l) {
        pullIn(l, 290);
        l.park(); }},
    {"ParksInTheRoad", {-CourseFault::ParkedInWrongLane}, {kOut}, {kLast, 50, 3}, [](Learner& l) {
        l.drive({l.at(200, 3)}, 30);
        l.park(); }},
    {"NeverParks", {-CourseFault::TooLate, -CourseFault::Passed}, {5}, {kLast, 50, 3}, [](Learner& l) {
        pullIn(l, 275);
        l.stand(60); }},
};

/// Awkward, but nothing that an examiner would mark.
const Mistake kNoMistakes[] = {
    {"WobblesThenChangesLaneTwice", {}, {}, {kLeftFromStreet, 45, 3}, [](Learner& l) {
        // Goes 0.36 of a lane off the middle and straight back, where StraddlesALine holds 0.4 off
        // for 35 m.
        l.drive({l.at(55, 2.64f), l.at(63, 3), l.at(71, 2.64f), l.at(79, 3), l.at(90, 3)});
        for (const float lane : {2.0f, 1.0f}) {
            const float from = 90 + (2 - lane) * 70;
            l.signalLeft();
            l.drive({l.at(from + 30, lane + 1), l.at(from + 55, lane), l.at(from + 70, lane)});
            if (l.cockpit.arrowlight1 == 1) l.signalLeft();
        } }},
    {"CreepsUpInAQueue", {}, {}, {kLeftFromStreet, 60, 1}, [](Learner& l) {
        l.addTrafficAt(85, 1);
        l.drive({l.at(78, 1)}); }},
    {"ParksSlowlyWithTheSignalOn", {-CourseFault::Passed}, {}, {kLast, 50, 3}, [](Learner& l) {
        pullIn(l, 262);
        if (l.cockpit.arrowlight2 == 0) l.signalRight();
        l.stand(25);
        l.park(); }},
};
// clang-format on

class RoadMistake : public testing::TestWithParam<Mistake> {};

TEST_P(RoadMistake, IsMarkedAsItselfAndNothingElse) {
    const Mistake& mistake = GetParam();
    Learner learner(mistake.start, PlayMode::RoadTest);
    mistake.make(learner);
    // Reads a panel that came up just as the recipe ended, as after hands.waitUntil, which reads
    // none.
    learner.stand(0.5f);

    EXPECT_EQ(codesRaised(learner.car.scene()), mistake.codes);
    EXPECT_EQ(learner.pointsShown, mistake.points);
    int score = 100;
    for (std::size_t index = 0; index < mistake.points.size(); ++index) {
        // Only the road test's own codes change its score: RunsARedLight goes from 100 to 93, 83
        // and then 0, while Tailgates leaves 100 though it ends the drive. Points must never be
        // longer than codes, or the index would run past the end.
        if (mistake.codes[index] > 0) score = mistake.points[index] == kOut ? 0 : score - mistake.points[index];
    }
    EXPECT_EQ(learner.cockpit.scoretext->text(), std::to_string(score));
}

const auto nameOf = [](const auto& test) { return test.param.name; };
INSTANTIATE_TEST_SUITE_P(OnTheRoad, RoadMistake, testing::ValuesIn(kMistakes), nameOf);
INSTANTIATE_TEST_SUITE_P(AtTheEnd, RoadMistake, testing::ValuesIn(kEndings), nameOf);
INSTANTIATE_TEST_SUITE_P(Lawful, RoadMistake, testing::ValuesIn(kNoMistakes), nameOf);

TEST(RoadTest, TheSameMistakesCostNothingInFreeDriving) {
    // With no panel to stop it, each recipe runs to its end. The scorer is none in this mode, so a
    // recipe in kMistakes must not touch it.
    for (const Mistake& mistake : kMistakes) {
        Learner learner(mistake.start, PlayMode::FreeDrive);
        mistake.make(learner);
        EXPECT_THAT(codesRaised(learner.car.scene()), testing::IsEmpty()) << mistake.name;
    }
}

TEST(RoadTest, TheSchoolsChimeRingsOnceAsTheCarComesIntoItsZone) {
    Learner learner({kSchool, 60, 1}, PlayMode::FreeDrive);
    const auto ringing = [&] {
        int count = 0;
        for (const schoolRing* bell : learner.car.scene().root().getAllBelow<schoolRing>())
            count += bell->SchoolSound->isPlaying();
        return count;
    };
    EXPECT_EQ(ringing(), 0);
    learner.drive({learner.at(150, 1)}, 30);
    EXPECT_EQ(ringing(), 1);
}

TEST(RoadTest, ACarTooCloseToStopMayCrossOnAmber) {
    for (const float metresToGo : {-1.0f, 25.0f}) {
        Learner learner({kStraightOnAvenue, 200, 1}, PlayMode::RoadTest);
        learner.await(GeneralPhase::kGreen);
        // It times its run so that the light changes when it is just there.
        constexpr float kSpeed = 12;  // m/s
        // How far the car has to run from 200 until its nose is metresToGo short of the line; -1
        // puts it 1 m past.
        const float there = learner.way.stopLine() - metresToGo - learner.driver.noseAhead() - 200;
        const auto dawdle = [&](Intent& intent) {
            const Signal& light = *learner.signals.light;
            // Early means that the green would outlast the run at 12 m/s: with 60 m to go and 10 s
            // left, 60 < 120, so the car holds still in its first metre, or later eases off, until
            // 5 s are left.
            const bool early = light.vPos == GeneralPhase::kGreen && there - intent.along < kSpeed * light.mytimerSign;
            if (early) intent.speed = intent.along < 1 ? 0 : kSpeed * kSpeedUnits - 3;
        };
        EXPECT_TRUE(learner.driver.drive(
            {.path = {learner.at(200, 1), learner.at(400, 1)}, .speed = 46, .stopAtEnd = false, .watch = dawdle}));
        // Shows that the light did change; if it were still green, the empty fault list would
        // prove nothing about amber.
        EXPECT_NE(learner.signals.light->vPos, GeneralPhase::kGreen);
        EXPECT_THAT(codesRaised(learner.car.scene()), testing::IsEmpty());
    }
}

TEST(RoadTest, SeventyPassesAndLessStoresNothing) {
    for (const int score : {70, 69}) {
        Learner learner({kLast, 50, 3}, PlayMode::RoadTest);
        // Set straight on the scorer; the parking that follows costs nothing, so this number alone
        // decides the result.
        learner.scorer->score = score;
        pullIn(learner, 275);
        learner.park();
        EXPECT_THAT(codesRaised(learner.car.scene()),
                    testing::ElementsAre(score == 70 ? -CourseFault::Passed : -CourseFault::Failed));
        EXPECT_EQ(learner.play.game.store().get(keys::kRoadLicence), score == 70);
    }
}

TEST(RoadTest, ADisqualificationLeadsToAFreshTestOrHome) {
    for (const auto& [button, scene] : {std::pair("ButtonCh2", scenes::kTestCity), {"ButtonCh3", scenes::kShowroom}}) {
        Playtest play;
        play.game.store().set(keys::kPlayMode, int{PlayMode::RoadTest});
        play.load(scenes::kTestCity);
        play.wait(1);
        const Ref<SceneJuhang> scorer = play.game.scene().find<SceneJuhang>();
        scorer->Gamjum(OffRoute);
        play.frame();
        play.tap(std::string("CanvasRoadFault/PanelAnim/Sheet/") + button);
        play.wait(2);
        // The old scorer must be gone, which tells a freshly loaded test city from the one left
        // behind, as both have the same name.
        EXPECT_FALSE(scorer || play.game.clock().paused());
        EXPECT_EQ(play.game.scene().name(), scene);
    }
}

}  // namespace
}  // namespace kb
