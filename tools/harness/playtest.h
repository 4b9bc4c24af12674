#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/input/key.h"

namespace kb {

/// Something was asked of the harness that it cannot do.
class PlaytestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The real game on a simulated clock, without a window. It is worked as a player works it, by fingers and keys.
/// Pixels count from the bottom left, as in the engine.
class Playtest {
public:
    struct CarState {
        Vec3 position;
        float heading;  ///< Degrees clockwise from +z.
        int speed;      ///< As the speedometer shows it.
    };

    Game game;
    /// Runs after every frame, as the benchmark's drawing does.
    std::function<void()> afterFrame;

    explicit Playtest(const GameOptions& options = {}, int framesPerSecond = 60);

    /// Also takes the language from the store, as a start of the game would.
    void load(std::string_view scene);
    void frame();
    float frameTime() const { return frameTime_; }
    /// Runs frames for that much unscaled time.
    void wait(float seconds);
    /// Runs frames until the condition holds; false if it does not within the limit.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float limit);

    /// The middle of a control. Throws if it is not shown.
    Vec2 centreOf(std::string_view path);
    /// A finger down and up there, a frame each, through the ordinary hit test.
    void tap(std::string_view path);
    /// A key down and up, a frame each.
    void press(Key key);

    bool canPress(std::string_view path);
    /// Whether any text on the screen contains the words.
    bool shows(std::string_view words);
    std::optional<CarState> car();
    void shot(const std::filesystem::path& file);

private:
    float frameTime_;
};

}  // namespace kb
