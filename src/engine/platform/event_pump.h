#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <SDL_sensor.h>

#include "engine/game.h"

union SDL_Event;

namespace kb {

/// Hands what happens to the window and the device on to the game: fingers, mouse, keys, tilt, size and focus.
/// Whatever is held when the window loses the focus, is minimised or hidden, or the app goes to the background, is let
/// go.
class EventPump {
public:
    explicit EventPump(Game& game);
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;
    ~EventPump();

    void pump();

private:
    void handle(const SDL_Event& event);
    /// The window has gone from sight or lost the keyboard, and will not hear of what is let go meanwhile.
    void letGoOfEverything();
    void handleFinger(const SDL_Event& event);
    void handleMouseButton(const SDL_Event& event);
    /// From the window's coordinates to the engine's.
    Vec2 pixel(int x, int y) const;

    Game& game_;
    SDL_Sensor* accelerometer_ = nullptr;
    std::vector<std::int64_t> fingers_;  ///< The device's id of each finger so far; the index is the engine's.
};

}  // namespace kb
