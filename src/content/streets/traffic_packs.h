#pragma once

#include "content/streets/street_traffic.h"

namespace kb {

/// In a town whose plan names its pack blocks: two packs of cars, one round a block each way, that are brought to the
/// blocks beside the street by which the player comes into town from the ring road. They keep clear of the streets' own
/// cars, whose places are `taken`.
void addTrafficPacks(Object& fleet, const StreetNetwork& streets, const std::vector<TrafficRoute>& routes,
                     const std::vector<Vec3>& taken, Object& player, Random& random);

}  // namespace kb
