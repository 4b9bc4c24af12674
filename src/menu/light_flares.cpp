/*
 * Flies a vehicle's lamp flares between their lamps and places pushed outwards, and sets their
 * brightness by the camera's distance. UILightFlare raises the light-flare event, which LightFlare
 * answers with TurnOn or TurnOff; the exploded view's event can also close it. The group's object
 * is active only from TurnOn until the last flare has flown back. The flares, their moving objects
 * and their stored places share one index.
 */
#include "menu/light_flares.h"

#include "common/event_center.h"
#include "menu/global.h"
#include "menu/showroom_services.h"
#include "menu/tween_text.h"

namespace kb {

namespace LensFlareExtension {

Tween& DoBrightness(LensFlare& flare, float endValue, float duration) {
    return tweenFloat(
        flare.object(), [&flare] { return flare.brightness; }, [&flare](float value) { flare.brightness = value; },
        endValue, duration);
}

}  // namespace LensFlareExtension

using LensFlareExtension::DoBrightness;

// The places are the group's own, not the world's, so that the flares find the lamps wherever the turntable has turned
// the vehicle; and the group's origin is the vehicle's middle, from which closed flares lie pushed out.
void LightFlare::onStart() {
    // This must come before the group is switched off below, since only flares active in the scene
    // are counted.
    for (LensFlare* flare : object().getAllBelow<LensFlare>()) {
        if (flare->object().activeInScene()) flares.push_back(*flare);
    }
    count = flares.count();
    for (int i = 0; i < count; ++i) originalPoses.push_back(children[i]->localPosition());
    // The group's frames stop while it is closed, but the events subscribed to below still reach
    // it, and TurnOn wakes it.
    object().setActive(false);
    UIEvent::LightFlareEvent.add(*this, &LightFlare::LightFlareEvent);
    UIEvent::ExplodeEvent.add(*this, &LightFlare::ExplodeEvent);
    subscribed_ = true;
    SetBeginState();
}

void LightFlare::onDestroy() {
    if (!subscribed_) return;
    UIEvent::LightFlareEvent.remove(*this, &LightFlare::LightFlareEvent);
    UIEvent::ExplodeEvent.remove(*this, &LightFlare::ExplodeEvent);
}

void LightFlare::SetBeginState() {
    // With a factor of 2.5, a lamp at x = 0.8 has its flare wait at x = 2.
    for (int i = 0; i < count; ++i) children[i]->setLocalPosition(originalPoses[i] * positionMultiply);
}

void LightFlare::LightFlareEvent(bool on) {
    on ? TurnOn() : TurnOff();
}

void LightFlare::ExplodeEvent(bool on) {
    // Only opening the exploded view matters here; closing it does not bring the flares back.
    if (on && opened) TurnOff();
}

void LightFlare::fly(int i, Vec3 to, float delay, Ease x, Ease y, Ease z, std::function<void()> landed) {
    Object& flare = *children[i];
    const auto flight = [&](int axis, Ease ease) -> Tween& {
        // Each axis has its own tween, so that different easings bend the path into a curve.
        return tweenLocalCoordinate(flare, axis, to[axis], kFlight).after(delay).ease(ease);
    };
    flight(0, x);
    Tween& height = flight(1, y);
    flight(2, z);
    // The three tweens share delay and length, so the height alone can report the landing.
    if (landed) height.onComplete(std::move(landed));
}

void LightFlare::TurnOn() {
    opened = true;
    object().setActive(true);
    for (int i = 0; i < count; ++i) {
        const float delay = kStagger * i;
        fly(i, originalPoses[i], delay, Ease::CubicIn, Ease::SineOut, Ease::CubicIn);
        // The flight takes 0.7 seconds, so this starts 0.1 seconds before the flare lands.
        DoBrightness(*flares[i], 1, kFade).after(delay + 0.6f);
    }
}

void LightFlare::TurnOff() {
    for (int i = 0; i < count; ++i) {
        const float delay = 0.2f + kStagger * i;
        std::function<void()> landed;
        // The last flare has the longest delay, so the others have landed before it switches the
        // group off. With five flares it leaves at 0.4 seconds and lands at 1.1. Until then
        // `opened` stays true, and onFrame goes on running.
        if (i == count - 1) {
            landed = [this] {
                opened = false;
                object().setActive(false);
            };
        }
        fly(i, originalPoses[i] * positionMultiply, delay, Ease::SineOut, Ease::CubicIn, Ease::SineOut,
            std::move(landed));
        // The delay includes 0.2 seconds, so this starts at 0 for the first flare and never below
        // it.
        DoBrightness(*flares[i], 1, kFade).after(delay - 0.2f);
        DoBrightness(*flares[i], 0, kFade).after(delay + kFlight);
    }
}

// Fixed-step time, as it was tuned, whatever the frame's length.
void LightFlare::onFrame() {
    if (!opened) return;
    constexpr float kPull = 0.02f * 10;
    const float distance = Global::Instance->mainCameraTransform->localPosition().z;
    // The camera's local z must be negative for a positive brightness: at -5 the target is 20 / 5
    // = 4, at -10 it is 2. Each frame covers a fifth of the gap, so from 0 towards 4 it goes 0.8,
    // then 1.44.
    for (const Ref<LensFlare>& flare : flares)
        flare->brightness = lerp(flare->brightness, -sizeMultiply / distance, kPull);
}

void UILightFlare::ClickButton() {
    if (isOpened) {
        UIEvent::RaiseLightFlare(false);
        anim->Close();
        isOpened = false;
        SoundManager::Instance->PlayLightClose();
    } else {
        UIEvent::RaiseLightFlare(true);
        anim->Open();
        isOpened = true;
        SoundManager::Instance->PlayLightOpen();
    }
    MouseLock::Instance->Lock(0.8f);
}

void UILightFlare::Settle() {
    if (!isOpened) return;
    UIEvent::RaiseLightFlare(false);
    anim->Close();
    isOpened = false;
}

}  // namespace kb
