/*
 * Runs the built programs as a player or a script would, and judges them by exit status and
 * printed lines. The fixture writes a script to a scratch folder and passes its path to the
 * playtest program, whose answers are read as JSON. The replay test instead drives a game inside
 * this process, because it compares exact state that the programs' output would round or leave
 * out.
 */
#include "harness/playtest.h"

#include <sys/wait.h>

#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/render/picture.h"
#include "engine/scene/assets.h"
#include "harness/test_scenes.h"
#include "support/scratch_folder.h"

namespace kb {
namespace {

using nlohmann::json;

// The lines include the error stream, so a test that counts them also notices a stray warning.
struct Outcome {
    int status = 0;
    std::vector<std::string> lines;
};

/// Runs one of the built programs, with its two output streams joined.
Outcome runProgram(std::string_view name, std::string_view arguments, std::string_view environment = "") {
    // Each call has its own folder, so runs at the same time cannot overwrite each other's output.
    const ScratchFolder folder;
    const std::string program = assetPath("").parent_path().parent_path() / name;
    const std::string output = folder / "output";
    // Going through env lets a caller remove variables with -u as well as set them.
    const std::string command = fmt::format("env {} '{}' {} >'{}' 2>&1", environment, program, arguments, output);
    Outcome outcome{WEXITSTATUS(std::system(command.c_str()))};
    std::ifstream lines(output);
    for (std::string line; std::getline(lines, line);) outcome.lines.push_back(line);
    return outcome;
}

class PlaytestProgram : public testing::Test {
protected:
    Outcome runScript(const std::string& script, const std::string& options = "") {
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the program opens it.
        std::ofstream(folder / "script") << script;
        return runProgram("playtest", options + " '" + (folder / "script").string() + "'");
    }

    ScratchFolder folder;
};

TEST_F(PlaytestProgram, PlaysAScriptAndReportsWhatAPlayerWouldSee) {
    const std::string picture = folder / "shot.png";
    // At 640x360 the accelerator covers x 568 to 628 and y 273 to 348, so the touch at 590, 330
    // lands on it. No "up" follows, so it stays pressed through the wait and the car gains speed.
    const Outcome outcome = runScript(
        "scene ProvingGround\ntap Panel/Languages/Korean\ntouch 0 down 590 330\nwait 2\nshot " + picture + "\nstate\n",
        "--size 640x360 --fps 30");
    ASSERT_EQ(outcome.status, 0);
    // One line for each of the six commands, the state last.
    ASSERT_EQ(outcome.lines.size(), 6u);

    const json state = json::parse(outcome.lines.back());
    EXPECT_EQ(state["scene"], "ProvingGround");
    EXPECT_GT(state["car"]["speed"], 10);
    // The title is in Korean only if the tap on the language button took effect.
    EXPECT_THAT(state["texts"], testing::Contains(json{{"path", "Hud/Panel/Title"}, {"text", "주행 시험장"}}));
    EXPECT_THAT(state["controls"], testing::Contains(json{{"path", "Hud/Accelerator"}, {"rect", {568, 273, 60, 75}}}));
    EXPECT_EQ(state["misses"], json::array());
    EXPECT_EQ(Picture::load(picture).value().width, 640);
}

TEST_F(PlaytestProgram, KeepsTheStoreInTheFileThatItIsGiven) {
    const std::string store = "--store '" + (folder / "settings.db").string() + "'";
    // The two scripts run in separate processes, so the values can only come back through the
    // file. The text value has a space in it, which shows that it runs to the end of the line.
    runScript("set carnum int 7\nset Language2 text Old Korean\n", store);
    EXPECT_THAT(runScript("get carnum int\nget Language2 text\n", store).lines,
                testing::ElementsAre(R"({"value":7})", R"({"value":"Old Korean"})"));
}

TEST_F(PlaytestProgram, AnswersEachBadCommandWithAnErrorAndFails) {
    // Nine faults, one to a line: unknown names, missing words and values of the wrong kind. Nine
    // answers show that the program goes on after each, and the status shows that it remembers the
    // failure.
    const Outcome outcome = runScript(
        "fly\nscene Moon\ntap Nothing\nkey Nope down\nkey A\nwait soon\nset a int 1.5\ntouch 0 down 1\nshot "
        "/no/such/folder.png\n");
    EXPECT_EQ(outcome.status, 1);
    ASSERT_EQ(outcome.lines.size(), 9u);
    for (const std::string& line : outcome.lines) EXPECT_TRUE(json::parse(line).contains("error")) << line;
}

TEST(GameProgram, WithoutADisplayOrOpenGlItSaysSoInOneLineAndFails) {
    // Stands in for the user's data folder, so that the run does not depend on settings kept
    // there.
    const ScratchFolder home;
    // The first case leaves no display to connect to; the second picks SDL's dummy driver.
    for (const char* lack : {"-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "SDL_VIDEODRIVER=dummy"}) {
        const Outcome outcome = runProgram(
            "kerbside", "", fmt::format("-u XDG_RUNTIME_DIR {} XDG_DATA_HOME='{}'", lack, home.path().string()));
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.lines, testing::ElementsAre(testing::ContainsRegex("No display|OpenGL ES 3")));
    }
}

TEST(Replay, TheSameInputsGiveTheSameRunDrawnOrNotWithOrWithoutSound) {
    const auto drive = [](bool drawn, SoundOutput sound) {
        Playtest play({.sound = sound, .screenSize = {320, 180}});
        if (drawn) play.afterFrame = [&] { play.game.draw(); };
        play.load(kProvingGround);
        play.game.input().keyDown(Key::Up);
        play.game.input().fingerDown(0, play.centreOf("Steering") + Vec2(15, 0));
        play.wait(4);  // up the kerb
        // The generator's state is compared too. Drawing or sound that took even one extra random
        // number would show there, though the car's position might still agree.
        return std::pair(play.car()->position, play.game.random().bits());
    };
    const auto plain = drive(false, SoundOutput::None);
    // Makes sure that the car has really driven; runs that stood still would agree as well and
    // prove nothing.
    EXPECT_GT(plain.first.x, 6);
    EXPECT_EQ(drive(true, SoundOutput::None), plain);
    EXPECT_EQ(drive(false, SoundOutput::Buffer), plain);
}

}  // namespace
}  // namespace kb
