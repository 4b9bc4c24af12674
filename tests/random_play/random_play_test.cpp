// A random player in every scene that the game can reach, on several vehicles. Each run is a few seconds by default;
// KERBSIDE_RANDOM_SECONDS sets its length (600 for the full run) and KERBSIDE_RANDOM_SEED the seed of the first.

#include <cstdlib>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "common/car_index.h"
#include "common/play_mode.h"
#include "common/scene_names.h"
#include "engine/physics/rigid_body.h"
#include "harness/random_player.h"
#include "harness/test_scenes.h"

namespace kb {
namespace {

// A variable that is unset or empty gives the fallback. Text that does not start with a number
// gives 0, as strtof does, and not the fallback.
float fromEnvironment(const char* name, float fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtof(value, nullptr) : fallback;
}

class RandomPlay : public testing::TestWithParam<RandomRun> {};

TEST_P(RandomPlay, StaysWholeWithAWayHome) {
    const RandomRun& run = GetParam();
    // Printed before the player is built, so the log names the run even if the process dies during
    // it.
    fmt::print(stderr, "random play: seed {} scene {} mode {} car {}\n", run.seed, run.scene, run.mode, run.car);
    try {
        RandomPlayer player(run);
        player.play(fromEnvironment("KERBSIDE_RANDOM_SECONDS", 6));
        player.goHome();
    } catch (const RandomPlayFault& fault) {
        FAIL() << fault.what();
    }
}

std::string runName(const testing::TestParamInfo<RandomRun>& info) {
    std::string name = fmt::format("{}_{}_{}", info.param.scene, info.param.mode, info.param.car);
    // GoogleTest takes only letters, digits and underscores in these names, so a scene "A-1" in
    // mode 12 with car 0 becomes "A1_12_0". The cast is needed because isalnum is undefined for a
    // negative char.
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '_'; });
    return name;
}

// The list of runs is made while tests are registered, so the seed is read before the first test
// starts. The length is read inside each test.
INSTANTIATE_TEST_SUITE_P(
    EveryScene, RandomPlay,
    testing::ValuesIn(randomRuns(static_cast<std::uint64_t>(fromEnvironment("KERBSIDE_RANDOM_SEED", 1)))), runName);

TEST(RandomPlayer, PlaysTheSameRunFromTheSameSeed) {
    const RandomRun run{std::string(scenes::kParking), PlayMode::Parking, Car::Accent, 7};
    // Both players exist at once, so state leaking from one game into the other could also break
    // the equality below.
    RandomPlayer first(run), second(run);
    first.play(12);
    second.play(12);
    EXPECT_EQ(first.report(), second.report());
    EXPECT_EQ(first.play().car()->position, second.play().car()->position);
    // Only the seed differs from the first run, so a different report must come from the seed.
    RandomPlayer other({run.scene, run.mode, run.car, 8});
    other.play(12);
    EXPECT_NE(first.report(), other.report());
}

TEST(RandomPlayer, ReportsABodyThatIsNotANumberWithTheRunToReplay) {
    RandomPlayer player({std::string(scenes::kParking), PlayMode::Parking, Car::Accent, 3});
    player.play(1);
    // One bad component is enough: the next physics step carries it into the position, which the
    // player has to notice within the second that follows.
    player.play().game.scene().find("Car")->get<RigidBody>()->setVelocity(Vec3(NAN, 0, 0));
    try {
        player.play(1);
        // FAIL returns from the test and does not throw, so the handler below does not swallow it.
        FAIL() << "not noticed";
    } catch (const RandomPlayFault& fault) {
        EXPECT_THAT(fault.what(), testing::HasSubstr("CarSet/Car is not where a number can say"));
        EXPECT_THAT(fault.what(), testing::HasSubstr("seed 3 scene Parking mode 12 car 0"));
    }
}

TEST(RandomPlayer, ReportsAScreenWithNoWayHome) {
    RandomPlayer player({std::string(kGuiYard), PlayMode::Menu, Car::Accent, 1});
    EXPECT_THROW((void)player.findWayHome(), RandomPlayFault);
}

}  // namespace
}  // namespace kb
