#pragma once

#include <string>

#include "engine/scene/object.h"

namespace kb {

class BodyPartAlive;
class Camera;

/// Where the on-foot camera orbits: the character, the car while the character gets in or out, or the body after a
/// death. Offsets are in the orbit's axes, in metres.
class CameraOrbitCenterInfo : public Component {
public:
    Vec3 closeOffset{0.5f, 0, 0};        ///< The pivot beside the centre that the camera looks past.
    Vec3 zoomOffset{0.5f, 0.3f, -2.4f};  ///< Of the camera, while zoomed.
    Vec3 normalOffset{0, 0, -2.4f};      ///< Otherwise.
};

/// The third-person camera on foot. It circles an orbit centre on the current marker, turned by a named stick or by a
/// finger dragged anywhere that no stick holds, and pulls in or out smoothly to the distance its offsets ask for. It
/// works after everything else in the frame, once the character has moved.
class CameraController : public Component {
public:
    Ref<Object> orbitCenter;
    Ref<CameraOrbitCenterInfo> currentOrbitCenter;
    Ref<Object> cameraTarget;  ///< The character's aim point, which it puts straight ahead of the view.
    Vec3 camOffset{0, 0, -2.4f};
    Vec3 closeOffset{0.5f, 0, 0}, zoomOffset{0.5f, 0.3f, -2.4f}, normalOffset{0, 0, -2.4f};
    Vec3 NEWcloseOffset{0.5f, 0, 0}, NEWzoomOffset{0.5f, 0.3f, -2.4f}, NEWnormalOffset{0, 0, -2.4f};
    float horizontalAimingSpeed = 270, verticalAimingSpeed = 270;  ///< Degrees a second at full input.
    float maxVerticalAngle = 89, minVerticalAngle = -89;
    float mouseSensitivity = 1;
    float sensitiveness = 1;  ///< The turn scale of the frame.
    float normalFieldOfView = 60, zoomFieldOfView = 20;
    float zoomSmooth = 8;          ///< Per second.
    float angleH = 0, angleV = 0;  ///< Yaw and pitch of the orbit, degrees; a positive pitch looks up.
    Ref<Object> cam;
    float maxCamDist = 1;  ///< The camera's distance from the pivot, metres.
    Ref<Camera> cameraComponent;
    std::string XAxis = "Analog X", YAxis = "Analog Y";  ///< Of the sticks that turn it.
    /// A finger dragged this many pixels in a frame, on a screen 720 high, turns it at full speed.
    float dragPixels = 10;
    bool isControllable = true;
    bool isZoom = false;

    void ChangeOrbitCenter(CameraOrbitCenterInfo& center);
    /// Whether a finger that no stick holds moved in this frame.
    bool NonAnalogScreenMove() const;
    void AddTilt(float horizontalTilt, float verticalTilt) {
        angleH += horizontalTilt;
        angleV += verticalTilt;
    }

private:
    void onStart() override;
    void onAfterFrame() override;
    Routine LerpOrbitCenter(float time);
    void turn(float seconds);
    /// The screen drag of this frame on each axis, −1..1.
    Vec2 dragAxes() const;
};

}  // namespace kb
