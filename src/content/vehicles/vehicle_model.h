#pragma once

#include <memory>
#include <optional>

#include "content/vehicles/kit/vehicle_plan.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace kb {

class Assets;

/// A vehicle standing in a scene: meshes, lamps and animators, but nothing that drives.
///
/// Under `body` every vehicle has "BackLight", "PaintPos" and these lamps, which are hidden until the game lights them:
/// "HeadLight", "DayLightL/R", "SignalFL/FR/RL/RR", "BrakeLightL/R" and "ReverseLight". A full model on four wheels
/// also has "Windscreen", "Glazing", "Wipers" (state "Wiper"), "Interior" with "SteeringWheel" and a hidden "Airbag"
/// under it, and a hidden "InsideView". The painted and the moving parts are as each design names them.
struct VehicleModel {
    Ref<Object> body;
    Ref<Object> wheelSet;      ///< Beside `body`, at the same place.
    List<Ref<Object>> wheels;  ///< FL, FR, RL, RR; the motorbike's front and rear; the dump truck's third axle last.
    MaterialPtr paint;         ///< This copy's own, shared by all its painted parts.

    // Main textures for the first material of "BackLight", which is this copy's own too.
    TexturePtr idleLamps;
    TexturePtr brakeLamps;
    TexturePtr reverseLamps;

    VehicleLayout layout;
    std::shared_ptr<const VehiclePlan> plan;
};

/// Adds the vehicle with that car index under `parent`, whose origin becomes the vehicle's.
VehicleModel addVehicle(Object& parent, int car);
/// The plan that every copy of that vehicle shares, made when first asked for.
std::shared_ptr<const VehiclePlan> vehiclePlan(Assets& assets, int car);

enum class TrafficKind { Saloon, Hatchback, Minivan, LargeSaloon, Suv, Truck, Bus, DumpTruck };
inline constexpr int kTrafficKindCount = static_cast<int>(TrafficKind::DumpTruck) + 1;

/// The coarse form of an everyday vehicle, for traffic and parked cars. Without a colour it keeps its factory paint.
VehicleModel addTrafficVehicle(Object& parent, TrafficKind kind, std::optional<Color> paint = {});

}  // namespace kb
