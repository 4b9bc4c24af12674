#pragma once

#include "engine/scene/scene_loader.h"

namespace kb {

/// The title screen, the mode menu and the showroom.
SceneBuild buildShowroom(Scene& scene);
/// The film that earns a vehicle.
SceneBuild buildPromo(Scene& scene);

// The relay scenes, which stay on the screen while a drive loads. The last two first offer a choice.
SceneBuild buildCourseRelay(Scene& scene);
SceneBuild buildTestCityRelay(Scene& scene);
SceneBuild buildParkingRelay(Scene& scene);
SceneBuild buildPlaygroundRelay(Scene& scene);
SceneBuild buildRaceTrackRelay(Scene& scene);
SceneBuild buildOpenCityRelay(Scene& scene);

}  // namespace kb
