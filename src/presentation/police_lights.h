#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace kb {

/// The flasher of a light bar: two red flashes, two blue, a pause. Each switch-on sounds the next of the sirens.
class PoliceLights : public Component {
public:
    bool activeLight = true;
    float time = 20;  ///< Steps of the pattern per second.
    Ref<AudioSource> policeAudioSource;
    std::vector<SharedClip> policeAudioClips;
    List<Ref<Object>> RedLights, BlueLights;

private:
    static constexpr int kSteps = 12;

    void onEnable() override;
    void onFrame() override;
    void light(bool red, bool blue);

    float timer = 0;   ///< The share of this step still to run.
    int lightNum = 0;  ///< The step, from 1.
};

}  // namespace kb
