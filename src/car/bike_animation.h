#pragma once

#include "car/bike_control.h"
#include "engine/animation/animator.h"
#include "engine/animation/limb_solver.h"

namespace kb {

struct IKPointsClass {
    Ref<Object> rightHand, leftHand, rightFoot, leftFoot;
};

/// The rider of the motorbike: works the figure's animation from the bike, holds hands and feet to the bike, and,
/// when the bike runs into something fast, throws the rider off to tumble and lie, then sits them on again.
class BikeAnimation : public Component, public LimbPlacer {
public:
    Ref<Animator> animator;
    bool ikActive = false;
    float RestTime = 5;  ///< Seconds lying on the ground before riding on.
    IKPointsClass IKPoints;
    Ref<Object> myBike;
    Ref<Object> player;      ///< The rider, the child of the bike's leaning body while riding.
    Ref<Object> eventPoint;  ///< Where the ray that feels for a crash starts, looking forwards.
    Ref<AudioSource> crashSound;

    // State
    Vec3 myPosition = kZero;
    Quat myRotation = kNoRotation;
    float timer = 0;
    float steer = 0;
    float speed = 0;
    float groundedTime = 0;
    bool grounded = true;

    /// Everything under the rider goes limp and solid, or back to being posed and passed through.
    void DisableRagdoll(bool active);

private:
    static constexpr float kReach = 1;        ///< Metres the ray feels ahead.
    static constexpr float kThrowSpeed = 50;  ///< The bike's speed above which an impact throws the rider.
    static constexpr float kPinnedFoot = 30;  ///< Below this the left foot goes down as the animation has it.
    static constexpr float kLift = 10000;     ///< N, with which the bike is stood up again.

    void onCreate() override;
    void onFrame() override;
    void onLimbPlacement(Animator& animator) override;
    /// Whether a hit of the ray counts as running into something.
    bool throws(const Collider& hit) const;
    void throwOff();
    void sitOn();

    Ref<RigidBody> bikeRigidbody;
    Ref<BikeControl> BikeScript;
    bool seated_ = false;
};

}  // namespace kb
