#pragma once

#include "content/city/city_plan.h"
#include "content/scenery/signs.h"
#include "content/streets/street_network.h"

/// What stands beside and beyond the test city's streets.
namespace kb::city {

/// All of it is firm and level. Outside the ring road it is open country.
inline constexpr Rect kLand{{-1100, -1100}, {1100, 1100}};
/// In free driving the city's own ground ends where its roads out of town do, and the world goes on from there.
inline constexpr Rect kGround{{-kExitAt, -kExitAt}, {kExitAt, kExitAt}};
inline constexpr float kGateSetBack = 18;  ///< Metres before the end of a drive.

void addDistricts(Scenery& scenery, const StreetNetwork& streets);
/// The fence round the ring road, walled across the roads out of town, and the view over it.
void addOutskirts(Scenery& scenery, const StreetNetwork& streets);
/// The railing round the ring road, open where the roads go out of town, and trees along it.
void addEdge(Scenery& scenery, const StreetNetwork& streets);
/// Grass under the whole of the city's own ground, which shows beyond the ring road.
void addVerge(Scenery& scenery);
/// A trigger where each school zone begins, which rings the school's chime as the player's car comes in.
void addSchoolBells(Object& parent, const StreetNetwork& streets);
/// An arch over a drive, with barriers that are down unless it is open.
void addGate(Scenery& scenery, const Carriageway& drive, const Destination& beyond, bool open);

}  // namespace kb::city
