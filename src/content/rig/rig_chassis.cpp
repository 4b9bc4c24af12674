#include "car/parking_beeper.h"
#include "car/vehicle_table.h"
#include "common/layers.h"
#include "common/tags.h"
#include "content/rig/rig_parts.h"
#include "content/sounds/effects.h"
#include "drivescene/gear_swich.h"

namespace kb::rig {
namespace {

constexpr float kCreepSpeed = 2.8f;  // m/s
constexpr float kDampingRatio = 0.55f;
constexpr float kBareWheel = 20;   // kg
constexpr float kBeeperReach = 1;  // m
constexpr float kBodyFriction = 0.2f;
constexpr float kTownSpeed = 60;  // on the speedometer: below it the brakes do not lock  // lets the car scrape along a
                                  // wall instead of catching on it

/// The torque with which the vehicle creeps: on its own in D, or on the clutch in first gear.
float creepTorque(int car) {
    const float maxTorque = vehicleRow(car).maxTorque;
    return hasManualGearbox(car) ? 0.09f * maxTorque : 0.05f * (maxTorque + 500);
}

WheelCollider& addWheel(const CarRig& rig, std::string_view name, Vec3 hub) {
    const VehicleTuning& tuning = rig.tuning;
    Object& mount = rig.car->addChild(name).setLayer(Layer::Wheel);
    mount.tag = tags::kWheel;
    auto& wheel = mount.add<WheelCollider>();
    wheel.radius = rig.model.layout.wheelRadius;
    wheel.suspensionDistance = tuning.suspension;
    mount.setLocalPosition(hub + kUp * (wheel.restExtension * wheel.suspensionDistance));

    // A rolling disc resists as half its mass would, and there are four.
    wheel.mass = kBareWheel + tuning.flywheel / 2;
    const float load = vehicleRow(rig.index).mass / 4;
    const float pulsation = 2 * kPi * tuning.bounce;
    wheel.spring = load * square(pulsation);
    wheel.damper = 2 * kDampingRatio * load * pulsation;

    wheel.rollingResistance = creepTorque(rig.index) * tuning.engineBrake;
    wheel.rollingResistanceSpeed = kCreepSpeed * tuning.engineBrake;
    // Under way the tyres brake a little better than they corner, and lose little by locking.
    const float hold = (tuning.cornering + 0.25f) / CarControleScriptAndroid::kRollingStiffness;
    wheel.forwardFriction = {0.4f, hold, 0.8f, 0.85f * hold, CarControleScriptAndroid::kRollingStiffness};
    const float sideways = tuning.cornering / tuning.grip;
    wheel.sidewaysFriction = {0.2f, sideways, 0.5f, 0.85f * sideways, tuning.grip};
    wheel.antiLockSpeed = kTownSpeed / kSpeedUnits;  // a pedal held down for a stop in town lays no marks
    return wheel;
}

/// `way` is 1 at the front and -1 at the rear.
template <class Beeper>
Object& addBeeper(const CarRig& rig, GearSwich& hub, const FittingPlaces& places, std::string_view name, Vec3 place,
                  float way) {
    Object& object = rig.car->addChild(name, place).setLayer(Layer::Beeper);
    const Vec3 size(places.boxSize.x, 0.5f, kBeeperReach);
    const Vec3 middle(0, rig.model.layout.groundY + 0.6f,
                      places.boxCenter.z + way * (places.boxSize.z + kBeeperReach) / 2);
    object.add<BoxCollider>(size, middle - place).setTrigger(true);
    auto& beeper = object.add<Beeper>();
    beeper.imt2 = hub;
    beeper.Beep = sounds::addSource(object, SoundEffect::ParkingBeep);
    return object;
}

}  // namespace

void addChassis(const CarRig& rig, const FittingPlaces& places) {
    CarControleScriptAndroid& controller = *rig.controller;
    const VehicleTuning& tuning = rig.tuning;
    const VehicleRow& vehicle = vehicleRow(rig.index);
    const VehicleLayout& layout = rig.model.layout;

    // The controller sets these two again after half a second. Equal from the start, that moves nothing.
    controller.rb = rig.car->add<RigidBody>(vehicle.mass).setCenterOfMass(vehicle.centerOfMass);
    controller.rb->drag = tuning.drag;
    controller.rb->angularDrag = 0.3f;
    rig.car->add<BoxCollider>(places.boxSize, places.boxCenter).friction = kBodyFriction;

    const Vec3 left(-1, 1, 1);
    controller.wheelFL = addWheel(rig, "WheelFL", layout.frontWheel * left);
    controller.wheelFR = addWheel(rig, "WheelFR", layout.frontWheel);
    controller.wheelRL = addWheel(rig, "WheelRL", layout.rearWheel * left);
    controller.wheelRR = addWheel(rig, "WheelRR", layout.rearWheel);
    controller.wheelMeshes = rig.model.wheels;

    for (int car = 0; car < kCarCount; ++car) controller.carspeed.push_back(tuningOf(car).topSpeed);
    controller.speedFactorN = tuning.speedFactorN;
    controller.downForce = static_cast<int>(vehicle.mass * tuning.cornering / 150);
    // Each bar adds about half of a spring's stiffness against roll, and a quarter against pitch.
    const float bar = controller.wheelFL->spring * tuning.suspension / 4;
    controller.antiRollFrontHorizontal = controller.antiRollRearHorizontal = bar;
    controller.antiRollVertical = bar / 2;
}

void addBeepers(const CarRig& rig, GearSwich& hub, const FittingPlaces& places) {
    rig.controller->ParkingSensor = addBeeper<ParkingSensor>(rig, hub, places, "ParkingSensor", places.rearBeeper, -1);
    rig.controller->ParkingSensorFront =
        addBeeper<ParkingSensorFRont>(rig, hub, places, "ParkingSensorFront", places.frontBeeper, 1);
}

}  // namespace kb::rig
