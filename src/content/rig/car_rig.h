#pragma once

#include "car/car_controller.h"
#include "content/rig/vehicle_tuning.h"
#include "content/vehicles/vehicle_model.h"

namespace kb {

class CameraMoveTouch;
class Kelt_Camera;
class WheelSkidmarks;

/// What the three mirrors see, as a camera would: show them mirrored.
struct MirrorPictures {
    TexturePtr rear;         ///< 3:1
    TexturePtr left, right;  ///< 4:3
};

/// The player's vehicle with all that follows it about.
struct CarRig {
    int index = 0;    ///< The car index.
    Ref<Object> set;  ///< "CarSet", at the top of the scene.
    Ref<Object> car;  ///< "CarSet/Car"
    Ref<CarControleScriptAndroid> controller;
    VehicleModel model;  ///< With the motorbike chosen, a hidden saloon.
    VehicleTuning tuning;

    Ref<Kelt_Camera> chaser;
    Ref<CameraMoveTouch> lookAround;  ///< For a DragCamera2 on the control that turns the interior view.
    MirrorPictures mirrors;
    List<Ref<WheelSkidmarks>> skids;  ///< One for each wheel, from the front left; they need the HUD's smoke slider.

    Ref<Object> bikePack;  ///< Only with the motorbike chosen.
};

/// Builds the stored vehicle, tagged "MainCar", with its origin above that place on the ground, and fills in the hub's
/// CarParts. The controller still needs its HUD.
CarRig addCarRig(Scene& scene, GearSwich& hub, const Pose& onGround);
/// Lets the body's "PaintPos" lead the vehicle whose body that is.
void addPaintPos(Object& body, RigidBody& rb);
/// Where a vehicle's origin stands above that place on the ground.
Pose originAbove(const Pose& onGround, const VehicleLayout& layout);
/// A marker that stands the car on that place on the ground: for `CarFirstPosition` and the like.
Object& addStartPoint(const CarRig& rig, std::string_view name, const Pose& onGround);

}  // namespace kb
