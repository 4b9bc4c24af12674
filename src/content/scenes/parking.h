#pragma once

#include "engine/scene/scene_loader.h"

namespace kb {

/// The supermarket's car park, in which to practise.
SceneBuild buildParking(Scene& scene);

}  // namespace kb
