#pragma once

#include "content/navigation/places.h"
#include "drivescene/gear_swich.h"
#include "drivescene/navigation/destinations.h"
#include "drivescene/navigation/map.h"
#include "drivescene/navigation/navigator.h"

namespace kb {

Sprite mapPictogram(const Object& anything, MapPictogram which);

/// Builds and wires the small map, the full map and its menu.
void addMapScreen(GearSwich& hub, Map& map, Navigator& navigator, DemoHelper& helper);

}  // namespace kb
