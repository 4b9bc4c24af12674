/*
 * Steps a light bar through a repeating pattern and keeps its siren in line with it. Enabling
 * picks the siren by a stored index, and each frame then either advances the pattern or holds
 * everything dark and muted.
 */
#include "presentation/police_lights.h"

#include "common/settings.h"
#include "engine/game.h"

namespace kb {

void PoliceLights::onEnable() {
    const int count = static_cast<int>(policeAudioClips.size());
    if (count == 0) return;
    const int SoundNum = storedIndex(game().store(), keys::kNextSiren, count);
    policeAudioSource->clip = policeAudioClips[SoundNum];
    policeAudioSource->play();
    // Wraps round: with 3 clips, index 2 is followed by 0.
    game().store().set(keys::kNextSiren, (SoundNum + 1) % count);
}

void PoliceLights::onFrame() {
    if (!activeLight) {
        // The mute flag marks the first dark frame, so a new clip is drawn once per switch-off,
        // not every frame.
        if (!policeAudioSource->mute && !policeAudioClips.empty()) {
            policeAudioSource->clip = policeAudioClips[game().random().index(std::ssize(policeAudioClips))];
        }
        policeAudioSource->mute = true;
        light(false, false);
        return;
    }

    // At the default 20 a step lasts 0.05 s and the twelve steps 0.6 s. moveTowards stops exactly
    // at its goal, which makes the comparison with 0 reliable.
    timer = moveTowards(timer, 0, frameTime() * time);
    if (timer == 0) {
        timer = 1;
        lightNum = lightNum % kSteps + 1;
    }
    policeAudioSource->mute = false;
    if (!policeAudioSource->isPlaying()) policeAudioSource->play();
    light(lightNum == 1 || lightNum == 3, lightNum == 5 || lightNum == 7);
}

void PoliceLights::light(bool red, bool blue) {
    for (const Ref<Object>& lamp : RedLights) lamp->setActive(red);
    for (const Ref<Object>& lamp : BlueLights) lamp->setActive(blue);
}

}  // namespace kb
