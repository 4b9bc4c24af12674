/*
 * Restates a layout for a higher origin by taking the height off every y in a copy; wheelRadius is
 * a length and stays.
 */
#include "content/vehicles/kit/vehicle_plan.h"

namespace kb {

VehicleLayout VehicleLayout::lowered(float height) const {
    VehicleLayout moved = *this;
    moved.groundY -= height;
    for (Vec3* place : {&moved.body.min, &moved.body.max, &moved.frontWheel, &moved.rearWheel, &moved.eye, &moved.seat,
                        &moved.instruments, &moved.sideMirror, &moved.headLamp, &moved.tailLamp}) {
        place->y -= height;
    }
    for (Vec3& exhaust : moved.exhausts) exhaust.y -= height;
    return moved;
}

}  // namespace kb
