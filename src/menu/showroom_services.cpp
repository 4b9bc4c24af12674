/*
 * Carries out the showroom's shared services on the engine's canvas, audio source and shader
 * globals. The button lock ends by a timed call, and the canvas size is measured at the start and
 * again whenever the screen size differs from the last one measured.
 */
#include "menu/showroom_services.h"

#include "engine/game.h"
#include "engine/render/shader_globals.h"

namespace kb {

void MouseLock::Lock(float /*duration*/) {
    SetDeactive();
    // Without this, an unlock left from an earlier press could end the new lock early. A second
    // press at 3 seconds holds the buttons until 7, not 4.
    cancelTimedCall("SetActive");
    callAfter("SetActive", kLockTime, &MouseLock::SetActive);
}

void SoundManager::play(const SharedClip& clip) {
    audioSource->clip = clip;
    audioSource->play();
}

void ScreenResize::onStart() {
    measure();
}

void ScreenResize::onFrame() {
    if (game().screenSize() != measured_) measure();
}

void ScreenResize::measure() {
    measured_ = game().screenSize();
    m_ActiveHeight = static_cast<int>(canvasScaler->referenceSize().y);
    // A screen of 2000 by 1000 has the ratio 2, so a reference height of 720 gives a width of
    // 1440. The lower bound of 1 avoids dividing by a zero height.
    m_AspectRatio = static_cast<float>(measured_.x) / static_cast<float>(std::max(measured_.y, 1));
    m_ActiveWidth = static_cast<int>(m_AspectRatio * static_cast<float>(m_ActiveHeight));
}

void SetGlobalShaderValue::SetMaterial() {
    ShaderGlobals& globals = shaderGlobalsOf(scene());
    // An unset cube leaves the scene's current global texture as it is.
    if (cubeMap) globals.setTexture(ShaderGlobals::kCubeMap, cubeMap);
    if (cubeMapBlur) globals.setTexture(ShaderGlobals::kCubeMapBlur, cubeMapBlur);
}

}  // namespace kb
