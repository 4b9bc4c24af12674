#pragma once

#include "engine/scene/object.h"

namespace kb {

/// Adds the rider's holds on the motorbike under its model's object: "IKRightFoot" and "IKLeftFoot" where the boots
/// stand on the pegs, and "IKRightHand" and "IKLeftHand" where the gloves hold the grips, under `steeringHead` if it
/// is given, so that they turn with the bar. Each is the place and rotation of that foot's or hand's bone.
void addMotorbikeGrips(Object& model, Object* steeringHead);

}  // namespace kb
