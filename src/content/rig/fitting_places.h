#pragma once

#include "content/vehicles/kit/vehicle_plan.h"

namespace kb {

/// Where the rig's invisible fittings go on a vehicle, relative to its origin.
struct FittingPlaces {
    Vec3 boxCenter, boxSize;  ///< The body's collider.
    Vec3 rearMirror, leftMirror, rightMirror;
    Vec3 rearBeeper, frontBeeper;  ///< Their objects; the triggers reach out from the box.
};

/// Set by hand for some vehicles, and otherwise taken from the model.
FittingPlaces fittingPlaces(int car, const VehicleLayout& layout);

}  // namespace kb
