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
    const List<DesignMaker> byCarIndex{
        compactSaloon, minivan,      minivan,      sportsSaloon, cityHatchback, sportsSaloon, minivan,
        sportsSaloon,  sportsSaloon, largeSaloon,  sportsSaloon, sportsSaloon,  sportsSaloon, sportsSaloon,
        suv,           sportsSaloon, sportsSaloon, sportsSaloon, sportsSaloon,  sportsSaloon, sportsSaloon};
    return planOf(byCarIndex[car], Detail::Full);
}

VehiclePlan planTraffic(TrafficKind kind) {
    using namespace designs;
    const List<DesignMaker> byKind{compactSaloon, cityHatchback, minivan, largeSaloon, suv, minivan, minivan, minivan};
    return planOf(byKind[static_cast<int>(kind)], Detail::Coarse);
}

}  // namespace kb
