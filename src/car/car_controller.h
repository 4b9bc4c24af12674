#pragma once

#include <array>
#include <optional>

#include "common/car_index.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace kb {

class GearSwich;
class SteeringWheel;
class virtualjoystick;

/// The values of `PedalChk`.
namespace PedalStyle {
enum Code : int { Touch = 1, Slide = 2 };
}

/// The values of `TireWD`. 0, never set, drives all four too.
namespace DrivenWheels {
enum Code : int { Rear = 1, Front = 2, All = 3 };
}

/// The values of `MotorInputTouch` that the touch pedals give. They are compared exactly.
namespace throttle {
inline constexpr float kFull = 1;
inline constexpr float kReverse = -0.4f;
inline constexpr float kCreep = 0.1f;
inline constexpr float kReverseCreep = -0.07f;
inline constexpr float kClutchCreep = 0.2f;
}  // namespace throttle

/// The red channel of a pedal's image is its state, for the cockpit and the engine sound as well as for the eye.
inline constexpr float kPedalPressedRed = 0.3f;
inline constexpr float kPedalReleasedRed = 1;

/// The speedometer's units in a metre a second.
inline constexpr float kSpeedUnits = 3;

/// Where a place in the world lies on the course test's map, in the space of the marker's parent.
Vec2 courseMapPoint(Vec3 world);

/// The player's car: turns pedals, lever and steering wheel into torque and steer angles, and holds what the cockpit,
/// the judges and the presentation need to know of it. Flags are 0 or 1, speeds the speedometer's, torques N m a wheel.
class CarControleScriptAndroid : public Component {
public:
    static constexpr float kRollingStiffness = 2.5f;  ///< Of the tyres' forward curves, once the car is under way.

    // The state of the drive

    float currentSpeed = 0;   ///< Rounded, and never negative.
    float currentSpeedB = 0;  ///< The same, unrounded.
    int breakon = 0;          ///< The brake is held.
    int cluchon = 0;          ///< The clutch is held.
    int gearRwork = 0;        ///< The lever is in R.
    int PedalChk = PedalStyle::Touch;
    float MotorInputTouch = 0;  ///< The throttle; negative drives backwards.
    float MotorCo = 0;          ///< Multiplies the throttle, 0..0.88.
    float brakePower = 0;       ///< The holding brake, while the brake pedal is not held.
    float maxTorque = 200;
    float maxTorqueCal = 0;  ///< After the taper with speed.
    float SudongGear = 0;    ///< Manual gearbox: the share of its torque that the gear has left at this speed.
    float speedFactor = 0;
    int TireWD = 0;
    int NitroActive = 0;   ///< The options allow nitro flames.
    int NitroChk = 0;      ///< Nitro is engaged.
    int SianNitroChk = 0;  ///< The flagship's nitro is engaged, or was within 2 s.
    int SpoilerUp = 0;     ///< The brake has raised the spoiler.
    int BackfireActive = 0;
    int SceneCheckv = 0;    ///< The play mode.
    int TagVar = 0;         ///< 1 in the road test, where the forward sensor works.
    int wheelAngleChk = 0;  ///< The wheels have turned far enough for their return to cancel a signal.

    // Tuning

    List<int> carspeed;                    ///< The top speed, by car index.
    List<int> gearRatio;                   ///< The speeds, ascending, at which the simple engine sound changes gear.
    float speedFactorN = 100;              ///< The speed at which the steer angles are halved.
    int downForce = 0;                     ///< N for each unit of speed.
    float antiRollFrontHorizontal = 1000;  ///< N for a difference of the whole suspension travel, as are the next two.
    float antiRollRearHorizontal = 1000;
    float antiRollVertical = 0;         ///< Between the front and the rear wheel of each side.
    float frontSensorSideDistance = 0;  ///< Metres to the right of the car's origin.
    float sensorLength = 10;            ///< m

    // The HUD

    Ref<GearSwich> imt2;
    Ref<SteeringWheel> imt3;
    Ref<virtualjoystick> imt6;
    Ref<Image> AccelBTn, BrakeBTn, CluchiBTn;
    Ref<Image> AccelBTn2, BrakeBTn2;  ///< The slide pedals' pictures.
    Ref<Object> TouchPedal1, TouchPedal2, SlidePedal1, SlidePedal2;
    Ref<Object> SliderTBack2;  ///< Covers the gear stick unless the clutch is held.
    Ref<Slider> SliderObj;     ///< Enabled by the brake. May be unset.
    Ref<Control> BTN;          ///< Disabled while the brake is held. May be unset.
    Ref<Object> Navi2;         ///< The road test's route display. May be unset.
    Ref<Object> MiniMapPoint;  ///< The car on the course test's map; needed only there.
    Ref<Image> MiniMapPointImg;

    // The buttons for the vehicle's moving parts; only the chosen vehicle's need be set.

    Ref<Object> AccentupBtn, SparkupBtn, AvenupBtn, R8upBtn, LafeupBtn, LykanupBtn, VenenoupBtn, VenenoupRsBtn;
    Ref<Object> G70upBtn, CamaroupBtn, MclarenupBtn, SianupBtn;
    Ref<Object> FerrariDoorBtn, LaFerrariDoorBtn, AvenDoorBtn, R8DoorBtn, LykanDoorBtn, VenenoDoorBtn, G70DoorBtn;
    Ref<Object> BugattiSpoilerBtn, LaFerrariSpoilerBtn, LykanSpoilerBtn, G70spoBtn;
    Ref<Object> VenenoLightBtn, VenenoRSWinL, VenenoRSWinR, G70sunroofBtn, G70trunkBtn;

    // Where the car starts; each is needed only in the play mode that uses it.

    List<Ref<Object>> CarFirstPosition;  ///< Free driving, by the stored start position.
    Ref<Object> PositionPark;            ///< Free driving, entered from the parking area.
    Ref<Object> Position_Bus;            ///< If set, where the bus starts in place of the scene's start.

    // The vehicle

    Ref<RigidBody> rb;
    Ref<WheelCollider> wheelFL, wheelFR, wheelRL, wheelRR;
    List<Ref<Object>> wheelMeshes;  ///< In the same order.
    List<Ref<Object>> calipers;     ///< The flagship's, likewise.
    Ref<Object> body;
    MaterialPtr CarMaterial;  ///< The tail lamps of a vehicle that lights them by these three textures.
    TexturePtr idleLig, brakeLig, reverseLig;
    List<Ref<Object>> brakeLamps, reverseLamps;
    Ref<Animator> WiperSW;
    Ref<Object> BackMirror;  ///< The mirrors are drawn only while it is active.
    Ref<Object> SideMirrorL, SideMirrorR, DownCamera;
    Ref<Object> ParkingSensor, ParkingSensorFront;
    Ref<AudioSource> EngAudioAcces;  ///< The simple engine sound; it has no clip beside a layered one.
    List<Ref<AudioSource>> CarCrash;

    // What only some vehicles have.

    Ref<Object> Nitro;  ///< The flame.
    Ref<Animator> SpoilerAnim;
    Ref<Object> BackfireMclarenS;
    Ref<AudioSource> BackfireSound;
    Ref<Component> m_Plane2;  ///< The flagship's air brake and wind.
    Ref<Object> SianOpenCar;  ///< The deck over the flagship's folded roof, hidden once the car is set up.

    int carIndex() const { return SaveData; }
    std::array<WheelCollider*, 4> wheels() const { return {&*wheelFL, &*wheelFR, &*wheelRL, &*wheelRR}; }
    void setBrakeTorque(float torque);
    bool acceleratorHeld() const { return AccelBTn->color.r == kPedalPressedRed; }

    // The pedals: pressed and released
    void accelenter();
    void accelexit();
    void cluchienter();
    void cluchiexit();
    void brakeenter();
    void brakeexit();

    /// Each chooses and stores a pedal style.
    void TouchPedal();
    void SlidePedal();

    /// One bang and flash of the exhaust, for a change of gear.
    void BackfireInvokeG();

private:
    enum class Lamps { Idle, Brake, Reverse };

    static constexpr float kFullCoefficient = 0.8f;
    static constexpr float kClutchSpeed = 10;  ///< Up to here the brake presses the clutch too, and the clutch creeps.

    // car_start.cpp
    void onStart() override;
    void placeForPlayMode();
    void CenterOfMassInvoke();
    void venenoinvoke();
    void timeinvoke();

    // driving.cpp
    void onFrame() override;
    void applyBrakes();
    void rampThrottle();
    void steer();
    void driveAutomatic();
    void setMotorTorque(float front, float rear);

    // manual_gearbox.cpp
    void driveManual();

    // chassis.cpp
    void onStep() override;
    void switchBeepers();
    void adjustStandstillGrip();
    void AntiRollBars();

    // car_senses.cpp
    void Sensors();
    void onContactEnter(const Collision& collision) override;
    void watchForEndOfTurn();
    void WayLightChk2();
    void arrowchkfu();

    // car_displays.cpp
    void moveMapMarker();
    void moveWheelMeshes();
    void muteEngineByIgnition();
    void EngineSound();

    // pedals.cpp
    bool engineRunning() const;
    bool readyToDrive() const;
    bool clutchBites() const;
    void choosePedalStyle(PedalStyle::Code style);
    void showPedalStyle();

    // pedal_effects.cpp
    void showLamps(Lamps state);
    void showFlame();
    void hideFlame();
    bool flameFollowsAccelerator() const;
    void raiseAirBrake();
    void lowerAirBrake();
    void cancelBackfire();
    void bang();
    void BackfireInvoke();
    void BackfireInvoke2();
    void BackfireInvoke3();

    int SaveData = 0;     ///< The car index.
    int colchk = 0;       ///< The tyres have their standstill grip.
    int mytimerAni = 0;   ///< The map marker is dimming.
    float spinAngle = 0;  ///< Degrees that the rear left wheel has turned.
};

}  // namespace kb
