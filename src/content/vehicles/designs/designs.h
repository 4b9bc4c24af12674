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

VehicleDesign flatbedTruck();
VehicleDesign dumpTruck();
VehicleDesign cityBus();

VehicleDesign roundedHypercar();
VehicleDesign midEnginedCoupe();
VehicleDesign curvedCoupe();
VehicleDesign lowHypercar();

VehicleDesign wedgeSupercar();
VehicleDesign angularSupercar();
VehicleDesign facetedSupercar();
VehicleDesign wingedRacer();
VehicleDesign racerRoadster();

VehicleDesign muscleConvertible();
VehicleDesign hardtopSpider();
VehicleDesign flagship();

/// It has no coachwork.
VehiclePlan motorbike();

}  // namespace designs

}  // namespace kb
