#pragma once

#include "engine/scene/scene_loader.h"

namespace kb {

/// A walled square to play in: a skid pad, ramps, jumps, things to knock over and the hover pickups.
SceneBuild buildPlayground(Scene& scene);

}  // namespace kb
