#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"

namespace kb {

inline constexpr std::string_view kRiderYard = "RiderYard";
inline constexpr float kRiderYardWall = 25;  ///< How far ahead of the bike in the rider yard a wall stands.

/// The rider yard's stand-in for the bike: Up and Down step the speed through -5, 0, 10, 40 and 80, Left and Right the
/// steering by halves, J toggles "grounded", 1 to 8 choose the camera, and X throws the rider off, who lies for the
/// rest time and is then seated again. It holds the hands and feet to the bike's holds as a rider's would be.
class RiderYardControl : public Component, public LimbPlacer {
public:
    static constexpr float kThrowSpeed = 60 / 3.6f;  // m/s
    static constexpr float kRestTime = 5;            // s

    Ref<Object> bike, fork, camera;
    Ref<Object> rightHand, leftHand, rightFoot, leftFoot;
    Ref<Animator> animator;
    float speed = 0;
    float right = 0;
    bool grounded = true;
    int speedIndex = 1;
    float restTimer = 0;  ///< Counts down while the rider lies thrown.

    void throwOff();

private:
    void onStart() override;
    void onFrame() override;
    void onLimbPlacement(Animator& limbs) override;
    void seat();
    void setView(int view);

    Pose seatPose;
    Quat forkPose = kNoRotation;
    int view_ = 0;
};

SceneBuild buildRiderYard(Scene& scene);

}  // namespace kb
