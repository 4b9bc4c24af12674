#pragma once

#include "content/hud/drive.h"
#include "engine/scene/scene_loader.h"

namespace kb {

/// Free driving: the test city in the middle of a world of sites round it, with regions beyond. The city itself is
/// the template "CityOnOff", brought in when the scene starts and again whenever the player comes back from a region.
SceneBuild buildFreeWorld(Scene& scene, DriveSettings settings);

}  // namespace kb
