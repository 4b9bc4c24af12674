#pragma once

#include "content/rig/car_rig.h"

namespace kb {

/// In a car that the driver can leave: the driver seated at its wheel, and the driver on foot with their camera and
/// controls, who get into it by its driver's door. Outside the tests the drive begins with them beside it.
void addWalkingDriver(GearSwich& hub, const CarRig& rig);

}  // namespace kb
