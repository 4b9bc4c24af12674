#pragma once

#include <optional>

#include "engine/input/input.h"

namespace kb {

/// One of the harness's fingers on the screen, which it puts down, moves and lifts through the game's input.
struct Finger {
    int id;
    std::optional<Vec2> at;

    /// Puts it down there, moves it there, or with no place lifts it.
    void place(Input& input, std::optional<Vec2> pixel) {
        if (pixel && !at) input.fingerDown(id, *pixel);
        if (pixel && at && *pixel != *at) input.fingerMove(id, *pixel);
        if (!pixel && at) input.fingerUp(id, *at);
        at = pixel;
    }
};

}  // namespace kb
