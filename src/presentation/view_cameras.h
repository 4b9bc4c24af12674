#pragma once

// The outside views that the view button reaches after the chase view, and the mirrors.

#include "engine/render/camera.h"

namespace kb {

/// Watches from the roadside. When the car is far off it jumps beside it again, taking the four sides in turn.
class CarCameraLookat : public Component {
public:
    Ref<Object> car;
    int numchg = 1;             ///< The side for the next jump, 1..4.
    float rotationDamping = 2;  ///< How fast the sides come round to the world's axes.

private:
    void onEnable() override;
    void onStep() override;
    void LookatChange();

    float distance = 4;  ///< Metres from the car after a jump.
    float height = 1.4f;
};

/// Looks straight down on the car.
class TopCamera : public Component {
public:
    Ref<Object> car;
    float heightS = 15;  ///< Metres above it.

private:
    void onEnable() override;
    void onStep() override;

    int SceneCheckv = 0;  ///< The play mode.
};

/// Circles a target as the pointer moves with its button up; the mouse wheel zooms.
class cameraRotateAroundTarget : public Component {
public:
    Ref<Object> target;   ///< If unset, an object named "Camera Target".
    float distance = 10;  ///< m
    float yOffset = 0;    ///< Metres above the target.
    float xSpeed = 250;
    float ySpeed = 120;
    int yMinLimit = -20;  ///< Degrees of pitch.
    int yMaxLimit = 80;
    int zoomRate = 25;

    static float ClampAngle(float angle, float min, float max);

private:
    void onStart() override;
    void onFrame() override;

    float x = 0;  ///< Yaw.
    float y = 0;  ///< Pitch.
};

/// Turns its object freely with the pointer.
class RoatateCamera : public Component {
public:
    float senstivity = 5;

private:
    void onFrame() override;
};

/// One camera that draws three mirrors, one each frame.
class MirrorCamera : public Component {
public:
    Ref<Camera> Camev;
    TexturePtr Texturev1, Texturev2, Texturev3;
    Ref<Object> Position1, Position2, Position3;  ///< Their parents must be turned as the camera's is.

private:
    void onFrame() override;
};

}  // namespace kb
