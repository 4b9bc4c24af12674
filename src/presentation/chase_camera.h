#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"

namespace kb {

class CarControleScriptAndroid;

/// Trails the car, leans into its slides and widens its view with speed.
class Kelt_Camera : public Component {
public:
    Ref<CarControleScriptAndroid> playerCarImt;
    Ref<Object> playerCar;
    Ref<RigidBody> playerRigid;
    Ref<Object> FLTire;  ///< The camera aims as far ahead of the car's origin as this is from it.

    float TPSDistance = 6;  ///< Metres behind the car's origin; set at the start for the vehicle, as is the height.
    float TPSHeight = 2;
    float TPSOffsetX = 0;  ///< Metres by which it moves after aiming.
    float TPSOffsetY = 0.5f;
    float TPSOffsetZ = 0;
    float TPSPitchAngle = 7;  ///< Degrees by which it then looks further down.
    float TPSYawAngle = 0;    ///< Degrees of roll, beside the lean.
    float TPSTiltMaximum = 15;
    float TPSTiltMultiplier = 2;
    float TPSMinimumFOV = 50;  ///< At a standstill.
    float TPSMaximumFOV = 70;  ///< From a speed of 150.

private:
    void onCreate() override { thisCam = object().getBelow<Camera>(); }
    void onEnable() override { catchUp(); }
    void onStart() override;
    void onFrame() override;
    void onStep() override { TPS(); }
    void catchUp();
    void TPS();
    void turnAfterCar();

    Ref<Camera> thisCam;
    float playerSpeed = 0;        ///< Smoothed.
    Vec3 playerVelocity = kZero;  ///< In the car's space.
    float targetFieldOfView = 60;
    Quat currentRotation = kNoRotation;
};

}  // namespace kb
