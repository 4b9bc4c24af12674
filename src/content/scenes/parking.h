#pragma once

#include "engine/scene/scene_loader.h"

namespace kb {

class Scenery;

/// The supermarket's car park, in which to practise. parking_layout.h says where everything is.
SceneBuild buildParking(Scene& scene);

namespace parking {

/// Everything that a vehicle can reach, and what keeps it in.
void addLot(Scenery& scenery, bool gateOpen);
/// The supermarket and the town round it.
void addSurroundings(Scenery& scenery);

}  // namespace parking

}  // namespace kb
