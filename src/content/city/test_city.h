#pragma once

#include "content/city/city_plan.h"
#include "content/streets/street_signals.h"
#include "drivescene/gear_swich.h"
#include "engine/scene/scene_loader.h"

namespace kb {

/// The city of the road test and of free driving: in the road test it is the whole scene, in free driving the middle
/// of the world.
SceneBuild buildTestCity(Scene& scene);

/// On the object "TestCity": what the city is made of, for whatever is laid on its streets or drives them.
struct TestCity : Component {
    const StreetNetwork& streets = testCityStreets();
    StreetSignals signals;
    Ref<GearSwich> hub;
};

/// The city's streets, signals and scenery under `parent`. In free driving its roads out of town are open and go on
/// into the world; in the road test they end at closed gates, and open country lies round the ring road.
TestCity& addTestCity(Object& parent, bool freeDrive);

}  // namespace kb
