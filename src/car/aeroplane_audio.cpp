/*
 * Turns the car's speed, brake and throttle into a spoiler angle and into one pitch and volume
 * shared by two looping sounds. onCreate finds the car and adds both sources before it runs a
 * first onFrame, which reads them, so pitch and volume are set before anything plays. In each
 * frame followThrottle moves tt and planeSpeed, and onFrame derives the sound from planeSpeed. The
 * spoiler moves just for the Sian, by the car index read once at creation.
 */
#include "car/aeroplane_audio.h"

#include "car/car_controller.h"
#include "common/settings.h"
#include "drivescene/gear_swich.h"
#include "engine/game.h"

namespace kb {
namespace {

// In the speedometer's units.
constexpr float kRisesFrom = 60;
constexpr float kStandsFrom = 140;
constexpr float kFullAirBrake = 0.16f;  // the x of the spoiler's rotation, about 18.4 degrees
constexpr float kAirBrakeRate = 80;     // degrees a second
constexpr float kSinkRate = 10;         // degrees a second
constexpr float kAngleBySpeed = 0.25f;  // degrees for each unit of speed above 60

// Of the pseudo-speed
constexpr float kThrottleHeld = 0.15f;
constexpr float kRise = 7;  // a second
constexpr float kFall = 15;
constexpr float kHighest = 150;
constexpr float kIdle = 5;

}  // namespace

void AeroplaneAudio::onCreate() {
    m_Plane = object().get<CarControleScriptAndroid>();
    SaveData = storedCar(game().store());
    m_EngineSoundSource = addSource(m_EngineSound);
    m_WindSoundSource = addSource(m_WindSound);
    onFrame();
}

AudioSource& AeroplaneAudio::addSource(SharedClip clip) {
    AudioSource& source = object().add<AudioSource>(std::move(clip));
    source.minDistance = m_AdvancedSetttings.windMinDistance;
    source.maxDistance = m_AdvancedSetttings.windMaxDistance;
    source.dopplerLevel = m_AdvancedSetttings.windDopplerLevel;
    source.spatialBlend = 0.7f;  // as the car's other sounds: whole in every view that goes with it
    source.loop = true;
    return source;
}

void AeroplaneAudio::onEnable() {
    m_EngineSoundSource->play();
    m_WindSoundSource->play();
}

void AeroplaneAudio::onDisable() {
    m_EngineSoundSource->stop();
    m_WindSoundSource->stop();
}

void AeroplaneAudio::onFrame() {
    if (SaveData == Car::Sian) moveSpoiler();
    followThrottle();
    const float pitch = m_WindBasePitch + planeSpeed * m_WindSpeedPitchFactor;
    const float volume = clamp01(planeSpeed / m_WindMaxSpeedVolume) * m_AdvancedSetttings.windMasterVolume;
    for (AudioSource* source : {&*m_EngineSoundSource, &*m_WindSoundSource}) {
        source->pitch = pitch;
        source->volume = volume;
    }
}

void AeroplaneAudio::moveSpoiler() {
    const CarControleScriptAndroid& car = *m_Plane;
    const float speed = car.currentSpeed;
    const float dt = frameTime();
    if (car.NitroChk == 1 && SpoilerRot != 0) SpoilerRot = 0;
    // Above 140, and at exactly 60, neither branch runs and the spoiler holds its last angle.
    if (speed > kRisesFrom && speed <= kStandsFrom && car.SianNitroChk == 0) {
        if (car.breakon == 1) {
            // This tests the angle set in the last frame, so the air brake may pass its limit by
            // one frame's step.
            if (SianSpoiler->localRotation().x < kFullAirBrake) SpoilerRot += kAirBrakeRate * dt;
        } else if (car.breakon == 0) {
            const float target = (speed - kRisesFrom) * kAngleBySpeed;
            // After braking to 18 degrees at speed 100, the target is 10: the spoiler sinks to 11,
            // then snaps to 10.
            SpoilerRot = SpoilerRot > target + 1 ? SpoilerRot - kSinkRate * dt : target;
        }
    } else if (speed >= 0 && speed < kRisesFrom && SpoilerRot > 0.2f && car.SianNitroChk == 0) {
        SpoilerRot -= kSinkRate * dt;
    }
    SianSpoiler->setLocalRotation(euler(SpoilerRot, 0, 0));
}

void AeroplaneAudio::followThrottle() {
    const CarControleScriptAndroid& car = *m_Plane;
    const float dt = frameTime();
    if (std::abs(car.MotorInputTouch) > kThrottleHeld) {
        if (tt <= kHighest) {
            // While the throttle is held, tt never falls. It climbs to about a fifth of the speed:
            // at 200 it reaches 40 after some 5.7 seconds, giving pitch 0.36 and volume 0.2 by
            // default.
            if (car.currentSpeed * 0.2f > tt) tt += kRise * dt;
            planeSpeed = tt;
        }
        return;
    }
    if (tt > kIdle) {
        tt -= kFall * dt;
        // The last step may take tt below 5; the floor keeps the sound at idle until the branch
        // below takes over.
        planeSpeed = std::max(tt, kIdle);
    } else if (tt < kIdle) {
        const int key = car.imt2->keyswnum;
        if (key == 1) planeSpeed = kIdle;
        if (key == 0) planeSpeed = 0;
    }
}

}  // namespace kb
