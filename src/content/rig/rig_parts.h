#pragma once

// The steps of addCarRig, in their order. Each adds to the rig, and wires what it adds to the controller and the hub.

#include "content/rig/car_rig.h"
#include "content/rig/fitting_places.h"
#include "engine/render/particle_system.h"

namespace kb::rig {

/// The body, its collider and the four wheels.
void addChassis(const CarRig& rig, const FittingPlaces& places);
void addBeepers(const CarRig& rig, GearSwich& hub, const FittingPlaces& places);
void addLamps(const CarRig& rig, GearSwich& hub);
void addFlames(const CarRig& rig, GearSwich& hub);
/// A flame blown back out of an exhaust pipe, along the object's z axis.
ParticleLook exhaustJet(Color color);
void addSounds(const CarRig& rig, GearSwich& hub);
/// A soft dark patch that follows the vehicle over the ground: "<name>Shadow" in the set.
void addShadow(Object& set, Object& vehicle, const VehicleLayout& layout);
/// The scene's skid marks and tyre smoke, and the marks, smoke and screech of each wheel.
void addSkids(CarRig& rig, GearSwich& hub);
/// Only for the two vehicles that can hover.
void addHover(const CarRig& rig);
void addCameras(CarRig& rig, GearSwich& hub);
void addMirrors(CarRig& rig, const FittingPlaces& places);
/// Needs the interior view.
void addDamage(const CarRig& rig, GearSwich& hub);

}  // namespace kb::rig
