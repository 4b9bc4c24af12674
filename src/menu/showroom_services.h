#pragma once

// The showroom's two single services: a short lock of its buttons, and the player of its effects' sounds. Each is
// found through the one created last.

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"

namespace kb {

/// Keeps fingers off the buttons for a while after one of them has set off a change, so that the next press cannot
/// catch it half done.
class MouseLock : public Component {
public:
    static inline Ref<MouseLock> Instance;
    Ref<Canvas> raycaster;  ///< Its buttons are locked.

    /// For four seconds from now, whatever `duration` says, so that the changes a button sets off are over.
    void Lock(float duration);
    void SetActive() { raycaster->takesFingers = true; }
    void SetDeactive() { raycaster->takesFingers = false; }

private:
    static constexpr float kLockTime = 4;  // seconds

    void onCreate() override { Instance = *this; }
};

/// Plays the showroom effects' sounds on one source, each cutting off the one before.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> Instance;
    Ref<AudioSource> audioSource;
    SharedClip lightOpen, lightClose, explode, colorWheel, carColorChange;

    void Play() { audioSource->play(); }
    void PlayLightOpen() { play(lightOpen); }
    void PlayLightClose() { play(lightClose); }
    void PlayExplode() { play(explode); }
    void PlayColorWheelShow() { play(colorWheel); }
    void PlayCarColorChange() { play(carColorChange); }

private:
    void onCreate() override { Instance = *this; }
    void play(const SharedClip& clip);
};

}  // namespace kb
