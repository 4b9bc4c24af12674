#pragma once
// Trains run on straight tracks by setting their place each frame; the first of a pair works a level crossing.

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"

namespace kb {

/// Two trains over a level crossing, which closes while the first is near it. Each waits at its start for the other.
class TrainMove : public Component {
public:
    Ref<Object> Train, Train2;
    Ref<Object> TrainOriginPosition, TrainOriginPosition2;
    float Velocity = 20, Velocity2 = 20;      ///< Metres a second.
    Ref<Object> TrainUpLight, TrainUpLight2;  ///< The warning lamps on each side of the crossing,
    Ref<Object> TrainLightLeft, TrainLightRight, TrainLightLeft2, TrainLightRight2;  ///< which flash left and right.
    Ref<Animator> anim, anim2;  ///< The barriers: "RailGateDown", "RailGateUp".

    int turn = 0;  ///< 1 while the crossing is closed.
    int moveon1 = 0, moveon2 = 0;

private:
    // Of the first train's x, along the line: the crossing closes over this stretch and opens beyond it.
    static constexpr float kClosesFrom = -150, kClosesTo = -870, kOpensBeyond = -880;
    static constexpr float kTrainEnd = -2198, kTrain2End = 833.64f;
    static constexpr float kFlash = 1.16f;  // seconds: a whole left and right

    void onFrame() override;
    void allowlightL1() { flash(true); }
    void allowlightL2() { flash(false); }
    void flash(bool left);
};

/// A barrier's arm that stops what drives at it while it is down. It comes down through whatever stands under it, and
/// turns solid only once that has gone, so that it neither lands on a car nor throws one.
class BarrierArm : public Component {
public:
    Ref<Animator> gate;  ///< Lowers the arm with its state "RailGateDown".
    Ref<Collider> bar;   ///< A solid box where the lowered arm lies, switched on while it is down and clear.
    float reach = 8;     ///< Metres from the pivot along its x to the arm's tip.

private:
    static constexpr float kDrops[] = {0, 0.5f};  // metres below the pivot of the rays cast along the arm

    void onStep() override;
    /// Nothing solid but scenery lies along the lowered arm.
    bool clear() const;
};

/// Two airport trains that shuttle without a crossing, in opposite directions.
class TrainMove_Airport : public Component {
public:
    Ref<Object> Train, Train2;
    Ref<Object> TrainOriginPosition, TrainOriginPosition2;
    float Velocity = 20;

private:
    static constexpr float kTrain2End = 2000, kTrainEnd = 0;  // of their local x

    void onFrame() override;
};

/// On a train's front: throws whatever car it hits into the air.
class TrainAccident : public Component {
public:
    Ref<RigidBody> MainCar;

private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace kb
