#pragma once

#include <filesystem>
#include <functional>

#include "engine/game.h"

namespace kb {

/// Opens a game in a window, lets `setUp` choose its first scene, and runs it until it quits or the window is closed.
/// Returns the program's exit status; if there is no display it prints why, in one line.
int playInWindow(const std::filesystem::path& storeFile, const std::function<void(Game&)>& setUp);

/// A file in the player's own folder for this game, which is made if need be. Empty if there can be no such folder.
std::filesystem::path userFile(std::string_view name);

}  // namespace kb
