// Measures the scenes against their budgets.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <span>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "benchmark/workloads.h"
#include "common/car_index.h"
#include "content/vehicles/vehicle_model.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/scene/assets.h"

namespace kb {
namespace {

constexpr float kDrawnSeconds = 8;
constexpr float kSimulatedSeconds = 20;

// kBudget fills these by position, so a member added or moved here must be added or moved there as
// well.
struct Figures {
    double loadMs = 0;
    double simSpeed = 0;  ///< Times real time.
    double lowMedianMs = 0;
    double mediumMedianMs = 0;
    double mediumP99Ms = 0;
    int triangles = 0;  ///< The most in a frame at Medium.
    double peakMb = 0;
    double startMs = 0;      ///< From nothing to the scene's first picture.
    double mediumMaxMs = 0;  ///< The slowest frame at Medium, as in a crash.
};

// The speed of 40 is the least allowed, the others are the most; the 0 for triangles means that
// they have no budget.
constexpr Figures kBudget{1000, 40, 16.7, 28, 40, 0, 350, 1500, 50};

class Stopwatch {
public:
    /// Milliseconds since the last lap.
    double lap() {
        const auto now = std::chrono::steady_clock::now();
        // The exchange hands back the old mark while setting the new one, so laps follow each
        // other without a gap.
        return std::chrono::duration<double, std::milli>(now - std::exchange(last_, now)).count();
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

// Takes a copy because it sorts. The rank is rounded down: of 480 samples the 0.99 share is 0.99 *
// 479 = 474.2, so number 474 counting from 0. There must be at least one sample.
double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(share * (samples.size() - 1))];
}

// The order of the steps matters: the start is timed first, while nothing has been loaded, then
// the frames at each quality, then the memory is read, and last comes a run without drawing.
Figures measure(const Workload& workload) {
    Figures figures;
    Stopwatch watch;
    Playtest play({.sound = SoundOutput::Buffer});
    workload.prepare(play);
    play.game.setQuality(Quality::Medium);
    play.game.draw();
    figures.startMs = watch.lap();
    play.load(workload.scene);
    play.frame();
    play.game.draw();
    figures.loadMs = watch.lap();
    // The start is the time to a ready, empty game plus the time to load the scene and draw it
    // once.
    figures.startMs += figures.loadMs;

    const auto frameTimesAt = [&](Quality quality) {
        play.game.setQuality(quality);
        // Loaded afresh for each quality, so that both runs play from the same beginning.
        play.load(workload.scene);
        workload.begin(play);
        play.game.draw();  // compiles this level's shaders
        std::vector<double> times;
        // A sample runs from the end of one frame's drawing to the end of the next, so it holds
        // both simulation and drawing.
        play.afterFrame = [&] {
            play.game.draw();
            times.push_back(watch.lap());
            if (quality == Quality::Medium)
                figures.triangles = std::max(figures.triangles, play.game.drawStats().triangles);
        };
        // Throws away the time spent on loading and shaders, which would otherwise count as the
        // first frame's.
        watch.lap();
        workload.play(play, kDrawnSeconds);
        // The callback refers to the local times, so it must not outlive this call.
        play.afterFrame = nullptr;
        // Keys the workload still holds down would otherwise be pressed in the next run.
        play.game.input().releaseAll();
        play.game.audio().takeRecording();
        return times;
    };
    figures.lowMedianMs = percentile(frameTimesAt(Quality::Low), 0.5);
    const std::vector<double> medium = frameTimesAt(Quality::Medium);
    figures.mediumMedianMs = percentile(medium, 0.5);
    figures.mediumP99Ms = percentile(medium, 0.99);
    figures.mediumMaxMs = std::ranges::max(medium);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in kilobytes. It is read before the second game below is made, so that
    // game adds nothing to it.
    figures.peakMb = usage.ru_maxrss / 1024.0;

    Playtest silent;
    workload.prepare(silent);
    silent.load(workload.scene);
    workload.begin(silent);
    watch.lap();
    workload.play(silent, kSimulatedSeconds);
    // Twenty seconds of play done in 500 ms give 40 times real time, just the budget.
    figures.simSpeed = kSimulatedSeconds * 1000 / watch.lap();
    return figures;
}

// Writes one object on a line of its own for each scene, not an array, with the keys in the order
// given here.
void printJson(std::string_view scene, const Figures& figures) {
    const auto rounded = [](double value) { return std::round(value * 10) / 10; };
    const nlohmann::ordered_json object{{"scene", scene},
                                        {"loadMs", rounded(figures.loadMs)},
                                        {"simSpeed", rounded(figures.simSpeed)},
                                        {"lowMedianMs", rounded(figures.lowMedianMs)},
                                        {"mediumMedianMs", rounded(figures.mediumMedianMs)},
                                        {"mediumP99Ms", rounded(figures.mediumP99Ms)},
                                        {"mediumMaxMs", rounded(figures.mediumMaxMs)},
                                        {"triangles", figures.triangles},
                                        {"peakMb", rounded(figures.peakMb)}};
    fmt::print("{}\n", object.dump());
}

/// A figure outside its budget is marked with '!'.
void printRow(std::string_view scene, const Figures& figures) {
    fmt::print("{:<20}", scene);
    for (double Figures::*figure :
         {&Figures::startMs, &Figures::loadMs, &Figures::simSpeed, &Figures::lowMedianMs, &Figures::mediumMedianMs,
          &Figures::mediumP99Ms, &Figures::mediumMaxMs, &Figures::peakMb}) {
        // Speed is the one figure that is bad when low, so its sign is turned: 35 against 40 gives
        // -5, then 5, and is marked. The budget's own row has no excess and gets no marks.
        const double excess = figures.*figure - kBudget.*figure;
        fmt::print("{:>10.1f}{}", figures.*figure, (figure == &Figures::simSpeed ? -excess : excess) > 0 ? '!' : ' ');
    }
    fmt::print("{:>10}\n", figures.triangles > 0 ? std::to_string(figures.triangles) : "");
}

/// The slowest vehicle to build, each at the best of three tries.
void printVehicleTime() {
    constexpr double kBudgetMs = 30;
    Game game;
    std::vector<double> times(kCarCount, std::numeric_limits<double>::infinity());
    // Goes through all the vehicles three times over, so the tries at one vehicle are spread apart
    // rather than made in a row.
    for (int attempt = 0; attempt < 3 * kCarCount; ++attempt) {
        Stopwatch watch;
        Object& vehicle = game.scene().add("Vehicle");
        addVehicle(vehicle, attempt % kCarCount);
        // Read before the vehicle is destroyed, so that clearing up isn't timed.
        times[attempt % kCarCount] = std::min(times[attempt % kCarCount], watch.lap());
        vehicle.destroy();
        // The frame lets the destroyed vehicle go, after which its assets can be released and the
        // next try has to build them again.
        game.frame(0);
        game.assets().releaseUnused();
    }
    const auto slowest = std::ranges::max_element(times);
    fmt::print("\nThe slowest vehicle to build is number {}: {:.1f} ms{} (budget {})\n", slowest - times.begin(),
               *slowest, *slowest > kBudgetMs ? "!" : "", kBudgetMs);
}

/// In a process of its own, so that its start is cold and its peak of memory is its own.
bool runApart(const std::function<void()>& work) {
    // Text still in the buffer would be copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        work();
        // Ends the child here, flushing what it printed; if it returned, it would carry on with
        // the parent's loop.
        std::exit(EXIT_SUCCESS);
    }
    int status = 0;
    // False if the fork failed, or if the child crashed or ended with an error.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

int run(bool json, std::string_view only) {
    if (!only.empty() && std::ranges::count(workloads(), only, &Workload::scene) == 0) {
        fmt::print(stderr, "usage: bench [--json] [NAME], where NAME is one of:\n");
        for (const Workload& workload : workloads()) fmt::print(stderr, "  {}\n", workload.scene);
        return 2;
    }
    if (!json) {
        fmt::print("{:<20}{:>10} {:>10} {:>10} {:>10} {:>10} {:>10} {:>10} {:>10} {:>10}\n", "scene", "start ms",
                   "load ms", "sim speed", "Low ms", "Medium ms", "p99 ms", "max ms", "peak MB", "triangles");
        printRow("(budget)", kBudget);
    }
    bool allRan = true;
    for (const Workload& workload : workloads()) {
        if (!only.empty() && workload.scene != only) continue;
        // The &= doesn't cut short, so the remaining scenes are still measured after one has
        // failed.
        allRan &= runApart([&] { (json ? printJson : printRow)(workload.scene, measure(workload)); });
    }
    // Left out when one scene is asked for and in JSON, where a line of plain text would not
    // parse.
    if (!json && only.empty()) allRan &= runApart(printVehicleTime);
    // Failure means that a process didn't finish; a figure over its budget is marked but doesn't
    // change the result.
    return allRan ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace kb

int main(int count, char** arguments) {
    bool json = false;
    std::string_view only;
    // Skips the program's name. If several names are given, the last one counts.
    for (const std::string_view word : std::span(arguments, count).subspan(1)) {
        if (word == "--json") {
            json = true;
        } else {
            only = word;
        }
    }
    return kb::run(json, only);
}
