// The motorbike's physics step: throttle, gearbox, brakes, slip, boost, wheels, ground and engine sound.

#include <algorithm>
#include <cmath>

#include "car/bike_control.h"
#include "engine/game.h"

namespace kb {
namespace {

// Past the first figure the engine speed is set back to the second, so held at the limit it keeps
// dropping and climbing.
constexpr float kMaxRPM = 5500, kOverRevRPM = 5200;
constexpr float kHoldingBrake = 3000;  // N m on each wheel with the throttle shut at rest
constexpr float kLimiterBrake = 2000;  // N m on the driven wheel at the speed limit
constexpr float kBrakeLightOn = 8;
constexpr float kUpright = 10, kTumbling = 1;  // angular drag on the ground and in the air
constexpr Vec3 kAirCentre{0, 0.2f, 0};
constexpr Vec3 kAirPush{0, -10000, 0};               // N, while both wheels are off the ground
// A full reserve of 100 lasts 10 seconds and takes 20 to refill. Once spent, the boost is back
// after about 4.
constexpr float kBoostDrain = 10, kBoostRefill = 5;  // of the reserve a second
constexpr float kBoostRearm = 20;                    // of the reserve, to run again once spent
constexpr float kFlameRate = 50;

// The clamp matters for fractions such as dt * 10, which pass 1 when dt is over a tenth of a
// second and would overshoot.
float lerpTowards(float from, float to, float fraction) {
    return lerp(from, to, std::clamp(fraction, 0.0f, 1.0f));
}

}  // namespace

// The order matters. Speed comes first because the rest reads it. The brake lights and gearbox
// need the rider's own sign of accel, which recogniseReverse may flip. The wheels must be stepped
// before the engine speed is taken from their sum, and driveTorque follows them because at the
// speed limit it replaces the brake torque they set.
void BikeControl::onStep() {
    const float dt = game().clock().frameTime();
    RigidBody& body = *rigidbody_;
    speed = body.speed() * kBikeSpeedUnits;
    if (crash) {
        body.rotationLocks = {};
        body.setCenterOfMass(kZero);
    } else {
        // With roll locked, physics cannot tip the bike over; poseBody does the righting. A crash
        // frees it to tumble.
        body.rotationLocks = {.z = true};
        body.setCenterOfMass(bikeSetting.shiftCentre);
    }
    readInput();
    brakeLights();
    if (bikeSetting.automaticGear) automaticGearbox();
    recogniseReverse();
    // The wanted speed closes a tenth of the gap each step: at full throttle from rest it goes
    // 550, 1045 and on towards 5500.
    wantedRPM = accel * kMaxRPM * 0.1f + wantedRPM * 0.9f;

    float rpmSum = 0;
    int driven = 0;
    for (int index = 0; index < 2; ++index) stepWheel(index, dt, rpmSum, driven);
    boost(dt);
    if (!wheels[0].collider->isGrounded() && !wheels[1].collider->isGrounded()) {
        // This replaces the centre of mass set at the top of the step, which comes back in the
        // next step. The angular drag stays low until a wheel has contact again.
        body.setCenterOfMass(kAirCentre);
        body.angularDrag = kTumbling;
        body.addForce(kAirPush);
    }
    if (driven >= 2) rpmSum /= static_cast<float>(driven);

    const float ratio = bikeSetting.gears[currentGear];
    // Smoothed over many steps: at 2000, with the wheel at 400 rpm and ratio 6, it becomes 1900 +
    // 120 = 2020. The absolute value is for reverse, whose ratio is negative.
    motorRPM = 0.95f * motorRPM + 0.05f * std::abs(rpmSum * ratio);
    if (motorRPM > kMaxRPM) motorRPM = kOverRevRPM;
    driveTorque();
    engineSound();
}

void BikeControl::brakeLights() {
    const float target = accel < 0 || speed < 1 ? kBrakeLightOn : 0.0f;
    for (const Ref<Light>& light : bikeLights.brakeLights) light->intensity = lerp(light->intensity, target, 0.1f);
}

void BikeControl::automaticGearbox() {
    // Pulling back in first brakes until the bike almost stands, and only then engages reverse.
    // The return keeps the rules below from shifting meanwhile.
    if (currentGear == 1 && accel < 0) {
        if (speed < 1) ShiftDown();
        return;
    }
    if (currentGear == 0 && accel > 0) {
        if (speed < 5) ShiftUp();
        return;
    }
    // The two thresholds lie far enough apart to prevent hunting: shifting from first to second at
    // 4000 leads to about 4000 * 6 / 9 = 2667, well above 1500.
    if (motorRPM > bikeSetting.shiftUpRPM && accel > 0 && speed > 10 && !brake) {
        ShiftUp();
    } else if (motorRPM < bikeSetting.shiftDownRPM && currentGear >= 2) {
        ShiftDown();
    }
}

void BikeControl::recogniseReverse() {
    // Reverse counts only once the bike has been nearly at rest in gear 0, and then lasts until
    // the gear changes.
    if (speed < 1) Backward = true;
    if (currentGear == 0 && Backward) {
        // The flip makes pulling back act as throttle in reverse, and pushing forward as the
        // brake. It ends at speed 100, ten times the reverse ratio.
        if (speed < -10 * bikeSetting.gears[0]) accel = -accel;
    } else {
        Backward = false;
    }
}

void BikeControl::stepWheel(int index, float dt, float& rpmSum, int& driven) {
    WheelComponent& wheel = wheels[index];
    WheelCollider& collider = *wheel.collider;
    const bool rear = index == 1;
    if (wheel.drive) {
        // In neutral, or braked in the lowest gears, the wheel's speed says nothing of the engine,
        // so the throttle stands in for it and the engine can rev on the spot.
        if (NeutralGear) {
            rpmSum += bikeSetting.idleRPM * 2 * accel;
        } else if (brake && currentGear <= 1) {
            rpmSum += accel * bikeSetting.idleRPM;
        } else {
            rpmSum += collider.rpm();
        }
        ++driven;
    }

    // In a crash the wheel colliders give way to the wheels' own colliders, so that the bike lies
    // on solid wheels.
    collider.setEnabled(!crash);
    if (const Ref<Collider> own = wheel.wheel->get<Collider>()) own->setEnabled(crash);

    brakeAndSlip(wheel, rear);
    if (rear) {
        // Slip runs from 1 up to slipBrake. At 3 the rear tyre has a third of its grip and the
        // tail slides out, while the front keeps its own.
        collider.forwardFriction.stiffness = bikeSetting.stiffness / slip;
        collider.sidewaysFriction.stiffness = bikeSetting.stiffness / slip;
    }

    // One rpm is 6 degrees a second: 300 rpm turns the wheel by 36 degrees in 0.02 seconds. fmod
    // keeps the sign, so rolling backwards needs the added turn below.
    wheel.rotation = std::fmod(wheel.rotation + dt * collider.rpm() * 360 / 60, 360.0f);
    if (wheel.rotation < 0) wheel.rotation += 360;
    wheel.wheel->setLocalRotation(euler(wheel.rotation, 0, 0));

    Object& axle = *wheel.axle;
    Vec3 axlePlace = axle.localPosition();
    const float distance = bikeWheels.setting.Distance;
    const std::optional<WheelHit> hit = collider.isGrounded() ? collider.groundHit() : std::nullopt;
    // A wheelie lifts only the visible body while the front collider stays down, so the front
    // contact must be ignored or the raised wheel would throw up dust.
    const bool contact = hit && (rear || Wheelie == 0);
    if (contact) {
        if (!bikeParticles.brakeParticlePrefab.empty()) groundEffects(index, *hit, dt);
        const float above = dot(wheel.wheel->position() - hit->point, object().up()) - collider.radius;
        // The axle moves by the gap under the tyre: a wheel centre 0.35 above the ground with
        // radius 0.3 lowers it by 0.05, within the suspension travel.
        axlePlace.y = std::clamp(axlePlace.y - above, wheel.startPos.y - distance, wheel.startPos.y + distance);
        rigidbody_->angularDrag = crash ? 0.0f : kUpright;
        // Both wheels write this flag and the rear is stepped last, so its state is what remains
        // after the step.
        grounded = true;
    } else {
        grounded = false;
        if (Particle[index]) Particle[index]->get<ParticleSystem>()->emitting = false;
        axlePlace.y = wheel.startPos.y - distance;
    }
    axle.setLocalPosition(axlePlace);
}

void BikeControl::brakeAndSlip(WheelComponent& wheel, bool rear) {
    WheelCollider& collider = *wheel.collider;
    if (!brake && accel >= 0) {
        // The holding brake goes on whenever the throttle is at zero, at any speed.
        collider.brakeTorque = accel == 0 ? kHoldingBrake : 0.0f;
        slip = lerp(slip, 1, 0.02f);
        w_rotate = wheel.rotation;
        return;
    }
    if (accel >= 0 && !rear) return;  // the hand brake works the rear wheel alone
    if (brake && accel > 0) {
        // Braking against the throttle builds up slip by at most 1 percent of the gap a step. It
        // fades ten times more slowly while moving than at rest, so a slide outlasts its cause.
        slip = lerpTowards(slip, bikeSetting.slipBrake, accel * 0.01f);
    } else {
        slip = lerp(slip, 1, speed > 1 ? 0.002f : 0.02f);
    }
    // Zero makes driveTorque cut the drive of a turning wheel, and after braking the wanted speed
    // has to build up anew.
    wantedRPM = 0;
    collider.brakeTorque = bikeSetting.brakePower;
    wheel.rotation = w_rotate;
}

void BikeControl::boost(float dt) {
    const bool running = shift && currentGear >= 2 && speed > 50 && shifmotor;
    AudioSource& nitro = *bikeSounds.nitro;
    float flameRate = 0;
    if (running) {
        shifting = true;
        // Tested before the drain, so the step that empties the reserve still counts as boosting,
        // but with normal torque. The next step disarms the boost until the reserve passes 20.
        if (powerShift == 0) shifmotor = false;
        powerShift = moveTowards(powerShift, 0, dt * kBoostDrain);
        nitro.volume = lerpTowards(nitro.volume, 1, dt * 10);
        if (!nitro.isPlaying()) nitro.play();
        curTorque = powerShift > 0 ? bikeSetting.shiftPower : bikeSetting.bikePower;
        if (powerShift > 0) flameRate = kFlameRate;
    } else {
        shifting = false;
        if (powerShift > kBoostRearm) shifmotor = true;
        nitro.volume = moveTowards(nitro.volume, 0, dt * 2);
        // The sound is stopped only once it has faded out, which takes half a second from full
        // volume.
        if (nitro.volume == 0) nitro.stop();
        powerShift = moveTowards(powerShift, 100, dt * kBoostRefill);
        curTorque = bikeSetting.bikePower;
    }
    for (const Ref<ParticleSystem>& flame : {bikeParticles.shiftParticle1, bikeParticles.shiftParticle2}) {
        if (flame) flame->rate = lerpTowards(flame->rate, flameRate, dt * 10);
    }
}

void BikeControl::groundEffects(int index, const WheelHit& hit, float dt) {
    const WheelComponent& wheel = wheels[index];
    // Made on first contact and kept; stepWheel merely switches its emission off when the wheel
    // leaves the ground.
    if (!Particle[index]) {
        Object& made = scene().instantiate(bikeParticles.brakeParticlePrefab, wheel.wheel->pose());
        made.name = "WheelParticle";
        made.setParent(&object());
        made.add<AudioSource>();
        Particle[index] = made;
    }
    Object& particle = *Particle[index];
    ParticleSystem& dust = *particle.get<ParticleSystem>();
    AudioSource& sound = *particle.get<AudioSource>();
    const float sideways = std::abs(hit.sidewaysSlip);
    bool surface = false;
    const std::string& touched = hit.collider->object().tag;
    for (const HitGround& ground : bikeSetting.hitGround) {
        if (ground.tag != touched) continue;
        surface = ground.grounded;
        // The brake sound replaces the clip at once, but a rolling sound waits until the current
        // one has ended. A tag that is not in the list leaves clip and colour as they were.
        if ((brake || sideways > 0.5f) && speed > 1) {
            sound.clip = ground.brakeSound;
        } else if (sound.clip != ground.groundSound && !sound.isPlaying()) {
            sound.clip = ground.groundSound;
        }
        dust.startColor = ground.brakeColor;
    }
    const auto raise = [&](float volume) {
        dust.emitting = true;
        sound.volume = volume;
        if (!sound.isPlaying()) sound.play();
    };
    if (surface && speed > 5 && !brake) {
        raise(0.5f);
    } else if ((brake || sideways > 0.6f) && speed > 1) {
        // The hand brake works the rear alone, so the front wheel skids only when the throttle is
        // pulled back. Volume follows speed: 0.5 at 30, full from 60.
        if (accel < 0 || wheel.drive) raise(std::clamp(speed / 60, 0.0f, 1.0f));
    } else {
        dust.emitting = false;
        sound.volume = lerpTowards(sound.volume, 0, dt * 10);
    }
}

void BikeControl::driveTorque() {
    const float ratio = bikeSetting.gears[currentGear];
    // At 2000 rpm the band is 8, with efficiency 1, so second gear gives 120 * 6 = 720. The clamp
    // is needed at 5500, where the division gives 22, one past the table's end.
    const int band =
        std::clamp(static_cast<int>(motorRPM / efficiencyTableStep), 0, static_cast<int>(efficiencyTable.size()) - 1);
    const float torque = curTorque * ratio * efficiencyTable[band];
    for (WheelComponent& wheel : wheels) {
        WheelCollider& collider = *wheel.collider;
        if (wheel.drive) {
            const bool underLimit = (speed < bikeSetting.LimitForwardSpeed && currentGear > 0) ||
                                    (speed < bikeSetting.LimitBackwardSpeed && currentGear == 0);
            if (std::abs(collider.rpm()) > std::abs(wantedRPM) || brake || accel == 0 || NeutralGear) {
                collider.motorTorque = 0;
            } else if (underLimit) {
                // Nine tenths of the last torque carry over, so a steady 720 grows to 1368 in the
                // second step and nears 7200. A step that cuts the torque starts this again.
                collider.motorTorque = torque + 0.9f * collider.motorTorque;
            } else {
                collider.motorTorque = 0;
                collider.brakeTorque = kLimiterBrake;
            }
        }
        // Full lock up to speed 30, half at 60, a fifth at 150. maxSteerAngle is also the upper
        // bound of the clamp, so it must not be below 1.
        collider.steerAngle =
            steer * wheel.maxSteer / std::clamp(speed / bikeSetting.maxSteerAngle, 1.0f, bikeSetting.maxSteerAngle);
    }
}

void BikeControl::engineSound() {
    const BikeSetting& setting = bikeSetting;
    // Pitch is 1.2 at idle and 2.2 at the upshift speed. It is exactly 1 only through the clamp,
    // at 40 rpm or less.
    Pitch = std::clamp((motorRPM - setting.idleRPM) / (setting.shiftUpRPM - setting.idleRPM) + 1.2f, 1.0f, 10.0f);
    shiftTime = moveTowards(shiftTime, 0, 0.1f);
    AudioSource &idle = *bikeSounds.IdleEngine, &low = *bikeSounds.LowEngine, &high = *bikeSounds.HighEngine;
    if (Pitch == 1 || currentGear == 0) {
        idle.volume = lerp(idle.volume, 1, 0.1f);
        low.volume = lerp(low.volume, 0.5f, 0.1f);
        high.volume = lerp(high.volume, 0, 0.1f);
        return;
    }
    idle.volume = lerp(idle.volume, 1.8f - Pitch, 0.1f);
    const bool rising = (Pitch > PitchDelay || accel > 0) && shiftTime == 0;
    low.volume = lerp(low.volume, rising ? 0.0f : 1.0f, 0.2f);
    high.volume = lerp(high.volume, rising ? 1.0f : 0.0f, 0.2f);
    low.pitch = high.pitch = Pitch;
    // Stored last, so the next step can tell whether the pitch has risen.
    PitchDelay = Pitch;
}

}  // namespace kb
