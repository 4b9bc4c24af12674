#pragma once

#include "car/car_controller.h"
#include "content/rig/vehicle_tuning.h"
#include "content/vehicles/vehicle_model.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace kb {

class CameraMoveTouch;
class Kelt_Camera;

/// One of the views of a drive. All but the chase view start inactive.
struct CameraRig {
    Ref<Object> object;
    Ref<Camera> camera;
    Ref<AudioListener> listener;
};

struct CarCameras {
    Ref<Object> pack;  ///< "CarCamera": holds the four outside views.
    CameraRig chase, lookAt, orbit, top, interior;
    Ref<Kelt_Camera> chaser;
    Ref<CameraMoveTouch> lookAround;  ///< For a DragCamera2 on the control that turns the interior view.
    /// What the three mirrors see, as a camera would: show them mirrored. The first is 3:1, the others 4:3.
    TexturePtr rearMirror, leftMirror, rightMirror;
};

/// All start off. Each object is the model's lamp together with its glow.
struct CarLamps {
    Ref<Light> headlightL, headlightR;
    Ref<Object> headLamps;
    Ref<Object> dayLightL, dayLightR;
    Ref<Object> signalFL, signalFR, signalRL, signalRR;
};

struct CarSounds {
    Ref<AudioSource> starter;  ///< This vehicle's own.
    Ref<Object> engine;        ///< The layered engine sound, inactive; unset if the vehicle has the simple one.
    Ref<AudioSource> click, gearLever, reverseEngaged, parkingBrake, indicator, wiper;
    Ref<AudioSource> beltBuckle, beltChime, horn, hornRelease, doorOpen, doorShut;
};

/// The player's vehicle with all that follows it about.
struct CarRig {
    int index = 0;    ///< The car index.
    Ref<Object> set;  ///< "CarSet", at the top of the scene.
    Ref<Object> car;  ///< "CarSet/Car"
    Ref<CarControleScriptAndroid> controller;
    VehicleModel model;  ///< With the motorbike chosen, a hidden saloon.
    Ref<Object> insideView;
    VehicleTuning tuning;
    CarCameras cameras;
    CarLamps lamps;
    CarSounds sounds;
    Ref<Object> bikePack, bikeCamera;  ///< Inactive, and empty unless the motorbike is chosen.
};

/// Builds the stored vehicle, tagged "MainCar", with its origin above that place on the ground.
CarRig addCarRig(Scene& scene, const Pose& onGround);
/// A marker that stands the car on that place on the ground: for `CarFirstPosition` and the like.
Object& addStartPoint(const CarRig& rig, std::string_view name, const Pose& onGround);
/// Introduces the rig's components to the cockpit, once that has its lever and the controller has its HUD.
void connectCarRig(const CarRig& rig, GearSwich& cockpit);

}  // namespace kb
