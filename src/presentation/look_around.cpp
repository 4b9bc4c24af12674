#include "presentation/look_around.h"

#include "common/car_index.h"
#include "common/settings.h"
#include "drivescene/gear_swich.h"
#include "engine/game.h"
#include "engine/input/input.h"

namespace kb {
namespace {

constexpr float kFurthestTurn = 79.99f;  // degrees
// metres
constexpr float kCloseClip = 0.1f;
constexpr float kRestingClip = 0.17f;

}  // namespace

void CameraMoveTouch::onStart() {
    SaveData = storedCar(game().store());
    if (interiorRect) overlayOrigin_ = interiorRect->anchoredPosition();
    DownCamera = object().get<Camera>();
}

void CameraMoveTouch::onFrame() {
    if (canDrag && SaveData != Car::Motorbike) return turn();
    if (DownCameraV == 1) lookAhead();
}

void CameraMoveTouch::turn() {
    DownCamera->nearClip = kCloseClip;
    if (!target) return;

    const Input& input = game().input();
    const List<Touch>& touches = input.touches();
    float yaw = eulerAngles(object().rotation()).y;
    if (touches.count() == 1 && touches[0].phase == TouchPhase::Moved) yaw += touches[0].delta.x * xSpeed * 0.02f;
    if (touches.count() == 2) yaw += input.axis(Axis::MouseX) * xSpeed * 0.14f;

    const auto turnedInCar = [this] { return deltaAngle(0, eulerAngles(object().localRotation()).y); };
    const float before = turnedInCar();
    object().setRotation(euler(0, yaw, 0));
    const float after = turnedInCar();
    object().setRotation(euler(0, yaw - after + std::clamp(after, -kFurthestTurn, kFurthestTurn), 0));
    panOverlay(overlayOrigin_.x - before * DownCameraX);
}

void CameraMoveTouch::lookAhead() {
    if (imt2->wipersw2 != 1) DownCamera->nearClip = kRestingClip;
    object().setRotation(MainCar->rotation());
    panOverlay(overlayOrigin_.x);
    DownCameraV = 0;
}

void CameraMoveTouch::panOverlay(float x) {
    if (interiorRect) interiorRect->setAnchoredPosition({x, overlayOrigin_.y});
}

void DragCamera2::EnableDrag(bool state) {
    cm->canDrag = state;
    cm->DownCameraV = !state;
}

Routine DragCamera2::findCamera() {
    co_yield kNextFrame;
    if (cm) co_return;
    if (const Ref<Object> holder = scene().find("Camera_Touch")) cm = holder->tryGet<CameraMoveTouch>();
    if (!cm) setEnabled(false);
}

}  // namespace kb
