#pragma once

#include "engine/ui/toggle.h"

namespace kb {

/// The option switches, in the showroom and in a drive's pause menu. When it is created it sets them from the store.
/// The scene binds each switch's onChange to its handler, and leaves unset those that it does not offer.
class MainSetting : public Component {
public:
    Ref<Toggle> m_audio;   ///< On: sound.
    Ref<Toggle> m_Person;  ///< On: the man.
    Ref<Toggle> m_FPS;     ///< On: 60 frames a second.
    Ref<Toggle> m_Nitro;
    Ref<Toggle> m_Damage;
    Ref<Toggle> m_Navi;
    Ref<Object> PersonMan;  ///< The two previews of the driver, if the scene has them.
    Ref<Object> PersonWoman;

    void DisableAudioButton(bool on);
    void DisablePersonButton(bool on);
    void FPSButton(bool on);
    void NitroButton(bool on);
    void DamageButton(bool on);
    void NaviButton(bool on);

private:
    void onCreate() override;
};

/// Sets the game's volume and frame-rate cap from the store.
void applySoundAndFrameRate(Game& game);

}  // namespace kb
