#pragma once

#include "engine/game.h"

namespace kb {

/// Makes an empty game into Kerbside: its physics, language, scenes and templates. It loads no scene.
void setUpGame(Game& game);

}  // namespace kb
