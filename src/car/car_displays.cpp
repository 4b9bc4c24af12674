// What shows the car's motion: its marker on the course's map, its wheels, and the simple engine sound.

#include "car/car_controller.h"
#include "car/vehicle_table.h"
#include "drivescene/gear_swich.h"

namespace kb {

Vec2 courseMapPoint(Vec3 world) {
    return {5.4f * world.z - 1494, -5 * world.x + 546};
}

void CarControleScriptAndroid::moveMapMarker() {
    MiniMapPoint->setLocalPosition({courseMapPoint(object().position()), MiniMapPoint->localPosition().z});
    MiniMapPoint->setLocalRotation(euler(0, 0, -eulerAngles(object().localRotation()).y));

    constexpr float kDimmest = 0.5f, kPulseRate = 0.5f;
    float& green = MiniMapPointImg->color.g;
    if (green >= 1) mytimerAni = 1;
    if (green <= kDimmest) mytimerAni = 0;
    green += (mytimerAni == 0 ? kPulseRate : -kPulseRate) * frameTime();
}

void CarControleScriptAndroid::moveWheelMeshes() {
    constexpr float kDegreesASecondPerRpm = 6;
    // Kept within a turn, or after a long drive a float could no longer tell one frame from the next.
    spinAngle = std::fmod(spinAngle + wheelRL->rpm() * kDegreesASecondPerRpm * frameTime(), 360.0f);

    int index = 0;
    for (const WheelCollider* wheel : wheels()) {
        const Pose pose = wheel->worldPose();
        Object& mesh = wheelMeshes[index]->setPose(pose);
        if (SaveData == Car::Sian) {
            const Quat steered = euler(0, wheel->steerAngle, 0);
            mesh.setLocalRotation(steered * euler(spinAngle, 0, 0));
            if (calipers.has(index)) calipers[index]->setLocalRotation(steered).setPosition(pose.position);
        }
        ++index;
    }
}

void CarControleScriptAndroid::muteEngineByIgnition() {
    if (engineRunning() && !imt2->carenginAudio->isPlaying()) EngAudioAcces->mute = false;
    if (!engineRunning()) EngAudioAcces->mute = true;
}

void CarControleScriptAndroid::EngineSound() {
    if (!hasSimpleEngineSound(SaveData)) return;
    float lower = 0;
    for (const int limit : gearRatio) {
        const auto upper = static_cast<float>(limit);
        if (currentSpeed < upper) {
            EngAudioAcces->pitch = (currentSpeed - lower) / (upper - lower) + 1;
            return;
        }
        lower = upper;
    }
    EngAudioAcces->pitch = 2;
}

}  // namespace kb
