#pragma once

#include "engine/scene/scene_loader.h"

namespace kb {

/// The course test: the test centre, its judges, the examiner and the choice of a stage.
SceneBuild buildCourse(Scene& scene);

}  // namespace kb
