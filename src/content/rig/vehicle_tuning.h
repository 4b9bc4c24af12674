#pragma once

#include "content/sounds/engine_sounds.h"

namespace kb {

/// What gives a vehicle its own feel, beside the torque and the mass that its controller sets.
struct VehicleTuning {
    EngineKind engine;
    int topSpeed;        ///< On the speedometer.
    float flywheel;      ///< kg that the turning drive train adds to the mass to be sped up and slowed down.
    float engineBrake;   ///< The rolling resistance, as a multiple of the creep torque.
    float drag;          ///< The share of its speed that the air takes each second.
    float cornering;     ///< The tyres' sideways hold, in g.
    float speedFactorN;  ///< The speed at which the steering is halved.
    float springRate;    ///< Hz at which the body bounces.

    // The handling sliders start at `speedFactorN` and these two.
    float grip = 3;            ///< The stiffness of the tyres' sideways curves.
    float suspension = 0.16f;  ///< Metres of travel.

    float steeringLock = 480;  ///< Degrees each way of the on-screen wheel.
};

const VehicleTuning& tuningOf(int car);

}  // namespace kb
