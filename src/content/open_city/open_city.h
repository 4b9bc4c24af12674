#pragma once

#include "content/open_city/open_city_plan.h"
#include "content/streets/street_signals.h"
#include "drivescene/gear_swich.h"
#include "engine/scene/scene_loader.h"

namespace kb {

/// The open city by day, and by night: lit windows, street lamps, signs and headlamps.
SceneBuild buildOpenCityDay(Scene& scene);
SceneBuild buildOpenCityNight(Scene& scene);

/// On the object "OpenCity": what the scene is made of, for whatever drives its streets.
struct OpenCity : Component {
    const StreetNetwork& streets = open_city::openCityStreets();
    StreetSignals signals;
    Ref<GearSwich> hub;
};

namespace open_city {

/// Where a drive begins: in the kerb lane of the avenue that leaves the fish market's corner, facing north.
Pose start();

}  // namespace open_city
}  // namespace kb
