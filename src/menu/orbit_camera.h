#pragma once

#include <vector>

#include "engine/input/touch.h"
#include "engine/scene/object.h"

namespace kb {

/// How the orbit camera may turn, and how it follows the finger.
struct CameraParameter {
    bool limitXAngle = false;
    float minXAngle = 0, maxXAngle = 0;  // degrees
    bool limitYAngle = false;
    float minYAngle = 0, maxYAngle = 0;  // degrees
    float orbitSensitive = 5;            ///< How fast the rig catches up with the finger; a share of 50 Hz steps.
    float mouseMoveRotio = 0.25f;        ///< Degrees of turn per pixel that the finger moves.

    CameraParameter() = default;
    CameraParameter(bool limitX, float minX, float maxX, bool limitY, float minY, float maxY, float sensitive,
                    float ratio)
        : limitXAngle(limitX),
          minXAngle(minX),
          maxXAngle(maxX),
          limitYAngle(limitY),
          minYAngle(minY),
          maxYAngle(maxY),
          orbitSensitive(sensitive),
          mouseMoveRotio(ratio) {}
};

/// Turns the showroom's camera rig round the vehicle as a finger or the mouse drags on the view, and announces on the
/// camera hub each time the rig's yaw enters or leaves one of its angle windows. A drag that starts on a control is the
/// control's. Two fingers hold the rig still, and pinch the camera nearer or farther, as the mouse's wheel does.
class CameraOrbit : public Component {
public:
    Vec3 targetEulerAngle = kZero;  ///< Degrees, on top of the rig's rotation at start: where the drag wants it.
    Vec3 eulerAngle = kZero;        ///< Where it is.
    CameraParameter freeOrbitParameter;
    Ref<Object> cameraRootTf;                   ///< The pivot that turns.
    Ref<Object> cameraTf;                       ///< The camera, on the pivot's local z axis.
    float minDistance = 30, maxDistance = 100;  // along the camera's axis
    float mouseScroollRatio = 2;
    float zoomSensitive = 5;
    /// The windows of the pivot's yaw: window k is the open interval (yMinAngles[k], yMaxAngles[k]), in 0..360.
    std::vector<float> yMinAngles, yMaxAngles;

    /// Announces each window that `yAngle` has entered or left since the last call.
    void FireEvent(float yAngle);
    /// Pinches or scrolls the camera nearer or farther.
    void Zoom();

    const CameraParameter& parameter() const { return cureentCameraParameter; }

private:
    static constexpr float kStepTime = 0.02f;  // the physics step, by which the easing is measured

    void onStart() override;
    void onFrame() override {
        Oribit();
        Zoom();
    }
    void Oribit();
    /// The finger that turns the rig, if one is on the view.
    const Touch* dragger();

    Vec2 lastMousePos{0, 0};
    CameraParameter cureentCameraParameter;
    float cameraDistance = 0, targetCameraDistance = 0, lastTouchDistance = 0;
    Quat originalRotate = kNoRotation;
    std::vector<bool> isAlreadyFire;
    int draggerId_ = -1;
};

}  // namespace kb
