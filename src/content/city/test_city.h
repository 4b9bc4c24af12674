#pragma once

#include "content/city/city_plan.h"
#include "content/streets/street_signals.h"
#include "drivescene/gear_swich.h"
#include "engine/scene/scene_loader.h"

namespace kb {

/// The city of the road test and of free driving.
SceneBuild buildTestCity(Scene& scene);

/// On the object "TestCity": what the scene is made of, for whatever is laid on its streets or drives them.
struct TestCity : Component {
    const StreetNetwork& streets = testCityStreets();
    StreetSignals signals;
    Ref<GearSwich> hub;
};

}  // namespace kb
