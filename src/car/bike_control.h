#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"

namespace kb {

/// Where the motorbike's input comes from.
enum class ControlMode : int {
    simple = 1,  ///< The keyboard's axes.
    touch = 2,   ///< What the on-screen controls write.
};

/// The motorbike's speed units in a metre a second; its speed counts a tenth less than a car's.
inline constexpr float kBikeSpeedUnits = 2.7f;

struct ConnectWheel {
    Ref<Object> wheelFront, wheelBack;  ///< The meshes that spin.
    Ref<Object> AxleFront, AxleBack;    ///< Rise and fall with the suspension.
};

struct WheelSetting {
    float Radius = 0.3f;
    float Weight = 1000;
    float Distance = 0.2f;  ///< Suspension travel.
};

struct BikeWheels {
    ConnectWheel wheels;
    WheelSetting setting;
};

struct BikeLights {
    std::vector<Ref<Light>> brakeLights;
};

struct BikeSounds {
    Ref<AudioSource> IdleEngine, LowEngine, HighEngine, lowCrash, nitro, switchGear;
};

struct BikeParticles {
    std::string brakeParticlePrefab;  ///< The template copied for each wheel on its first touch of the ground.
    Ref<ParticleSystem> shiftParticle1, shiftParticle2;
};

/// What a surface throws up under the tyres, found by its collider's tag.
struct HitGround {
    std::string tag = "Untagged";
    bool grounded = false;  ///< Rolling over it raises dust.
    SharedClip brakeSound, groundSound;
    Color brakeColor = kWhite;
};

struct WheelComponent {
    Ref<Object> wheel, axle;
    Ref<WheelCollider> collider;
    Vec3 startPos = kZero;  ///< The axle's place at rest, in the bike's space.
    float rotation = 0;     ///< Spin, degrees.
    float maxSteer = 0;     ///< Degrees.
    bool drive = false;
    float pos_y = 0;
};

struct BikeSetting {
    std::vector<HitGround> hitGround;
    Ref<Object> bikerMan;
    std::vector<Ref<Object>> cameraSwitchView;
    Ref<Object> MainBody;  ///< Leans and lifts; the frame under it stays upright.
    Ref<Object> bikeSteer;
    float maxWheelie = 40;    ///< Degrees.
    float speedWheelie = 30;  ///< Degrees a second.
    float slipBrake = 3;
    float springs = 35000;
    float dampers = 4000;
    float bikePower = 120;
    float shiftPower = 150;
    float brakePower = 8000;
    Vec3 shiftCentre{0, -0.6f, 0};
    float maxSteerAngle = 30;
    float maxTurn = 1.5f;  ///< Degrees of lean for each degree of the handlebar.
    float shiftDownRPM = 1500;
    float shiftUpRPM = 4000;
    float idleRPM = 700;
    float stiffness = 1;
    bool automaticGear = true;
    std::vector<float> gears{-10, 9, 6, 4.5f, 3, 2.5f};  ///< Ratio of each gear; 0 is reverse.
    float LimitBackwardSpeed = 60;
    float LimitForwardSpeed = 220;
};

/// The motorbike: turns throttle, brake, bar and boost into torque, lean and wheelies, and keeps its frame upright
/// while the body over it leans. It reads nothing of the car's hub. Speeds are in `kBikeSpeedUnits`.
class BikeControl : public Component {
public:
    static constexpr float kStep = 0.02f;

    ControlMode controlMode = ControlMode::simple;
    bool activeControl = false;
    std::vector<Ref<Object>> CarFirstPosition;  ///< Where it starts, by the stored "FreePosition".
    BikeWheels bikeWheels;
    BikeLights bikeLights;
    BikeSounds bikeSounds;
    BikeParticles bikeParticles;
    BikeSetting bikeSetting;

    // State

    int Freeposition = 0;
    std::array<Ref<Object>, 4> Particle;
    Quat SteerRotation = kNoRotation;
    bool grounded = true;
    float MotorRotation = 0;  ///< The lean, degrees.
    bool crash = false;       ///< The rider is off.
    float steer = 0;
    bool brake = false;
    float slip = 1;
    bool Backward = false;
    float steer2 = 0;  ///< The handlebar, degrees.
    float accel = 0;
    bool shifmotor = true;
    float curTorque = 100;
    float powerShift = 100;  ///< The boost's reserve.
    bool shift = false;
    float flipRotate = 0;
    float speed = 0;
    std::array<float, 22> efficiencyTable{0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.0f, 1.0f, 0.95f, 0.8f,
                                          0.7f, 0.6f,  0.5f, 0.45f, 0.4f, 0.36f, 0.33f, 0.3f, 0.2f, 0.1f,  0.05f};
    float efficiencyTableStep = 250;
    float shiftDelay = 0;
    float Pitch = 0, PitchDelay = 0;
    float shiftTime = 0;
    int currentGear = 0;
    bool NeutralGear = true;
    float motorRPM = 0;
    float wantedRPM = 0;
    float w_rotate = 0;
    bool shifting = false;
    float Wheelie = 0;  ///< Degrees the front wheel is up.
    Quat deltaRotation1 = kNoRotation, deltaRotation2 = kNoRotation;
    float accelFwd = 0, accelBack = 0, steerAmount = 0;  ///< Written by the on-screen controls.
    std::array<WheelComponent, 2> wheels;                ///< Front, rear.

    WheelComponent SetWheelComponent(Object& wheel, Object& axle, bool drive, float maxSteer);
    void ShiftUp();
    void ShiftDown();

    Ref<RigidBody> body() const { return rigidbody_; }

private:
    void onCreate() override;
    void onStart() override;
    void onStep() override;
    void onFrame() override;
    void onContactEnter(const Collision& collision) override;

    void readInput();
    void brakeLights();
    void automaticGearbox();
    void recogniseReverse();
    /// Brakes, slip, boost, spin, ground and suspension of one wheel; adds a driven wheel's rpm to the sum.
    void stepWheel(int index, float dt, float& rpmSum, int& driven);
    void brakeAndSlip(WheelComponent& wheel, bool rear);
    void boost(float dt);
    void groundEffects(int index, const WheelHit& hit, float dt);
    void driveTorque();
    void engineSound();
    void poseBody(float dt);

    /// Seconds since the bike came into its scene.
    float sceneTime() const;

    Ref<RigidBody> rigidbody_;
    double createdAt_ = 0;
};

}  // namespace kb
