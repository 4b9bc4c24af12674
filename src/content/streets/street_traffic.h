#pragma once

#include "content/streets/street_signals.h"
#include "content/streets/traffic_routes.h"
#include "content/vehicles/vehicle_model.h"
#include "world/traffic/ai_car.h"

namespace kb {

/// The small trigger that goes with the player's car and sets off the zones that move traffic about; one for any
/// number of towns brought in.
void addTrafficDetector(Object& player);
/// Fills the streets with cars, buses and dump trucks, which sleep until the player comes near.
void addTraffic(Object& parent, const StreetNetwork& streets, const StreetSignals& signals, Object& player);

/// The walls at which traffic waits, and the zones in which it signals and slows down.
void addTrafficControls(Object& parent, const std::vector<TrafficRoute>& routes, const StreetSignals& signals);
/// Returns the marker that a bus waits at.
Object& addBusStop(Object& parent, const Carriageway& way);
/// Standing on that place, with everything but its waypoints, its bus stop and the player.
AICAR& addTrafficCar(Object& parent, const Pose& onGround, TrafficKind kind, Random& random);

}  // namespace kb
