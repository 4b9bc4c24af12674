/*
 * Airm() flips hover mode, and the fixed steps and frames carry it out. In each step the
 * controller reads the pedals and steering, then drives and rights the body, while every lift
 * point casts a ray down and pushes the same body up by spring and damper. The points take their
 * constants, rest height and running state from the controller, which fades the constants over its
 * frames. Lift therefore comes and goes gradually, whereas drive and stabiliser start and stop at
 * once.
 */
#include "presentation/hovercraft.h"

#include "car/car_controller.h"
#include "common/layers.h"
#include "common/settings.h"
#include "drivescene/gear_swich.h"
#include "engine/game.h"
#include "engine/physics/physics_world.h"

namespace kb {
namespace {

constexpr float kKmh = 3.6f;         // in a metre a second
constexpr float kStepTime = 0.02f;   // seconds; the fixed step that the lift was tuned for
constexpr float kReach = 0.5f;       // metres that a lift point sees beyond its rest length
constexpr float kBrakingThrust = 5;  // km/h from which the brake thrusts against the motion
constexpr float kThrottleDeadband = 0.15f;
constexpr float kSteerShare = 0.1f;  // of the front wheel's angle in degrees
constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

void Ovra_HovercraftController::Airm() {
    GearSwich& hub = *m_Plane2->imt2;
    const float view = hub.SWCameraV;
    const bool on = Airchk == 0;
    // Only the canvas of the view now shown is switched; in any other view both are left as they
    // are.
    if (view == ViewShown::kChase) hub.CanvasUP->object().setActive(!on);
    if (view == ViewShown::kInterior) hub.CanvasDOWN->object().setActive(!on);

    hub.Airhover = Airmode = Airchk = on ? 1 : 0;
    engineRunning = on;
    if (on) {
        // The points are not switched off again with hover mode, since the lift still has to die
        // away through them. The list must hold at least four.
        for (int index = 0; index < 4; ++index) stabilizerThrusters[index]->setActive(true);
    }
    if (SaveData == Car::Mclaren) {
        // The jet takes over from the engine, which comes back only if the key is still on.
        if (on || hub.keyswnum == 1) hub.EngineSoundG->setActive(!on);
        m_Plane2->m_Plane2->setEnabled(on);
    }
}

void Ovra_HovercraftController::onStart() {
    m_Plane2 = object().get<CarControleScriptAndroid>();
    rigid = object().get<RigidBody>();
    rigid->setCenterOfMass(COM->localPosition());
    rigid->maxAngularSpeed = maximumAngularVelocity;
    SaveData = storedCar(game().store());
    prepareDust();
    for (const Ref<Object>& point : stabilizerThrusters) {
        if (!point->tryGet<Ovra_Thruster>()) point->add<Ovra_Thruster>();
    }
    // Raised last, so that listeners find the body and the lift points set up.
    scene().system<Hovercrafts>().OnOvraSpawned.raise();
}

// Makes one copy for each lift point in the order of the list, because showEffects pairs dust and
// points by index.
void Ovra_HovercraftController::prepareDust() {
    if (thrusterGroundSmoke.empty()) return;
    for (const Ref<Object>& point : stabilizerThrusters) {
        Object& copy = scene().instantiate(thrusterGroundSmoke, object().pose());
        ParticleSystem& smoke = *copy.getBelow<ParticleSystem>();
        copy.setParent(&*point);
        copy.setLocalPosition(kZero);
        smoke.emitting = false;
        dust.push_back(smoke);
    }
}

void Ovra_HovercraftController::onFrame() {
    showEffects();
    fadeConstants();
}

void Ovra_HovercraftController::showEffects() {
    for (const Ref<ParticleSystem>& jet : thrusterParticles) {
        jet->emitting = engineRunning;
        // The sign is turned round: full gas gives -1, while full reverse is held to 0.3.
        if (engineRunning) jet->startSpeed = std::clamp(-gasInput, -1.0f, 0.3f);
    }
    for (const Ref<Light>& light : particleLights) {
        // While running, the light goes from 0.25 without gas to 2 at half gas. Afterwards it
        // loses a share of what is left each frame, so it dims quickly at first and then slowly.
        light->intensity =
            engineRunning ? lerp(0.25f, 2, std::abs(2 * gasInput)) : lerp(light->intensity, 0, frameTime());
    }
    if (thrusterGroundSmoke.empty()) return;
    for (int index = 0; index < std::ssize(dust); ++index) {
        ParticleSystem& smoke = *dust[index];
        const std::optional<Vec3> ground = engineRunning ? groundUnder(*stabilizerThrusters[index]) : std::nullopt;
        smoke.emitting = ground.has_value();
        if (ground) smoke.object().setPosition(*ground);
    }
}

std::optional<Vec3> Ovra_HovercraftController::groundUnder(const Object& point) const {
    // At a stable height of 3 the ray is 6 m long, so dust still rises when the car is well above
    // its resting height.
    const std::optional<RayHit> hit = scene().system<PhysicsWorld>().raycast(point.position(), point.forward(),
                                                                             2 * stableHeight, Ovra_Thruster::seen());
    if (!hit || hit->collider->object().isWithin(object())) return std::nullopt;
    return hit->point;
}

void Ovra_HovercraftController::fadeConstants() {
    // Switched off, they may end a little below zero, and stay there until hover mode comes back.
    const float rise = frameTime() * (Airmode == 1 ? 1.0f : -1.0f);
    // From zero, 10000 at 2000 a second and 1000 at 200 a second both take five seconds, so spring
    // and damper grow in step.
    if (Airmode == 1 ? stabilizerConstant < 10000 : stabilizerConstant > 0) stabilizerConstant += kConstantRise * rise;
    if (Airmode == 1 ? stabilizerDamperConstant < 1000 : stabilizerDamperConstant > 0) {
        stabilizerDamperConstant += kDamperRise * rise;
    }
}

void Ovra_HovercraftController::onStep() {
    if (_controllerType == ControllerType::KeyboardController) readInputs();
    if (!engineRunning) return;
    Engine();
    Stabilizer();
}

void Ovra_HovercraftController::readInputs() {
    if (!canControl) {
        gasInput = steerInput = 0;
        return;
    }
    const CarControleScriptAndroid& car = *m_Plane2;
    if (car.breakon == 1) {
        // Engine() scales its braking thrust by the same input, so full input here also means full
        // braking.
        if (car.MotorInputTouch == throttle::kCreep || car.gearRwork == 1) gasInput = 1;
    } else {
        // Pedal values up to 0.15 either way count as no input.
        gasInput = std::abs(car.MotorInputTouch) > kThrottleDeadband ? car.MotorInputTouch : 0;
    }
    steerInput = car.wheelFL->steerAngle * kSteerShare;
}

void Ovra_HovercraftController::Engine() {
    RigidBody& body = *rigid;
    const CarControleScriptAndroid& car = *m_Plane2;
    const Object& self = object();
    const float step = frameTime();
    speed = body.speed() * kKmh;
    const float forward = dot(body.velocity(), self.forward()) * kKmh;

    if (speed < maximumSpeed) {
        // Reverse is much weaker than forward: with a motor torque of 20000 and a curve value of
        // 1, an input of 1 gives 20000 N, but an input of -1 is cut to -0.25 and gives -5000 N.
        const float thrust = motorTorque * std::clamp(gasInput, -0.25f, 1.0f) * valueAt(engineTorqueCurve, speed);
        const bool reverse = car.gearRwork == 1;
        float along = 0;
        // Without the brake the thrust follows the sign of the input. With it, a positive input
        // pushes against the motion: ahead when rolling back in reverse gear, back when moving
        // ahead in another. Below 5 km/h the brake pushes neither way, so that it does not set the
        // car moving in the opposite direction.
        if (car.breakon != 1 || (forward < -kBrakingThrust && reverse)) {
            along = 1;
        } else if (forward > kBrakingThrust && !reverse) {
            along = -1;
        }
        if (along != 0) body.addForceAt(self.forward() * (along * thrust), COM->position());
    }

    // Turning weakens to a quarter at top speed, and the car leans into the turn.
    body.addTorque(self.up() * (steerTorque * lerp(1, 0.25f, speed / maximumSpeed) * steerInput));
    body.addTorque(self.forward() * (-steerTorque * steerInput));

    Vec3 local = self.directionToLocal(body.velocity());
    // Only the sideways part of the velocity decays, a fiftieth of it in a step of 0.02 s. This
    // takes the place of tyre grip in a turn, and leaves forward and vertical speed alone.
    local.x = lerp(local.x, 0, step);
    body.setVelocity(self.directionToWorld(local));
    body.setAngularVelocity(lerp(body.angularVelocity(), kZero, step));
}

void Ovra_HovercraftController::Stabilizer() {
    // Where the car's up will point a moment from now, had nothing turned it back.
    const RigidBody& body = *rigid;
    const Vec3 spin = body.angularVelocity();
    Vec3 predictedUp = object().up();
    // Without spin there is no axis to turn about.
    if (lengthSquared(spin) > 0) {
        const float angle = body.speed() * kDegreesPerRadian * stability / reflection;
        predictedUp = angleAxis(angle, spin) * predictedUp;
    }
    // The cross product is the axis that turns the predicted up towards the world's up, and its
    // length is the sine of the angle between them. With a reflection of 100, a lean of 30 degrees
    // gives 0.5 * 10000 = 5000, and an upright car gets nothing.
    rigid->addTorque(cross(predictedUp, kUp) * (reflection * reflection));
}

LayerMask Ovra_Thruster::seen() {
    using namespace Layer;
    // Traffic and the car itself are seen through; so are the stop lines' walls, which only traffic heeds.
    return ~layerMask(MainCar, CarPart, Wheel, AICar, TrafficWheel, StopWall);
}

void Ovra_Thruster::onStart() {
    if (Ovra_HovercraftController* found = object().tryGetAbove<Ovra_HovercraftController>()) {
        controller = *found;
        rigid = found->object().get<RigidBody>();
    }
}

void Ovra_Thruster::onStep() {
    // A lift point that is not under a controller has no body to push, so it switches itself off.
    if (!controller || !rigid) {
        setEnabled(false);
        return;
    }
    const Ovra_HovercraftController& hover = *controller;
    // Closes 2% of the remaining gap each step. The force is multiplied by this as well as by the
    // fading constants, which softens both take-off and landing.
    fuelInput = lerp(fuelInput, hover.engineRunning ? 1.0f : 0.0f, kStepTime);
    springConstant = hover.stabilizerConstant;
    damperConstant = hover.stabilizerDamperConstant;
    restLenght = hover.stableHeight;

    const Vec3 down = -hover.object().up();
    const Vec3 from = object().position();
    const std::optional<RayHit> hit = scene().system<PhysicsWorld>().raycast(from, down, restLenght + kReach, seen());
    if (!hit) return;
    previouseLenght = currentLenght;
    // With a rest length of 3, ground at 3.5 m, the end of the ray, gives 0; at 3 m it gives 0.5,
    // and at 2 m 1.5. The value never falls below zero, so the spring itself never pulls the car
    // down.
    currentLenght = restLenght - (hit->distance - kReach);
    // Positive while the car sinks and negative while it rises, so the damper adds to the spring
    // on the way down and takes from it on the way up.
    springVelocity = (currentLenght - previouseLenght) / kStepTime;
    springForce = springConstant * currentLenght;
    damperForce = damperConstant * springVelocity;
    rigid->addForceAt(-down * ((springForce + damperForce) * fuelInput), from);
}

}  // namespace kb
