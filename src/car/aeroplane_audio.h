#pragma once

#include <array>

#include "engine/audio/audio_source.h"

namespace kb {

class CarControleScriptAndroid;

/// The flagship's rear spoiler, which rises with speed and brakes as an air brake, and a wind and a second engine
/// layer that follow a pseudo-speed. That rises only while the throttle is held, and slowly, so the sound lags the
/// car as a turbine would. Disabled, both layers are silent.
class AeroplaneAudio : public Component {
public:
    struct AdvancedSetttings {
        float windMinDistance = 10;  ///< m
        float windMaxDistance = 100;
        float windDopplerLevel = 1;
        float windMasterVolume = 0.5f;
    };

    SharedClip m_EngineSound;
    SharedClip m_WindSound;
    float m_WindBasePitch = 0.2f;           ///< At pseudo-speed 0.
    float m_WindSpeedPitchFactor = 0.004f;  ///< Added for each unit of pseudo-speed.
    float m_WindMaxSpeedVolume = 100;       ///< The pseudo-speed of full volume.
    AdvancedSetttings m_AdvancedSetttings;
    Ref<Object> SianSpoiler;  ///< Turned about its own x axis. Needed only on the flagship.

    float planeSpeed = 0;  ///< The pseudo-speed.
    float SpoilerRot = 0;  ///< Degrees.

    std::array<const AudioSource*, 2> layers() const { return {&*m_EngineSoundSource, &*m_WindSoundSource}; }

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void moveSpoiler();
    void followThrottle();
    AudioSource& addSource(SharedClip clip);

    Ref<CarControleScriptAndroid> m_Plane;
    Ref<AudioSource> m_EngineSoundSource, m_WindSoundSource;
    float tt = 0;      ///< What the pseudo-speed is made from.
    int SaveData = 0;  ///< The car index.
};

}  // namespace kb
