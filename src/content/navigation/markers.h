#pragma once

// The navigator's road graph, derived from a street network.
//
// Every carriageway has its own chain of markers, which ends in the middle of the junction ahead and links on to
// wherever a lawful movement leads. Colliders keep the car to the markers of the carriageway that it is on.

#include "content/road_test/test_route.h"
#include "drivescene/navigation/map.h"

namespace kb {

/// Metres along the carriageway of its markers, but for the one in the junction ahead.
std::vector<float> markerStations(const Carriageway& way);

/// These two return a set of markers under the map's object, switched off.
Object& addMarkers(const Map& map, const StreetNetwork& streets);
/// Those that lead along the route, and nowhere else.
Object& addMarkers(const Map& map, const TestRoute& route);

void addMapColliders(const Map& map, const StreetNetwork& streets);

}  // namespace kb
