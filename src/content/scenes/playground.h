#pragma once

#include "content/scenery/paths.h"
#include "engine/scene/scene_loader.h"

namespace kb {

/// A walled square to play in: a skid pad, ramps, jumps, things to knock over and the hover pickups.
SceneBuild buildPlayground(Scene& scene);

namespace playground {

/// Round and round the skid pad from where the car starts, that many times: for tools that drive there.
Path padLaps(Vec3 from, int laps);

}  // namespace playground

}  // namespace kb
