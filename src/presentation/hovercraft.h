#pragma once

// Hover mode: four lift points hold the car at a height over the ground on springs, a thrust drives it from the
// pedals, the steering turns and banks it, and a stabiliser keeps it upright.

#include <string>

#include "engine/animation/curve.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/scene/event.h"
#include "engine/scene/scene.h"

namespace kb {

class CarControleScriptAndroid;
class Ovra_HovercraftController;

/// Where the hover controllers of a scene announce themselves.
class Hovercrafts : public SceneSystem {
public:
    explicit Hovercrafts(Scene& /*scene*/) {}

    Event<> OnOvraSpawned;  ///< A controller has started.
};

/// Where a hover controller's inputs come from.
enum class ControllerType : int {
    KeyboardController = 0,    ///< The car's own pedals and steering.
    MobileUIController = 1,    ///< Written by Ovra_HovercraftMobileButtons,
    MobileNGUIController = 2,  ///< as is this.
};

/// Turns the player's car into a hovercraft while hover mode is on. Forces are in newtons, speeds in km/h.
class Ovra_HovercraftController : public Component {
public:
    int Airmode = 0;  ///< 1 while hover mode is on; the lift constants fade in and out after it.
    int Airchk = 0;   ///< What Airm() last switched to.

    Ref<Object> COM;  ///< The centre of mass, where the thrust acts.
    bool canControl = true;
    bool engineRunning = true;  ///< The drive and the stabiliser act.
    ControllerType _controllerType = ControllerType::KeyboardController;

    List<Ref<Object>> stabilizerThrusters;   ///< The lift points: at least four.
    float stabilizerConstant = 10000;        ///< N/m, given to every lift point.
    float stabilizerDamperConstant = 1000;   ///< N s/m, likewise.
    float motorTorque = 20000;               ///< The thrust at full input, N.
    float steerTorque = 5000;                ///< N m
    Curve<float> engineTorqueCurve{{0, 1}};  ///< The share of the thrust left, by speed.
    float speed = 0;
    float maximumSpeed = 250;  ///< No thrust from here on.
    float gasInput = 0;        ///< Used clamped to -0.25..1.
    float steerInput = 0;
    float stability = 0.5f;
    float reflection = 100;
    float stableHeight = 3;            ///< m
    float maximumAngularVelocity = 2;  ///< rad/s

    std::string thrusterGroundSmoke;  ///< The template of the dust that a lift point raises; empty for none.
    List<Ref<ParticleSystem>> thrusterParticles;
    List<Ref<Light>> particleLights;

    /// Switches hover mode on or off.
    void Airm();

    RigidBody& body() const { return *rigid; }
    int carIndex() const { return SaveData; }

private:
    static constexpr float kConstantRise = 2000;  // N/m a second
    static constexpr float kDamperRise = 200;     // N s/m a second

    void onStart() override;
    void onFrame() override;
    void onStep() override;
    void prepareDust();
    void showEffects();
    void fadeConstants();
    void readInputs();
    void Engine();
    void Stabilizer();
    /// Whether the lift point stands over something other than this car, and where.
    std::optional<Vec3> groundUnder(const Object& point) const;

    Ref<CarControleScriptAndroid> m_Plane2;
    Ref<RigidBody> rigid;
    int SaveData = 0;  ///< The car index.
    List<Ref<ParticleSystem>> dust;
};

/// One lift point: a spring and damper along the controller's down axis that pushes while the ground is in reach.
class Ovra_Thruster : public Component {
public:
    float fuelInput = 1;  ///< Eases towards 1 while the hover drive runs, and towards 0 while it does not.
    float springConstant = 0;
    float damperConstant = 0;
    float restLenght = 0;
    float previouseLenght = 0;
    float currentLenght = 0;  ///< How far the spring is compressed, m.
    float springVelocity = 0;
    float springForce = 0;
    float damperForce = 0;

    /// The layers that a lift point sees through: the player's car, whose it is, and traffic.
    static LayerMask seen();

private:
    void onStart() override;
    void onStep() override;

    Ref<Ovra_HovercraftController> controller;
    Ref<RigidBody> rigid;
};

}  // namespace kb
