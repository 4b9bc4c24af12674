#pragma once

#include "content/sounds/engine_sounds.h"

namespace kb {

/// What gives a vehicle its own feel, beside the torque and the mass that its controller sets.
struct VehicleTuning {
    EngineKind engine;
    int topSpeed;  ///< On the speedometer. The truck and the bus have no limit but their drag; this is about its
                   ///< effect.
    /// kg that the turning drive train adds to the mass to be sped up and slowed down. The pedals are all or nothing,
    /// and this is what makes a tap on either of them a small change of speed.
    float flywheel;
    float engineBrake;   ///< The most rolling resistance, as a multiple of the creep torque.
    float drag;          ///< The share of its speed that the air takes each second.
    float cornering;     ///< The tyres' sideways hold, in g.
    float bounce;        ///< Hz of the body on its springs.
    float steeringLock;  ///< Degrees each way of the on-screen wheel.

    // The handling sliders start at these.
    float speedFactorN;  ///< The speed at which the steering is halved.
    float suspension;    ///< Metres of travel.
    float grip = 3;      ///< The stiffness of the tyres' sideways curves.
};

const VehicleTuning& tuningOf(int car);

}  // namespace kb
