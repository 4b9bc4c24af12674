/*
 * Turns the rig by a dragging finger and then moves the camera along its axis, once a frame.
 * Dragging and zooming change only target values, and the rig and camera ease towards them. The
 * yaw that results is compared with the angle windows, and only a crossing is announced. With two
 * or more touches down the turning stops, and with exactly two the pinch is read.
 */
#include "menu/orbit_camera.h"

#include "common/event_center.h"
#include "engine/game.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace kb {

void CameraOrbit::onStart() {
    originalRotate = cameraRootTf->localRotation();
    cameraDistance = targetCameraDistance = cameraTf->localPosition().z;
    cureentCameraParameter = freeOrbitParameter;
    // Every window starts as not entered, so a rig that starts inside one announces it on the
    // first frame. `yMaxAngles` needs at least as many entries as `yMinAngles`.
    isAlreadyFire.assign(yMinAngles.size(), false);
}

const Touch* CameraOrbit::dragger() {
    const Input& input = game().input();
    if (const Touch* held = input.touch(draggerId_)) return held;
    draggerId_ = -1;
    UiSystem& ui = scene().system<UiSystem>();
    for (const Touch& touch : input.touches()) {
        // Only a touch that begins in this frame can be picked, so a finger that slides off a
        // control never starts to turn the rig.
        if (touch.phase != TouchPhase::Began || touch.fromKey() || ui.covers(touch.position)) continue;
        draggerId_ = touch.id;
        return &touch;
    }
    return nullptr;
}

void CameraOrbit::Oribit() {
    const CameraParameter& p = cureentCameraParameter;
    // A second finger pinches: while it is down, the first one's movement does not turn the rig.
    const bool pinching = game().input().touches().count() >= 2;
    if (const Touch* finger = dragger()) {
        // Makes the movement below zero, so the rig does not jump when a finger lands or when a
        // pinch ends.
        if (finger->phase == TouchPhase::Began || pinching) lastMousePos = finger->position;
        targetEulerAngle.x -= (finger->position.y - lastMousePos.y) * p.mouseMoveRotio;
        // At 0.25 degrees per pixel, a drag of 40 pixels turns the target by 10 degrees.
        targetEulerAngle.y += (finger->position.x - lastMousePos.x) * p.mouseMoveRotio;
        if (p.limitXAngle) targetEulerAngle.x = std::clamp(targetEulerAngle.x, p.minXAngle, p.maxXAngle);
        if (p.limitYAngle) targetEulerAngle.y = std::clamp(targetEulerAngle.y, p.minYAngle, p.maxYAngle);
        lastMousePos = finger->position;
    }
    if (!pinching) {
        // With a sensitivity of 5 the share is 0.02 * 5 = 0.1, so 50 degrees still to go shrink to
        // 45, then to 40.5.
        eulerAngle = lerp(eulerAngle, targetEulerAngle, kStepTime * p.orbitSensitive);
        cameraRootTf->setLocalRotation(originalRotate * euler(eulerAngle));
    }
    // The yaw is read back from the pivot, so it includes the rotation it had at the start, which
    // `eulerAngle` does not.
    FireEvent(eulerAngles(cameraRootTf->localRotation()).y);
}

void CameraOrbit::FireEvent(float yAngle) {
    for (std::size_t k = 0; k < isAlreadyFire.size(); ++k) {
        // A window cannot run across 0: no yaw is both above 350 and below 10.
        const bool inside = yMinAngles[k] < yAngle && yAngle < yMaxAngles[k];
        if (inside == isAlreadyFire[k]) continue;
        isAlreadyFire[k] = inside;
        CameraEvent::RaiseCameraReachAngle(static_cast<int>(k), inside);
    }
}

void CameraOrbit::Zoom() {
    const Input& input = game().input();
    const List<Touch>& touches = input.touches();
    if (touches.count() == 2) {
        const float apart = distance(touches[0].position, touches[1].position);
        if (touches[1].phase == TouchPhase::Began) lastTouchDistance = apart;
        if (touches[0].phase == TouchPhase::Moved || touches[1].phase == TouchPhase::Moved) {
            // The camera sits on the negative z axis while distances are positive, hence the sign
            // change here and where the position is set.
            cameraDistance = -cameraTf->localPosition().z;
            targetCameraDistance =
                std::clamp(cameraDistance - (apart - lastTouchDistance) * mouseScroollRatio, minDistance, maxDistance);
        }
    } else if (const float scroll = input.axis(Axis::MouseScrollWheel); scroll != 0) {
        cameraDistance = -cameraTf->localPosition().z;
        // The step grows with the distance: at 50, a scroll of 0.1 with a ratio of 2 asks for 10
        // nearer, so 40.
        targetCameraDistance =
            std::clamp(cameraDistance - scroll * cameraDistance * mouseScroollRatio, minDistance, maxDistance);
    }
    // Easing ends within 0.1 of the target, and the camera rests there.
    if (std::abs(targetCameraDistance - cameraDistance) > 0.1f) {
        cameraDistance = lerp(cameraDistance, targetCameraDistance, kStepTime * zoomSensitive);
        cameraTf->setLocalPosition({0, 0, -cameraDistance});
    }
}

}  // namespace kb
