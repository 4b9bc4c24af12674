#pragma once

#include "content/vehicles/kit/vehicle_plan.h"
#include "engine/scene/object.h"

namespace kb {

/// Where the engine sits.
enum class EngineBay { Front, Middle, Rear };

/// What lies under a vehicle's panels: frame, engine, gearbox, radiator, exhaust, suspension and brakes, each an object
/// of that name under "RunningGear" on the body, which is hidden at first, and each with a child "Billboard_<name>"
/// where its label points. Their places follow the vehicle's layout; `oneTrack` is for a motorbike.
Object& addRunningGear(Object& body, const VehicleLayout& layout, bool oneTrack, EngineBay bay);

}  // namespace kb
