#pragma once

#include "content/scenery/scenery.h"
#include "content/vehicles/vehicle_model.h"

namespace kb {

/// Solid and with a shadow, its middle on the site and heading along it. Without a colour a car gets a common one.
void addParkedCar(const Site& site, TrafficKind kind, std::optional<Color> paint = {});

}  // namespace kb
