/*
 * Turns a car index or a traffic kind into a finished plan by looking up a maker function in a
 * table and passing its design through Coachwork, at full detail for the one and coarse for the
 * other.
 */
#include "content/vehicles/designs/designs.h"

#include "common/car_index.h"

namespace kb {
namespace {

using DesignMaker = VehicleDesign (*)();

VehiclePlan planOf(DesignMaker make, Detail detail) {
    const VehicleDesign design = make();
    return Coachwork(design, detail).finish();
}

}  // namespace

VehiclePlan planVehicle(int car) {
    using namespace designs;
    if (car == Car::Motorbike) return motorbike();
    // Position is the car index, so the nullptr at 12 holds its place: without it sportsSaloon
    // would move from 17 to 16.
    const List<DesignMaker> byCarIndex{compactSaloon, flatbedTruck,  cityBus,         roundedHypercar,   cityHatchback,
                                       wedgeSupercar, minivan,       angularSupercar, midEnginedCoupe,   largeSaloon,
                                       curvedCoupe,   lowHypercar,   nullptr,         facetedSupercar,   suv,
                                       wingedRacer,   racerRoadster, sportsSaloon,    muscleConvertible, hardtopSpider,
                                       flagship};
    return planOf(byCarIndex[car], Detail::Full);
}

VehiclePlan planTraffic(TrafficKind kind) {
    using namespace designs;
    // The order must follow the values of TrafficKind.
    const List<DesignMaker> byKind{compactSaloon, cityHatchback, minivan, largeSaloon,
                                   suv,           flatbedTruck,  cityBus, dumpTruck};
    return planOf(byKind[static_cast<int>(kind)], Detail::Coarse);
}

}  // namespace kb
