#pragma once

#include "content/scenery/scenery.h"
#include "content/streets/street_network.h"

/// What stands beside and beyond the open city's streets.
namespace kb::open_city {

/// Firm and level; the harbour's quay closes it to the south.
inline constexpr float kQuay = -372;
inline constexpr Rect kLand{{-1000, kQuay}, {1000, 1000}};

/// Old lanes of tiled houses, towers in the middle, a square, and the rows along every street.
void addQuarters(Scenery& scenery, const StreetNetwork& streets);
/// The promenade, the quay, the water with its boats and cranes, and the lighthouse on the roundabout.
void addWaterfront(Scenery& scenery, const StreetNetwork& streets);
/// The fence round the ring road, the terraces of houses up the hill to the north, and the view beyond.
void addSurroundings(Scenery& scenery, const StreetNetwork& streets);

}  // namespace kb::open_city
