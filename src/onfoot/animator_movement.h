#pragma once

#include "engine/animation/animator.h"

namespace kb {

class Character;
class RigidBody;

/// On the character's model: turns the body towards its heading, leaning into turns, and walks it by the clips'
/// travel: twice that while running.
class AnimatorMovement : public Component, public MotionTaker {
public:
    Ref<Character> character;
    Ref<RigidBody> physicsRigidbody;
    Ref<Object> physicsTransform;
    Ref<Animator> animator;
    float rotateSmoothness = 1;
    int RunChk = 0;  ///< 1 while running; the stick sets it.

    /// Once a frame, from the character.
    void SetPositionRotation();

private:
    static constexpr float kMaxTurn = 30;          // degrees of turn that count towards the lean
    static constexpr float kFullLean = 5.204679f;  // the stick's value at which the lean is half the turn

    void onCreate() override;
    void onAnimatorMove(Animator& animator) override;
};

}  // namespace kb
