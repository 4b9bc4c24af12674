#pragma once

// The showroom's single services: a short lock of its buttons, the player of its effects' sounds and the active size of
// its canvas, each found through the one created last; and the cubes that its paint reflects.

#include "engine/audio/audio_source.h"
#include "engine/render/cube_texture.h"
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

/// The size in canvas units of the screen that the showroom's canvas fills: its reference height, and as much width
/// as the screen's shape gives that height.
class ScreenResize : public Component {
public:
    static inline Ref<ScreenResize> Instance;  ///< The last created.

    Ref<Canvas> canvasScaler;

    int activeWidth() const { return m_ActiveWidth; }
    int activeHeight() const { return m_ActiveHeight; }

private:
    void onCreate() override { Instance = *this; }
    void onStart() override;
    /// Follows a resize of the screen.
    void onFrame() override;
    void measure();

    int m_ActiveHeight = 0;
    int m_ActiveWidth = 0;
    float m_AspectRatio = 0;
    glm::ivec2 measured_{0, 0};
};

/// Lets the scene's glossy surfaces reflect two cube textures, a sharp one and a blurred one, in place of the sky.
class SetGlobalShaderValue : public Component {
public:
    CubeTexturePtr cubeMap;  ///< Either may be left unset.
    CubeTexturePtr cubeMapBlur;

    void SetMaterial();

private:
    void onStart() override { SetMaterial(); }
};

}  // namespace kb
