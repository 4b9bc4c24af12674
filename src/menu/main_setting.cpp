/*
 * Carries the stored options to the switches when the component is created, and each switch's new
 * value back to the store. Sound, frame rate and the driver previews also change at once, while
 * the other handlers only write. The sound, driver and frame-rate keys hold the opposite of their
 * switches: 0 is stored when the switch is on.
 */
#include "menu/main_setting.h"

#include "common/play_mode.h"
#include "common/settings.h"
#include "engine/audio/audio.h"
#include "engine/game.h"

namespace kb {
namespace {

constexpr int kFullFrameRate = 60;
constexpr int kReducedFrameRate = 30;

void applySound(Game& game) {
    game.audio().setVolume(game.store().get(keys::kMuted) == 0 ? 1 : 0);
}

void applyFrameRate(Game& game) {
    game.setVerticalSync(false);
    // A stored value other than 1 gives the full 60 frames.
    game.setFrameRateCap(game.store().get(keys::kLowFrameRate) == 1 ? kReducedFrameRate : kFullFrameRate);
}

void setIfOffered(const Ref<Toggle>& toggle, bool on) {
    if (toggle) toggle->setOn(on);
}

}  // namespace

void applySoundAndFrameRate(Game& game) {
    applySound(game);
    applyFrameRate(game);
}

void MainSetting::onCreate() {
    const Store& store = game().store();
    setIfOffered(m_audio, store.get(keys::kMuted) == 0);
    setIfOffered(m_Person, !isWomanDriver(store));
    setIfOffered(m_FPS, store.get(keys::kLowFrameRate) != 1);
    setIfOffered(m_Nitro, store.get(keys::kNitro) == 1);
    // Applies the volume only; the frame-rate cap changes through FPSButton or
    // applySoundAndFrameRate.
    applySound(game());
    // In the course test the damage and navigation switches are not set from the store and keep
    // the state the scene gave them.
    if (store.get(keys::kPlayMode) == PlayMode::CourseTest) return;
    setIfOffered(m_Damage, store.get(keys::kDamage) == 1);
    setIfOffered(m_Navi, store.get(keys::kNavigation) == 1);
}

void MainSetting::DisableAudioButton(bool on) {
    game().store().set(keys::kMuted, on ? 0 : 1);
    applySound(game());
}

void MainSetting::DisablePersonButton(bool on) {
    game().store().set(keys::kWomanDriver, on ? 0 : 1);
    if (PersonMan) PersonMan->setActive(on);
    if (PersonWoman) PersonWoman->setActive(!on);
}

void MainSetting::FPSButton(bool on) {
    game().store().set(keys::kLowFrameRate, on ? 0 : 1);
    applyFrameRate(game());
}

void MainSetting::NitroButton(bool on) {
    game().store().set(keys::kNitro, on ? 1 : 0);
}

void MainSetting::DamageButton(bool on) {
    game().store().set(keys::kDamage, on ? 1 : 0);
}

void MainSetting::NaviButton(bool on) {
    game().store().set(keys::kNavigation, on ? 1 : 0);
}

}  // namespace kb
