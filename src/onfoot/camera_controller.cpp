/*
 * Places the third-person camera once the frame's other work is done. turn() gathers stick and
 * finger input into two angles, from which onAfterFrame() derives the camera's place, the aim
 * point and the lens. ChangeOrbitCenter() moves the centre to another marker and starts a routine
 * that blends the offsets towards the NEW ones. Nothing is placed until onStart() has created
 * orbitCenter.
 */
#include "onfoot/camera_controller.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/game.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "onfoot/virtual_input.h"

namespace kb {

void CameraController::onStart() {
    // This must come before ChangeOrbitCenter(), which attaches the object to the marker.
    orbitCenter = scene().add("Orbit Center");
    ChangeOrbitCenter(*currentOrbitCenter);
    object().setRotation(orbitCenter->rotation());
    cam = object();
    maxCamDist = 3;
    cameraComponent = object().get<Camera>();
}

void CameraController::ChangeOrbitCenter(CameraOrbitCenterInfo& center) {
    orbitCenter->setParent(&center.object());
    orbitCenter->setLocalPosition(kZero);
    NEWcloseOffset = center.closeOffset;
    NEWzoomOffset = center.zoomOffset;
    NEWnormalOffset = center.normalOffset;
    startRoutine(LerpOrbitCenter(1.5f), "LerpOrbitCenter");
}

Routine CameraController::LerpOrbitCenter(float time) {
    const float rate = 1 / time;
    // The routine lasts about `time` seconds. The growing share applies to what is left, so the
    // blend eases, and the NEW offsets are read on every pass, so a later change of marker
    // redirects it.
    for (float i = 0; i < 1;) {
        i += frameTime() * rate;
        orbitCenter->setLocalPosition(lerp(orbitCenter->localPosition(), kZero, i));
        closeOffset = lerp(closeOffset, NEWcloseOffset, i);
        zoomOffset = lerp(zoomOffset, NEWzoomOffset, i);
        normalOffset = lerp(normalOffset, NEWnormalOffset, i);
        co_yield kNextFrame;
    }
}

void CameraController::onAfterFrame() {
    const float seconds = frameTime();
    if (seconds <= 0 || !orbitCenter) return;
    if (isControllable) turn(seconds);
    Object& view = *cam;
    // Measured before the camera moves, so the aim point can keep its distance further down.
    const float d0 = distance(cameraTarget->position(), view.position());

    const Quat orbit = euler(-angleV, angleH, 0);
    const Quat yaw = euler(0, angleH, 0);
    // Where the character is drawn, between physics steps.
    const Vec3 centre = orbitCenter->drawnPosition();
    const Vec3 wanted = centre + orbit * camOffset;
    // Only the yaw turns the pivot, so looking up or down does not swing it over or under the
    // centre.
    const Vec3 pivot = centre + yaw * closeOffset;
    const float d = distance(wanted, pivot);
    // The distance eases while the direction applies at once. A frame of 0.02 seconds closes a
    // tenth of the gap.
    maxCamDist = lerp(maxCamDist, d, seconds * 5);
    // When both points coincide there is no direction to normalise, so the camera goes straight
    // behind.
    const Vec3 away = d > 0 ? (wanted - pivot) / d : orbit * -kForward;
    view.setPosition(pivot + away * maxCamDist).setRotation(orbit);
    // The aim point stays at least 5 metres ahead; one that was 8 metres away stays at 8.
    cameraTarget->setPosition(view.position() + view.forward() * std::max(5.0f, d0));

    Camera& lens = *cameraComponent;
    // A narrower view turns more slowly: at a field of 20 the scale is a third of that at 60.
    // turn() has already run, so it uses this value in the next frame.
    sensitiveness = lens.fieldOfView / 60 * mouseSensitivity;
    const float blend = seconds * zoomSmooth;
    lens.fieldOfView = lerp(lens.fieldOfView, isZoom ? zoomFieldOfView : normalFieldOfView, blend);
    camOffset = lerp(camOffset, isZoom ? zoomOffset : normalOffset, blend);
}

void CameraController::turn(float seconds) {
    const VirtualInput& sticks = VirtualInput::of(scene());
    const float across = horizontalAimingSpeed * sensitiveness * seconds;
    const float up = verticalAimingSpeed * sensitiveness * seconds;
    // At full stick and a scale of 1, a frame of 0.02 seconds turns 270 * 0.02 = 5.4 degrees.
    angleH += std::clamp(sticks.GetAxis(XAxis), -1.0f, 1.0f) * across;
    angleV += std::clamp(sticks.GetAxis(YAxis), -1.0f, 1.0f) * up;
    if (NonAnalogScreenMove()) {
        const Vec2 drag = dragAxes();
        angleH += drag.x * across;
        angleV += drag.y * up;
    }
    // AddTilt() does not limit the pitch itself; this brings it back into range while the camera
    // is controllable.
    angleV = std::clamp(angleV, minVerticalAngle, maxVerticalAngle);
}

bool CameraController::NonAnalogScreenMove() const {
    const std::vector<std::string> held = VirtualInput::of(scene()).GetActiveAnalogs();
    for (const Touch& touch : game().input().touches()) {
        // Sticks report the fingers they hold as text, so the touch's id is formatted before the
        // comparison.
        if (touch.phase == TouchPhase::Moved && std::ranges::find(held, fmt::format("{}", touch.id)) == held.end()) {
            return true;
        }
    }
    return false;
}

Vec2 CameraController::dragAxes() const {
    const std::vector<std::string> held = VirtualInput::of(scene()).GetActiveAnalogs();
    // Scaling by screen height makes a drag feel alike on all screens: full speed takes 10 pixels
    // at a height of 720 and 20 at 1440.
    const float perPixel = 720.0f / static_cast<float>(std::max(1, game().screenSize().y)) / dragPixels;
    for (const Touch& touch : game().input().touches()) {
        if (touch.phase != TouchPhase::Moved || std::ranges::find(held, fmt::format("{}", touch.id)) != held.end()) {
            continue;
        }
        // Only the first moving finger that no stick holds counts; further ones are ignored.
        return glm::clamp(touch.delta * perPixel, -1.0f, 1.0f);
    }
    return {0, 0};
}

}  // namespace kb
