#pragma once

#include "content/vehicles/kit/coachwork.h"
#include "content/vehicles/vehicle_model.h"

namespace kb {

/// Makes the meshes of the vehicle with that car index. Throws Miss if there is none.
VehiclePlan planVehicle(int car);
VehiclePlan planTraffic(TrafficKind kind);

namespace designs {

VehicleDesign compactSaloon();
VehicleDesign cityHatchback();
VehicleDesign minivan();
VehicleDesign largeSaloon();
VehicleDesign suv();
VehicleDesign sportsSaloon();

}  // namespace designs

}  // namespace kb
