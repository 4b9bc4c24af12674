#pragma once

#include <string_view>

namespace kb {

class Game;

/// The scenes through which a play mode is entered.
struct ModeRoute {
    std::string_view relay;
    std::string_view drive;  ///< For the open city, its daytime scene.
};

/// Both names are empty for a code that is no driving mode.
ModeRoute routeOf(int mode);
/// Whether the game's scene list has the mode's driving scene.
bool isPlayable(Game& game, int mode);

}  // namespace kb
