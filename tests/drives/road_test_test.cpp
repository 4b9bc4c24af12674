// The road test, taken properly in traffic.

#include "drivescene/course_faults.h"
#include "menu/gifts.h"
#include "road_drive.h"

namespace kb {
namespace {

// Takes the road test from start to finish in city traffic and accepts nothing but a clean pass.
// An Attempt holds what varies between runs, and expectFaultlessPass waits out its delay, lets a
// Candidate drive through a TestDriver and then checks the result. One test gets to the city
// through the menus and goes on to the reward; the parameterised one writes its settings to the
// store and loads the city directly.
struct Attempt {
    int car;
    int framesPerSecond;
    std::uint64_t seed;
    float delay;  ///< Seconds before it sets off, which decide the phases that it meets.
    bool clumsy = false;
    bool followsDirections = false;
};

void PrintTo(const Attempt& attempt, std::ostream* out) {
    *out << "car " << attempt.car << ", seed " << attempt.seed;
}

void expectFaultlessPass(Playtest& play, const Attempt& attempt) {
    play.wait(attempt.delay);
    TestDriver driver(play);
    if (attempt.clumsy) {
        driver.reactionTime = 0.7f;
        driver.wander = 0.3f;
    }
    Candidate candidate(driver);
    candidate.followsDirections = attempt.followsDirections;
    EXPECT_TRUE(candidate.takeTest()) << candidate.whereabouts();
    play.wait(1.5f);
    // ElementsAre matches the whole list, so a fault raised beside the single pass entry fails the
    // run as well.
    EXPECT_THAT(codesRaised(play.game.scene()), testing::ElementsAre(-CourseFault::Passed));
    EXPECT_EQ(driver.cockpit().scoretext->text(), "100");
    EXPECT_THAT(play.game.misses().entries(), testing::IsEmpty());
}

TEST(RoadTest, FromTheTitleScreenAFaultlessDriveEarnsTheLicenceAndItsCar) {
    Playtest play;
    const auto arrivesIn = [&](std::string_view scene) {
        return play.waitUntil([&] { return play.game.scene().name() == scene; }, 5);
    };
    play.game.scenes().load(0);
    play.wait(0.6f);
    play.tap("LanguageMenu/Panel/Korean");
    // Finding the licence at the end proves something only if it was absent before.
    EXPECT_FALSE(play.game.scene().find("RoadLicence"));
    for (const char* control : {"MainMenu/Showroom", "Confirm"}) {
        play.tap(control);
        play.wait(2.1f);
    }
    play.tap("Modes/RoadTest");
    ASSERT_TRUE(arrivesIn(scenes::kTestCity));

    // Car, frame rate and seed stay unset here: the game is already running, and
    // expectFaultlessPass reads just the delay and the two flags.
    expectFaultlessPass(play, {.delay = 1});
    play.tap("CanvasFault/PanelAnim/Sheet/ButtonCh3");
    ASSERT_TRUE(arrivesIn(scenes::kShowroom));
    play.wait(1);
    EXPECT_TRUE(play.game.scene().find("RoadLicence"));
    EXPECT_TRUE(isUnlocked(play.game.store(), Car::VenenoRoadster));
}

class RoadTestAttempt : public testing::TestWithParam<Attempt> {};

TEST_P(RoadTestAttempt, PassesWithoutAFault) {
    const Attempt& attempt = GetParam();
    Playtest play({.seed = attempt.seed}, attempt.framesPerSecond);
    Store& store = play.game.store();
    store.set(keys::kLanguageName, std::string("English"));
    store.set(keys::kCar, attempt.car);
    store.set(keys::kPlayMode, int{PlayMode::RoadTest});
    play.load(scenes::kTestCity);
    expectFaultlessPass(play, attempt);
}

// The last entry spells out false for clumsy to reach followsDirections behind it.
INSTANTIATE_TEST_SUITE_P(InTraffic, RoadTestAttempt,
                         testing::Values(Attempt{Car::Truck, 30, 2, 25}, Attempt{Car::Sian, 60, 3, 50},
                                         Attempt{Car::Accent, 30, 4, 75, true},
                                         Attempt{Car::Accent, 30, 5, 10, false, true}));

}  // namespace
}  // namespace kb
