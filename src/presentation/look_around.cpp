/*
 * Turns touch input into camera motion in two ways: a yaw in place inside the car, and an orbit
 * round a target with zoom. The drag switches do no turning themselves; they set flags that the
 * cameras read in onFrame. Each switch looks for its camera one frame after it starts and disables
 * itself if it finds none.
 */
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
    // On the motorbike a drag does not turn this view, but a pending request to look ahead is
    // still served.
    if (canDrag && SaveData != Car::Motorbike) return turn();
    if (DownCameraV == 1) lookAhead();
}

void CameraMoveTouch::turn() {
    DownCamera->nearClip = kCloseClip;
    if (!target) return;

    const Input& input = game().input();
    const List<Touch>& touches = input.touches();
    float yaw = eulerAngles(object().rotation()).y;
    // At the default xSpeed of 175, one pixel turns the view 175 * 0.02 = 3.5 degrees.
    if (touches.count() == 1 && touches[0].phase == TouchPhase::Moved) yaw += touches[0].delta.x * xSpeed * 0.02f;
    if (touches.count() == 2) yaw += input.axis(Axis::MouseX) * xSpeed * 0.14f;

    const auto turnedInCar = [this] { return deltaAngle(0, eulerAngles(object().localRotation()).y); };
    const float before = turnedInCar();
    object().setRotation(euler(0, yaw, 0));
    const float after = turnedInCar();
    // The turn is made in world space but limited relative to the parent, so the excess is
    // measured locally and taken back. With yaw 200 and a local angle of 95, the result is 200 -
    // 95 + 79.99 = 184.99.
    object().setRotation(euler(0, yaw - after + std::clamp(after, -kFurthestTurn, kFurthestTurn), 0));
    panOverlay(overlayOrigin_.x - before * DownCameraX);
}

void CameraMoveTouch::lookAhead() {
    if (imt2->wipersw2 != 1) DownCamera->nearClip = kRestingClip;
    object().setRotation(MainCar->rotation());
    panOverlay(overlayOrigin_.x);
    // Clearing the request makes this run once for each release instead of every frame.
    DownCameraV = 0;
}

void CameraMoveTouch::panOverlay(float x) {
    if (interiorRect) interiorRect->setAnchoredPosition({x, overlayOrigin_.y});
}

void DragCamera2::EnableDrag(bool state) {
    cm->canDrag = state;
    // Pressing also cancels a return that is still pending, and releasing asks for one.
    cm->DownCameraV = !state;
}

/// Folded into -360..360, then clamped.
float ClampAngle(float angle, float least, float most) {
    // Folds by one turn at most: 400 becomes 40 before the clamp.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, least, most);
}

Routine CameraMove::settle() {
    SaveData = storedCar(game().store());
    if (SaveData == Car::Bus) {
        distance = 10;
        object().setLocalPosition({0, 2.3f, -9.58f});
    }
    const Vec3 angles = eulerAngles(object().rotation());
    x = angles.y;
    y = angles.x;
    co_yield Wait{0.3f};
    // Until this point the yaw is the one the object had in the scene; any drag made during the
    // wait is overwritten as well.
    if (!isGarage) x = newXValue;
}

void CameraMove::onFrame() {
    if (!canDrag || !target) return;
    const Input& input = game().input();
    const List<Touch>& touches = input.touches();
    if (touches.count() == 1 && touches[0].phase == TouchPhase::Moved) {
        x += touches[0].delta.x * xSpeed * 0.02f;
        y -= touches[0].delta.y * ySpeed * 0.02f;
    }
    if (touches.count() > 1) pinch();
    if (touches.count() == 2) {
        x += input.axis(Axis::MouseX) * xSpeed * 0.02f;
        y -= input.axis(Axis::MouseY) * ySpeed * 0.02f;
    }
    y = ClampAngle(y, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
    const Quat rotation = euler(y, x, 0);
    const Vec3 goal = rotation * Vec3(0, 0, -distance) + target->position() + kUp * yOffset;
    // An integer clamped to 0..1 is either 0 or 1, so the default 5 reaches the goal within the
    // frame and 0 leaves the camera where it is.
    object().setPosition(mix(object().position(), goal, std::clamp(static_cast<float>(cameraSpeed), 0.0f, 1.0f)));
    object().setRotation(rotation);
}

/// Spreading the fingers takes the camera further off, pinching brings it in.
void CameraMove::pinch() {
    const List<Touch>& touches = game().input().touches();
    if (touches[0].phase != TouchPhase::Moved && touches[1].phase != TouchPhase::Moved) return;
    curDist = glm::distance(touches[0].position, touches[1].position);
    const float moved = glm::distance(touches[0].delta, touches[1].delta);
    // The size comes from how differently the two fingers moved, the sign from whether their gap
    // grew. Deltas of (6, 0) and (-4, 0) give 10, so with pinchSpeed 1 the distance changes by 1.
    distance += moved * pinchSpeed / (curDist > lastDist ? 10.0f : -10.0f);
    lastDist = curDist;
}

Routine DragCamera::findCamera() {
    co_yield kNextFrame;
    // A camera assigned beforehand, or during the frame's wait, takes precedence over the search.
    if (cm) co_return;
    if (const Ref<Object> holder = scene().find("Camera_Touch")) cm = holder->tryGet<CameraMove>();
    if (!cm) setEnabled(false);
}

Routine DragCamera2::findCamera() {
    co_yield kNextFrame;
    if (cm) co_return;
    if (const Ref<Object> holder = scene().find("Camera_Touch")) cm = holder->tryGet<CameraMoveTouch>();
    if (!cm) setEnabled(false);
}

}  // namespace kb
