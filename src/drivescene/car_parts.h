#pragma once

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

namespace kb {

class CarControleScriptAndroid;

/// Lamps that are switched together. A vehicle that has none of a kind leaves the set empty.
struct LampSet {
    List<Ref<Object>> lit;   ///< Shown while the set is on.
    List<Ref<Object>> dark;  ///< Shown while it is off.

    void set(bool on) const {
        for (const Ref<Object>& lamp : lit) lamp->setActive(on);
        for (const Ref<Object>& lamp : dark) lamp->setActive(!on);
    }
};

/// Enables or disables a view's camera, and the listener beside it.
inline void switchView(Camera& camera, bool on) {
    camera.setEnabled(on);
    camera.object().get<AudioListener>()->setEnabled(on);
}

/// What the cockpit switches on the player's car. The rig fills it in for the one vehicle that was chosen.
struct CarParts {
    Ref<CarControleScriptAndroid> imt;
    Ref<Object> MainCar;  ///< The object "Car".
    Ref<Object> CarPack;  ///< What the horn sets back on its wheels.

    /// They blink. Vehicle 18 darkens its day lamps, 19 flashes them, 20 its side and tail lamps; 8 has none.
    LampSet leftIndicators, rightIndicators;
    LampSet R8ArrowLightL, R8ArrowLightR;  ///< Vehicle 8: on for as long as the signal is; they blink by themselves.
    LampSet dayLamps;                      ///< Vehicles 18 to 20: on once the engine has caught.
    LampSet headLamps;                     ///< On with either beam.
    Ref<Light> headlightL, headlightR;

    Ref<Object> Carsound;            ///< Holds every sound of the running engine.
    Ref<AudioSource> carenginAudio;  ///< The starter.
    Ref<Object> EngineSoundG;        ///< The layered running sound; unset on the everyday vehicles.
    Ref<Object> BackfireMclaren;     ///< Vehicle 19: the flame with which its engine catches.
    Ref<ParticleSystem> TireSmoke;   ///< May be unset.

    // Each view is a camera and a listener on one object. The hub switches the object as well as both of them.
    Ref<Camera> UpCamera;  ///< Chase.
    Ref<Camera> LookatCamera;
    Ref<Camera> OrbitCamera;
    Ref<Camera> TopCamera;
    Ref<Camera> DownCamera;   ///< Interior.
    Ref<Object> InsideViewG;  ///< What is drawn in the interior view only.

    Ref<Object> CarOutPerson;  ///< The driver on foot. Where there is none, the drive begins at the wheel.
    // The rest of the driver on foot, in the cars they walk out of.
    Ref<Object> CharPhy;     ///< The body, which walks.
    Ref<Collider> CharColl;  ///< Its capsule.
    Ref<Object> CharCam;     ///< Its camera's object.
    Ref<Object> CharUi;      ///< Its controls.
    Ref<Object> JumpBtn, MoveBtn, CMenuBtn;
    Ref<Camera> CarEnterCamera;                      ///< The camera on foot; its listener is beside it.
    Ref<Object> CarOutPersonMan, CarOutPersonWoman;  ///< The figure on foot, whichever was built.
    Ref<Object> CarInPerson;                         ///< Holds the driver seated at the wheel.
    Ref<Object> CarInActive, CarInActiveWoman;       ///< The man and the woman seated there; one is shown.
    Ref<Object> PersonPosition;                      ///< Beside the driver's door, where the driver steps out.
    Vec3 SeatPlace{};                                ///< Of the seated figures, in the car's body: this car's own seat.
    /// Goes with whichever the player drives or walks: where the world, and its traffic, measure distance from.
    Ref<Object> CarDistance;

    // Only with the motorbike chosen, which takes the place of the car and its views.
    Ref<Object> BikePack;          ///< The bike's rig.
    Ref<Object> BikeCamera;        ///< Its one camera, which offers the bike's views itself.
    Ref<Object> BikePositionPark;  ///< Where the bike's rig stands when free driving begins from the car park.
    Ref<Object> BikeBody;          ///< The painted model.
};

}  // namespace kb
