#pragma once

#include "content/streets/street_network.h"
#include "drivescene/gear_swich.h"

namespace kb {

class Navigator;

/// Gives a drive in the test city its navigator: the map and its menu, the road graph, and the destinations with their
/// pins and arrival zones. In the road test its line follows the test's route.
Navigator& addNavigator(GearSwich& hub, const StreetNetwork& streets);

}  // namespace kb
