#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness/finger.h"
#include "harness/playtest.h"

namespace kb {

/// Where a random player starts, and in what.
struct RandomRun {
    std::string scene;
    int mode = 0;  ///< The play mode in the store, as the menu would have set it.
    int car = 0;
    std::uint64_t seed = 1;
};

/// The random player met a crash, a hang, a number that is not a number, a miss, or a screen with no way home. Its
/// text says how to play the same run again.
class RandomPlayFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A player who knows nothing of the game: it taps, holds and drags fingers, mostly on the controls that are shown,
/// and presses and holds keys, at a human pace. The same run and seed give the same play. After every frame it checks
/// that every body is where a number can say, that nothing has missed and that the frame did not take too long; now
/// and then it looks for a way back to the menu.
class RandomPlayer {
public:
    /// Wall time that one simulated second may take before the game counts as hung.
    static constexpr std::chrono::seconds kHang{60};

    explicit RandomPlayer(const RandomRun& run);
    RandomPlayer(const RandomPlayer&) = delete;
    ~RandomPlayer();

    Playtest& play() { return *play_; }

    /// Plays for that much simulated time. Throws RandomPlayFault.
    void play(float seconds);
    /// Lets go of everything, finds the way home and follows it into the menu. Throws RandomPlayFault.
    void goHome();
    /// The path of a control on the screen that leads to the menu, after a press of Escape if need be; empty in the
    /// menu itself. Throws RandomPlayFault if there is none.
    std::string findWayHome();

    /// The run, the time and the last inputs, to replay it by.
    std::string report() const;

private:
    struct HeldFinger {
        Finger finger;
        float liftAt = 0;
        Vec2 from{0, 0}, to{0, 0};
        float downAt = 0;
    };

    class Watchdog;

    void start();
    /// Loads the run's scene in its mode and vehicle.
    void enter();
    void frame();
    void act();
    void touchControl(HeldFinger& finger);
    void touchAnywhere(HeldFinger& finger);
    void holdKey(Key key);
    void moveFingers();
    void letGo();
    /// Goes home and chooses the run's scene again once the player has been away from it long enough.
    void comeBack();
    void check();
    void fail(const std::string& what) const;
    /// What the player sees: the time scale and the controls that can be pressed.
    std::string screen();
    void note(std::string input);
    float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
    bool chance(float p) { return uniform(0, 1) < p; }
    /// Mostly a moment, sometimes a long hold.
    float holdTime() { return chance(0.7f) ? uniform(0.05f, 0.3f) : uniform(0.3f, 3); }

    RandomRun run_;
    std::unique_ptr<Watchdog> watchdog_;
    std::unique_ptr<Playtest> play_;
    std::mt19937_64 random_;
    float time_ = 0;  ///< Simulated seconds since the run began.
    float nextAction_ = 0;
    float nextHomeCheck_ = 0;
    float awaySince_ = -1;  ///< Since when the player has been out of the run's scene.
    std::vector<HeldFinger> fingers_;
    std::map<Key, float> heldKeys_;  ///< With the time at which each is let go.
    std::deque<std::string> lastInputs_;
    std::chrono::steady_clock::time_point secondBegan_;
    float secondTime_ = 0;
};

/// Every scene that the game can reach, in the mode that reaches it, each with the vehicles worth trying there: a car,
/// the bus, the motorbike, a car the driver gets out of, and a flying car.
std::vector<RandomRun> randomRuns(std::uint64_t seed);

}  // namespace kb
