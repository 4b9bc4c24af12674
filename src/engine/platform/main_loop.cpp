/*
 * Builds the game, lets the caller set it up, and then repeats events, frame, drawing and a wait
 * until the game quits. It also finds the folder for saved files.
 */
#include "engine/platform/main_loop.h"

#include <chrono>
#include <random>
#include <thread>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/platform/event_pump.h"
#include "engine/platform/window.h"

namespace kb {
namespace {

using WallClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// A longer frame, as after a load, slows the game down rather than letting the car run on unseen.
constexpr float kLongestFrame = 0.1f;

void run(Game& game) {
    EventPump pump(game);
    WallClock::time_point last = WallClock::now();
    WallClock::time_point due = last;
    while (!game.quitting()) {
        const WallClock::time_point now = WallClock::now();
        pump.pump();
        // The exchange moves last on to this frame's start as it measures the time since the one
        // before. A gap of 0.25 s is passed on as 0.1 s.
        game.frame(std::min(Seconds(now - std::exchange(last, now)).count(), kLongestFrame));
        game.draw();

        const auto period = std::chrono::duration_cast<WallClock::duration>(Seconds(1.0f / game.frameRateCap()));
        // Counting from the last due time keeps the average rate even when a sleep overruns. After
        // a long stall the due time is at most one period in the past, so the loop does not race
        // through the frames it missed.
        due = std::max(due + period, WallClock::now() - period);
        std::this_thread::sleep_until(due);
    }
}

}  // namespace

int playInWindow(const std::filesystem::path& storeFile, const std::function<void(Game&)>& setUp) {
    try {
        Game game({.display = Display::Window,
                   .sound = SoundOutput::Device,
                   .storeFile = storeFile,
                   .seed = std::random_device()()});
        setUp(game);
        // The pump lives inside run(), so it is gone before the game it refers to.
        run(game);
        return EXIT_SUCCESS;
    } catch (const DisplayError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

std::filesystem::path userFile(std::string_view name) {
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", "Kerbside"), &SDL_free);
    if (folder) return std::filesystem::path(folder.get()) / name;
    fmt::print(stderr, "There is no folder to save in ({}); changes will last only until the game is closed.\n",
               SDL_GetError());
    return {};
}

}  // namespace kb
