#pragma once
// The airport's builders, each for one part of it, all under the group that its zone switches.

#include "content/world/sites.h"

namespace kb::airport {

/// The transport that the car drives into, on its stand, with its door button on the HUD. `bikePack` is what it
/// carries instead of the car while that is active.
Object& addPlane(Object& airport, const world::SiteContext& context, const Ref<Object>& bikePack);
/// Two trains that shuttle along the raised guideway, each on a track of its own. The guideway stands under
/// `always`, since it is seen from the road before the airport is reached.
void addAirportTrains(Object& airport, Object& always);

}  // namespace kb::airport
