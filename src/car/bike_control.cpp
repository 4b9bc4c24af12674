/*
 * Sets up the motorbike, reads its controls, shifts its gears and poses its body. onCreate builds
 * the two wheel colliders that the physics step and the steering need. The physics step calls
 * readInput, whose steer, accel, brake and shift drive the torque, and may call the shift methods;
 * onFrame reads the manual gear keys and eases the visible bar and lean. The rigid body is kept
 * upright, while lean and wheelie go to MainBody alone.
 */
#include "car/bike_control.h"

#include <algorithm>

#include "common/layers.h"
#include "common/settings.h"
#include "engine/game.h"
#include "engine/input/input.h"

namespace kb {
namespace {

// From the middle to full lock takes 15 steps by touch and about 10 by keyboard.
constexpr float kTouchSteerRate = 0.07f;    // of the bar's travel in a physics step
constexpr float kKeyboardSteerRate = 0.1f;  // likewise
constexpr float kUpshiftLockout = 1;        // seconds
constexpr float kDownshiftLockout = 0.1f;   // seconds
constexpr float kLeanFullSpeed = 100;       // bike speed at which the lean is all that the bar asks

/// The roll of a rotation, 0..360, as a body's own angles give it.
float rollOf(Quat rotation) {
    return eulerAngles(rotation).z;
}

void setFriction(FrictionCurve& curve, float extremumSlip, float asymptoteSlip, float asymptoteValue, float stiffness) {
    curve.extremumSlip = extremumSlip;
    curve.asymptoteSlip = asymptoteSlip;
    curve.asymptoteValue = asymptoteValue;
    curve.stiffness = stiffness;
}

}  // namespace

WheelComponent BikeControl::SetWheelComponent(Object& wheel, Object& axle, bool drive, float maxSteer) {
    // The collider hangs on the bike and not on the wheel mesh, so the mesh can spin and ride its
    // axle without turning or moving the collider.
    Object& holder = object().addChild(wheel.name + "WheelCollider").setLayer(Layer::Wheel);
    holder.setPosition(wheel.position()).setRotation(object().rotation());
    WheelComponent result{.wheel = wheel,
                          .axle = axle,
                          .collider = holder.add<WheelCollider>(),
                          .startPos = axle.localPosition(),
                          .maxSteer = maxSteer,
                          .drive = drive,
                          .pos_y = holder.localPosition().y};
    return result;
}

void BikeControl::onCreate() {
    createdAt_ = game().clock().time();
    // The shift methods touch neutral in manual mode only. Left set here, it would keep
    // driveTorque at zero torque for good.
    if (bikeSetting.automaticGear) NeutralGear = false;
    rigidbody_ = object().get<RigidBody>();
    if (bikeSetting.bikeSteer) SteerRotation = bikeSetting.bikeSteer->localRotation();

    const ConnectWheel& parts = bikeWheels.wheels;
    wheels[0] = SetWheelComponent(*parts.wheelFront, *parts.AxleFront, false, bikeSetting.maxSteerAngle);
    wheels[1] = SetWheelComponent(*parts.wheelBack, *parts.AxleBack, true, 0);
    for (WheelComponent& wheel : wheels) {
        Object& holder = wheel.collider->object();
        const Vec3 place = holder.localPosition();
        // Both colliders go to the bike's middle plane, whatever sideways offset the meshes have.
        holder.setLocalPosition({0, place.y, place.z});

        WheelCollider& collider = *wheel.collider;
        const WheelSetting& setting = bikeWheels.setting;
        collider.suspensionDistance = setting.Distance;
        collider.spring = bikeSetting.springs;
        collider.damper = bikeSetting.dampers;
        collider.radius = setting.Radius;
        collider.mass = setting.Weight;
        setFriction(collider.forwardFriction, 0.4f, 0.8f, 0.5f, bikeSetting.stiffness);
        setFriction(collider.sidewaysFriction, 0.2f, 0.5f, 0.75f, bikeSetting.stiffness);
    }
}

void BikeControl::onStart() {
    if (CarFirstPosition.empty()) return;
    Freeposition = storedIndex(game().store(), keys::kStartPosition, static_cast<int>(CarFirstPosition.size()));
    object().setPose(CarFirstPosition[Freeposition]->pose());
}

float BikeControl::sceneTime() const {
    return static_cast<float>(game().clock().time() - createdAt_);
}

void BikeControl::ShiftUp() {
    const float now = sceneTime();
    // One lockout serves both directions: after an upshift no shift of either kind is taken for a
    // second, after a downshift for a tenth.
    if (now < shiftDelay || currentGear >= static_cast<int>(bikeSetting.gears.size()) - 1) return;
    bikeSounds.switchGear->play();
    // Manual order is reverse, neutral, first. Neutral is gear 0 with NeutralGear set, so the
    // first shift up from reverse changes the flag alone and the second reaches gear 1.
    if (!bikeSetting.automaticGear && currentGear == 0) {
        if (NeutralGear) {
            NeutralGear = false;
            currentGear = 1;
        } else {
            NeutralGear = true;
        }
    } else {
        ++currentGear;
    }
    // engineSound counts this down by 0.1 a step and holds back the high engine layer meanwhile:
    // 10 steps here, 20 after a downshift.
    shiftTime = 1;
    shiftDelay = now + kUpshiftLockout;
}

void BikeControl::ShiftDown() {
    const float now = sceneTime();
    // Gear 0 without the neutral flag is reverse, the lowest there is.
    if (now < shiftDelay || (currentGear <= 0 && !NeutralGear)) return;
    bikeSounds.switchGear->play();
    const bool manual = !bikeSetting.automaticGear;
    if (manual && currentGear == 0) {
        NeutralGear = false;
    } else if (manual && currentGear == 1) {
        if (!NeutralGear) {
            NeutralGear = true;
            currentGear = 0;
        }
    } else {
        --currentGear;
    }
    shiftTime = 2;
    shiftDelay = now + kDownshiftLockout;
}

void BikeControl::readInput() {
    if (!activeControl) {
        steer = 0;
        // Zero throttle without the brake makes brakeAndSlip put the holding brake on both wheels,
        // so a bike without control does not roll freely.
        accel = 0;
        shift = false;
        brake = false;
        return;
    }
    switch (controlMode) {
        case ControlMode::touch:
            // Forward wins when both controls are pressed. Brake and shift are not written in this
            // mode and keep what was last set in them.
            accel = accelFwd != 0 ? accelFwd : accelBack;
            steer = moveTowards(steer, steerAmount, kTouchSteerRate);
            break;
        case ControlMode::simple: {
            const Input& input = game().input();
            shift = brake = false;
            accel = 0;
            if (crash) {
                steer = 0;
                break;
            }
            steer = moveTowards(steer, input.axis(Axis::Horizontal), kKeyboardSteerRate);
            accel = input.axis(Axis::Vertical);
            brake = input.held(Key::Space);
            shift = input.held(Key::LeftShift) || input.held(Key::RightShift);
            break;
        }
    }
}

void BikeControl::onFrame() {
    const float dt = game().clock().frameTime();
    if (!bikeSetting.automaticGear && activeControl) {
        const Input& input = game().input();
        if (input.pressed(Key::PageUp)) ShiftUp();
        if (input.pressed(Key::PageDown)) ShiftDown();
    }
    steer2 = lerpAngle(steer2, -steer * bikeSetting.maxSteerAngle, dt * 10);
    // At full bar and speed 50 the lean heads for 30 * 1.5 * 0.5 = 22.5 degrees; standing still,
    // for none.
    MotorRotation =
        lerpAngle(MotorRotation, steer2 * bikeSetting.maxTurn * std::clamp(speed / kLeanFullSpeed, 0.0f, 1.0f), dt * 5);
    if (bikeSetting.bikeSteer) {
        bikeSetting.bikeSteer->setLocalRotation(SteerRotation * angleAxis(wheels[0].collider->steerAngle, kUp));
    }
    poseBody(dt);
}

void BikeControl::poseBody(float dt) {
    Object& mainBody = *bikeSetting.MainBody;
    if (crash) {
        // Returning here also skips the righting below, so a crashed frame can topple.
        mainBody.setLocalRotation(kNoRotation);
        Wheelie = 0;
        return;
    }
    const float worldRoll = rollOf(object().rotation());
    // The frame is righted to the nearer of 0 and 180: rolled by 10 it is turned by -10, rolled by
    // 170 by +10.
    flipRotate = worldRoll > 90 && worldRoll < 270 ? 180.0f : 0.0f;

    Wheelie = std::clamp(Wheelie, 0.0f, bikeSetting.maxWheelie);
    if (shifting) {
        // The front rises more slowly at speed: 15 degrees a second at 100. boost sets shifting
        // only above speed 50, so the divisor is never zero.
        Wheelie += bikeSetting.speedWheelie * dt / (speed / 50);
    } else {
        Wheelie = moveTowards(Wheelie, 0, bikeSetting.speedWheelie * 2 * dt * 1.3f);
    }
    const float upright = flipRotate - rollOf(object().localRotation());
    deltaRotation1 = euler(-Wheelie, 0, upright + MotorRotation);
    deltaRotation2 = euler(0, 0, upright);
    // The frame gets the roll correction alone. The wheel colliders are its children and would
    // tilt with any lean given to it.
    rigidbody_->moveRotation(rigidbody_->rotation() * deltaRotation2);
    mainBody.setLocalRotation(deltaRotation1);
}

// A contact only makes a sound; BikeAnimation decides by its own ray whether the rider is thrown.
void BikeControl::onContactEnter(const Collision& /*collision*/) {
    bikeSounds.lowCrash->play();
}

}  // namespace kb
