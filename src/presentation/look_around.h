#pragma once

#include "engine/render/camera.h"
#include "engine/scene/routines.h"
#include "engine/ui/ui_rect.h"

namespace kb {

class GearSwich;

/// Turns the interior camera, on whose object it sits, up to 80 degrees each way while a finger drags.
class CameraMoveTouch : public Component {
public:
    Ref<GearSwich> imt2;
    Ref<Object> MainCar;
    Ref<Object> target;        ///< Without one the view does not turn.
    Ref<UiRect> interiorRect;  ///< An overlay that pans with the view. May be unset.
    float xSpeed = 175;        ///< Fifty times the degrees that a pixel of drag turns.
    float DownCameraX = 0;     ///< Units that the overlay pans for each degree.
    int DownCameraV = 0;       ///< 1 asks for the view to go back to straight ahead.
    bool canDrag = false;

private:
    void onStart() override;
    void onFrame() override;
    void turn();
    void lookAhead();
    void panOverlay(float x);

    Ref<Camera> DownCamera;
    Vec2 overlayOrigin_{0, 0};
    int SaveData = 0;  ///< The car index.
};

/// The switch that a control calls as a finger comes down on it and lifts.
class DragCamera2 : public Component {
public:
    Ref<CameraMoveTouch> cm;  ///< If unset, the one on "Camera_Touch".

    void EnableDrag(bool state);

private:
    void onStart() override { startRoutine(findCamera()); }
    Routine findCamera();
};

/// Orbits a target while a finger drags, and zooms as two fingers spread or pinch.
class CameraMove : public Component {
public:
    Ref<Object> target;
    float distance = 1.5f;
    int cameraSpeed =
        5;  ///< How far towards its goal the camera goes in a frame, times the frame time; at 5, all of it.
    float xSpeed = 175;
    float ySpeed = 75;
    float pinchSpeed = 1;
    int yMinLimit = 10, yMaxLimit = 80;  ///< Degrees of pitch.
    float x = 0, y = 0;                  ///< Yaw and pitch.
    bool canDrag = false;
    bool isGarage = false;
    float newXValue = -15;  ///< The yaw it takes a moment after it starts, unless in the garage.
    float yOffset = 0;      ///< Of the centre above the target.

private:
    void onStart() override { startRoutine(settle()); }
    void onFrame() override;
    Routine settle();
    void pinch();

    float lastDist = 0, curDist = 0;
    int SaveData = 0;  ///< The car index.
};

/// The switch for the orbit.
class DragCamera : public Component {
public:
    Ref<CameraMove> cm;  ///< If unset, the one on "Camera_Touch".

    void EnableDrag(bool state) { cm->canDrag = state; }

private:
    void onStart() override { startRoutine(findCamera()); }
    Routine findCamera();
};

}  // namespace kb
