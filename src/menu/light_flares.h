#pragma once

#include "engine/animation/tween.h"
#include "engine/render/lens_flare.h"

namespace kb {

class ButtonAnim;

namespace LensFlareExtension {

/// Takes the flare's brightness from where it is to `endValue`.
Tween& DoBrightness(LensFlare& flare, float endValue, float duration);

}  // namespace LensFlareExtension

/// A vehicle's lamp flares. Closed, they wait out of sight, their places pushed out from the middle of the studio; the
/// light-flare button brings them flying in onto the lamps and sends them back, and opening the exploded view puts
/// them away. While they are open they shine the brighter the closer the camera comes.
class LightFlare : public Component {
public:
    List<Ref<Object>> children;  ///< One for each flare, in the same order.
    float positionMultiply = 2.5f;
    float sizeMultiply = 20;  ///< Brightness times the camera's distance in metres.

    void LightFlareEvent(bool on);
    void ExplodeEvent(bool on);
    void TurnOn();
    void TurnOff();
    void SetBeginState();

    bool isOpen() const { return opened; }

private:
    static constexpr float kFlight = 0.7f;    // seconds
    static constexpr float kStagger = 0.05f;  // seconds between one flare and the next
    static constexpr float kFade = 0.2f;      // seconds

    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

    void fly(int i, Vec3 to, float delay, Ease x, Ease y, Ease z, std::function<void()> landed = {});

    List<Ref<LensFlare>> flares;
    List<Vec3> originalPoses;
    int count = 0;
    bool opened = false;
    bool subscribed_ = false;
};

/// The button of the lamp flares.
class UILightFlare : public Component {
public:
    Ref<ButtonAnim> anim;

    void ClickButton();
    /// Puts the flares away without a sound, as another vehicle comes on show.
    void Settle();

    bool opened() const { return isOpened; }

private:
    bool isOpened = false;
};

}  // namespace kb
