/*
 * Keeps the last frame's curve value and plays a step when the new one has the opposite sign: 0.2
 * and then -0.1 multiply to -0.02.
 */
#include "onfoot/foot_step_controller.h"

#include "engine/animation/animator.h"
#include "engine/game.h"

namespace kb {

void FootStepController::onCreate() {
    legs = object().get<AudioSource>();
}

void FootStepController::onFrame() {
    if (animator) currentFootstepCurve = animator->getFloat("FootstepCurve");
    if (currentFootstepCurve * previousFootstepCurve < 0) {
        legs->playOneShot(dirtSounds[game().random().index(dirtSounds.count())]);
    }
    previousFootstepCurve = currentFootstepCurve;
}

}  // namespace kb
