#pragma once

#include <optional>
#include <vector>

#include "car/car_controller.h"

namespace kb {

/// How a vehicle shows that it is braking or reversing.
enum class TailLamps {
    None,
    Textures,  ///< One material takes a texture for each state.
    Shared,    ///< The brake lamps are objects, and burn in reverse too.
    Separate,  ///< The brake lamps and the reversing lamps are objects of their own.
};

/// When the accelerator lights a vehicle's flame, if the options allow flames at all.
enum class Flame { Never, WithNitro, Always };

/// What the car's controller knows of each vehicle.
struct VehicleRow {
    float maxTorque;  ///< N m
    TailLamps lamps;
    Flame flame = Flame::Never;
    float mass = 1400;  ///< kg
    Vec3 centerOfMass{0, -0.4f, 0};
};
const VehicleRow& vehicleRow(int car);

/// The simple engine sound is one loop on the car itself; the others have an EngineSound.
bool hasSimpleEngineSound(int car);

/// The animation states of a spoiler that rises under the brake while nitro is engaged.
struct AirBrakeStates {
    std::string_view up, down;
};
std::optional<AirBrakeStates> airBrakeStates(int car);

/// The part buttons that a vehicle starts with. Those that it hides appear when its expander is pressed.
struct PartButtons {
    using Button = Ref<Object> CarControleScriptAndroid::*;
    std::vector<Button> hidden, shown;
};
PartButtons partButtons(int car);

}  // namespace kb
