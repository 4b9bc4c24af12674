#pragma once

#include "engine/game.h"

namespace kb {

inline constexpr std::string_view kProvingGround = "ProvingGround";

/// Appends the scenes that only tests and tools use.
void addTestScenes(Game& game);

/// A street with a ramp, a kerb and a wall, a car with a mirror, and one of each kind of control.
SceneBuild buildProvingGround(Scene& scene);

}  // namespace kb
