#include "world/traffic/ai_car.h"

#include "common/tags.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"
#include "world/traffic/traffic_tags.h"

namespace kb {
namespace {

constexpr float kDecelerationSpeed = 8000;  // N m of brake at one metre from an obstacle
constexpr float kLongRange = 25;            // metres
constexpr float kShortRange = 7.5f;
constexpr float kSweepLimit = 1.5f;  // metres to each side
constexpr float kSweepStep = 0.5f;
constexpr float kNearest = 0.01f;  // metres; keeps the divisions by a distance finite

}  // namespace

void AICAR::onEnable() {
    stopchk = Range::Long;
    sensorLength = kLongRange;
    frontSensorSideDistance = -kSweepLimit;
    frontSensorStartPoint = DumpTruck ? 2.8f : Bus ? 3.5f : 0;
    // The first drive tick finds this brake on, and releases it with full torque.
    for (const Ref<WheelCollider>& wheel : wheels) wheel->brakeTorque = 1;
    for (int wheel = 0; wheel < kFourWheels; ++wheel)
        wheels[wheel]->forwardFriction.stiffness = wheels[wheel]->sidewaysFriction.stiffness = 2;

    BackUpcurrentPathObj = currentPathObj;
    backUp_ = object().pose();
    spinAngle = 0;
    RGBDY->setCenterOfMass(centerOfMass);
    if (Bus) {
        maxTorque = 120;
        distFromPath = 20;
        Busstop->setActive(true);
    } else {
        RGBDY->mass = 400;
    }
    repeat("AIMove", 0.1f, 0.2f, &AICAR::AIMove);
}

void AICAR::onDisable() {
    stopchk = Range::Off;
    currentPathObj = BackUpcurrentPathObj;
    cancelTimedCall("AIMove");
    // It will leave its zones without hearing of it, and must not wake still slowed or signalling.
    stopBlinker();
    SlowZone = arrowlightOnOff = ArrowZone = false;
    // A car switched off on its wheels, as one that drives only near the player is, would go on blind.
    setTorques(0, kDecelerationSpeed, wheels.count());
}

void AICAR::onFrame() {
    steer();
    sense();
    turnWheelMeshes();
    startBlinker();
}

void AICAR::steer() {
    constexpr float kBehind = 150;  // degrees
    const Object& reference = Bus ? *BusNtransform : object();
    Vec3 target = path[currentPathObj]->position();
    target.y = object().position().y;
    const Vec3 steerVector = reference.directionToLocal(target - reference.position());
    const float away = length(steerVector);

    wheels[kFrontLeft]->steerAngle = wheels[kFrontRight]->steerAngle =
        maxSteer * steerVector.x / std::max(away, kNearest);
    const bool behind = std::abs(degrees(std::atan2(steerVector.x, steerVector.z))) >= kBehind;
    currentPathObj = (currentPathObj + (away <= distFromPath) + behind) % path.count();
}

void AICAR::sense() {
    if (!isBraking && currentSpeed >= (Bus || DumpTruck ? 20 : 50)) {
        stopchk = Range::Long;
        sensorLength = kLongRange;
    } else if (isBraking && currentSpeed >= 0 && currentSpeed <= 30 && stopchk == Range::Long) {
        stopchk = Range::Short;  // so that it closes up in a queue
        sensorLength = kShortRange;
    }
    // One ray a frame sweeps the car's width, and stays on whatever it has found.
    if (frontSensorSideDistance >= kSweepLimit) {
        frontSensorSideDistance = -kSweepLimit;
    } else if (!isBraking) {
        frontSensorSideDistance += kSweepStep;
    }

    const Vec3 pos = object().pointToWorld({frontSensorSideDistance, Bus ? -0.8f : 0, frontSensorStartPoint});
    const std::optional<RayHit> hit = scene().system<PhysicsWorld>().raycast(pos, object().forward(), sensorLength);
    isBraking = false;
    if (hit) brakeFor(hit->collider->owner(), hit->distance);
}

void AICAR::brakeFor(const Object& obstacle, float distance) {
    const bool busStop = Bus && obstacle.tag == tags::kBusStop;
    if (!busStop && obstacle.tag != tags::kStopWall && obstacle.tag != tags::kTraffic && !tags::isPlayer(obstacle.tag))
        return;
    const float byDistance = kDecelerationSpeed / std::max(distance, kNearest) - 150;
    setTorques(0,
               DumpTruck             ? kDecelerationSpeed
               : RingWay && !busStop ? kDecelerationSpeed + 500
                                     : byDistance,
               wheels.count());
    isBraking = true;
}

void AICAR::AIMove() {
    drive();
    showBrakeLamps();
}

void AICAR::drive() {
    const WheelCollider& wheel = *wheels[kRearLeft];
    currentSpeed = roundHalfEven(wheel.radius * 6.285714f * wheel.rpm() * 60 * 0.001f);
    if (currentSpeed > topSpeed || isBraking) return;

    const bool brakeOn = wheels[kRearRight]->brakeTorque != 0;
    if (ArrowZone || !arrowlightOnOff || currentSpeed < 10) {
        if (brakeOn) setTorques(SlowZone ? 0.5f * maxTorque : maxTorque, 0, wheels.count());
    } else if (Bus) {
        setTorques(0.4f * maxTorque, currentSpeed, kFourWheels);
    } else if (currentSpeed > 40) {
        setTorques(0.6f * maxTorque, 4 * currentSpeed, kFourWheels);
    } else if (brakeOn) {
        setTorques(maxTorque, 0, wheels.count());
    }
}

void AICAR::setTorques(float motor, float brake, int count) {
    for (int wheel = 0; wheel < count; ++wheel) {
        wheels[wheel]->motorTorque = motor;
        wheels[wheel]->brakeTorque = brake;
    }
}

void AICAR::turnWheelMeshes() {
    spinAngle = std::fmod(spinAngle + wheels[kRearLeft]->rpm() * 6 * frameTime(), 360.0f);
    for (int wheel = 0; wheel < wheelMeshes.count(); ++wheel) {
        wheelMeshes[wheel]->setLocalRotation(euler(WheelArrow ? -spinAngle : spinAngle, wheels[wheel]->steerAngle, 0));
    }
}

void AICAR::onContactEnter(const Collision& collision) {
    constexpr float kOutOfSight = 13000;  // square metres from the player
    if (collision.other->tag != tags::kTraffic ||
        lengthSquared(MainCar->position() - object().position()) < kOutOfSight)
        return;
    goBack();
    // The other goes back too, or its manager would wake it where it crashed, heading for the waypoint it started
    // with, and it would cross the kerbs to reach it.
    AICAR& other = *collision.other->get<AICAR>();
    other.goBack();
    other.object().setActive(false);
    // The player may be driving over that very place. Asleep, the car is woken only at a distance.
    if (lengthSquared(MainCar->position() - object().position()) < kOutOfSight) object().setActive(false);
}

void AICAR::goBack() {
    currentPathObj = BackUpcurrentPathObj;
    object().setPose(backUp_).snap();
    // Else it would go on at the speed of the crash, now sideways.
    RGBDY->setVelocity(kZero);
    RGBDY->setAngularVelocity(kZero);
}

}  // namespace kb
