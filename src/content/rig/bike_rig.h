#pragma once

#include <vector>

#include "car/bike_control.h"
#include "content/rig/car_rig.h"
#include "presentation/bike_camera.h"

namespace kb {

/// The motorbike with all that follows it about. Its frame stays upright while "MainBody", with the model and the rider
/// on it, leans and lifts about the line where the tyres meet the ground.
struct BikeRig {
    Ref<Object> pack;  ///< "CarSet/BikePack"
    Ref<Object> bike;  ///< "Motorbike1", tagged as the player's vehicle.
    Ref<BikeControl> control;
    Ref<BikeCamera> camera;  ///< On "CarSet/Main Camera".
    VehicleModel model;
};

/// Builds the motorbike beside the hidden car of the rig, standing on that place on the ground, with a start point for
/// each of the drive's spawn points.
BikeRig addBikeRig(CarRig& rig, const Pose& onGround, const std::vector<Pose>& spawnPoints);

}  // namespace kb
