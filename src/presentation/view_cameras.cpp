#include "presentation/view_cameras.h"

#include "common/car_index.h"
#include "common/play_mode.h"
#include "common/settings.h"
#include "engine/game.h"
#include "engine/input/input.h"

namespace kb {

void CarCameraLookat::onEnable() {
    switch (storedCar(game().store())) {
        case Car::Truck: height = 1.9f, distance = 6.2f; break;
        case Car::Bus: height = 4, distance = 14; break;
        case Car::Carnival: height = 1.3f, distance = 5.8f; break;
        default: height = 1, distance = 5.25f;
    }
    LookatChange();
}

void CarCameraLookat::onStep() {
    constexpr float kFarthestSquared = 2000;
    object().lookAt(car->position());
    if (lengthSquared(car->position() - object().position()) >= kFarthestSquared) LookatChange();
}

void CarCameraLookat::LookatChange() {
    static const List<Vec3> kSides{kForward, kRight, -kRight, -kForward};
    const float yaw = lerpAngle(eulerAngles(object().rotation()).y, 0, rotationDamping * frameTime());
    Vec3 place = car->position() + kUp * height;
    if (kSides.has(numchg - 1)) {
        place -= euler(0, yaw, 0) * kSides[numchg - 1] * distance;
        numchg = numchg % kSides.count() + 1;
    }
    // A cut: no frame may show the way there, nor the old direction from the new place.
    object().setPosition(place).lookAt(car->position()).snap();
}

void TopCamera::onEnable() {
    SceneCheckv = game().store().get(keys::kPlayMode);
    onStep();
}

void TopCamera::onStep() {
    const float yaw = eulerAngles(car->rotation()).y - (SceneCheckv == PlayMode::Parking ? 180 : 0);
    object().setPosition(car->position() + kUp * heightS).setLocalRotation(euler(90, yaw, 0));
}

void cameraRotateAroundTarget::onStart() {
    // The walker's aim point stands in only where the scene gave no target: in a drive it stays where the driver got
    // in, so an orbit of it would leave the car out of the picture.
    if (const Ref<Object> named = scene().find("Camera Target"); named && !target) target = named;
    const Vec3 angles = eulerAngles(object().rotation());
    x = angles.y;
    y = angles.x;
}

void cameraRotateAroundTarget::onFrame() {
    if (!target) return;
    const Input& input = game().input();
    if (!input.held(Key::MouseLeft)) {
        x += input.axis(Axis::MouseX) * xSpeed * frameTime();
        y -= input.axis(Axis::MouseY) * ySpeed * frameTime();
        distance -=
            input.axis(Axis::MouseScrollWheel) * frameTime() * static_cast<float>(zoomRate) * std::abs(distance);
        y = ClampAngle(y, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
    }
    // It keeps up with the target even so, or a finger on the accelerator would leave it behind.
    const Quat rotation = euler(y, x, 0);
    object().setRotation(rotation).setPosition(rotation * Vec3(0, 0, -distance) + target->drawnPosition() +
                                               kUp * yOffset);
}

float cameraRotateAroundTarget::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void RoatateCamera::onFrame() {
    const Input& input = game().input();
    const Vec3 turn(-input.axis(Axis::MouseY), input.axis(Axis::MouseX), 0);
    object().setRotation(euler(eulerAngles(object().rotation()) + turn * senstivity));
}

void MirrorCamera::onFrame() {
    const auto serve = [this](const Object& viewpoint, const TexturePtr& picture) {
        Camev->object().setPosition(viewpoint.position()).setLocalRotation(viewpoint.localRotation());
        Camev->target = picture;
    };
    if (Camev->target == Texturev1) return serve(*Position2, Texturev2);
    if (Camev->target == Texturev2) return serve(*Position3, Texturev3);
    if (Camev->target == Texturev3) return serve(*Position1, Texturev1);
}

}  // namespace kb
