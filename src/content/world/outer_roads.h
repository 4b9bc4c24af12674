#pragma once

#include "content/streets/street_network.h"
#include "engine/scene/scene.h"

namespace kb {

/// The roads from the city's exits to the sites' approaches and on to the regions', each a straight stretch of two
/// lanes each way between ends that go on.
const StreetNetwork& outerStreets();
/// Those roads, and the firm ground and the world's walls, which stay whatever region is in memory.
void addOuterRoads(Object& parent);
/// The hills round the world's edge, which go with the city side.
void addSurroundings(Object& cityOff);

}  // namespace kb
