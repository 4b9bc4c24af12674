#pragma once

#include "engine/animation/animator.h"

namespace kb {

class Character;

/// On the character's model: sets each foot on the ground beneath it, as much as the clip's curve for that foot says
/// it bears weight, turned to the slope.
class IKController : public Component, public LimbPlacer {
public:
    Ref<Character> character;
    Ref<Animator> animator;
    Ref<Object> lookAtTarget;
    float lookAtWeight = 0;
    float lookAtWeightGoal = 1;  ///< 0 while an interaction or the use of an item runs.
    Vec3 footPosL = kZero, footPosR = kZero;
    float leftFootWeight = 0, rightFootWeight = 0;

private:
    void onCreate() override;
    void onStart() override;
    void onLimbPlacement(Animator& animator) override;
    void placeFoot(Animator& animator, Limb foot, float weight, Vec3& place);
};

}  // namespace kb
