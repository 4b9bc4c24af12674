#pragma once

#include "engine/audio/audio_source.h"

namespace kb {

class Animator;

/// A step is heard each time the clip's footstep curve changes sign: one of the sounds, picked at random.
class FootStepController : public Component {
public:
    List<SharedClip> dirtSounds;
    Ref<AudioSource> legs;
    Ref<Animator> animator;
    float currentFootstepCurve = 0, previousFootstepCurve = 0;

private:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace kb
