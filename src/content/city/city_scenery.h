#pragma once

#include "content/scenery/signs.h"
#include "content/streets/street_network.h"

/// What stands beside and beyond the test city's streets.
namespace kb::city {

/// All of it is firm and level. Outside the ring road it is open country.
inline constexpr Rect kLand{{-1100, -1100}, {1100, 1100}};
inline constexpr float kGateSetBack = 18;  ///< Metres before the end of a drive.

void addDistricts(Scenery& scenery, const StreetNetwork& streets);
/// The fence round the ring road, and the view over it.
void addOutskirts(Scenery& scenery, const StreetNetwork& streets);
/// An arch over a drive, with barriers that are down unless it is open.
void addGate(Scenery& scenery, const Carriageway& drive, const Destination& beyond, bool open);

}  // namespace kb::city
