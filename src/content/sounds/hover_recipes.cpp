#include "content/sounds/recipes.h"

namespace kb::sounds {

// Made to be played slowed to a quarter or a third, as the turbine's pitch follows a pseudo-speed from 0.2 up:
// heard there, the whine sits near 900 Hz over a roar round 400 Hz.
Wave turbine(float seconds) {
    constexpr float kLeadIn = 0.3f;  // seconds for the filters to settle before the loop
    const float total = kLeadIn + seconds;
    Wave sound = Wave::noise(total, 7).bandPass(1600, 0.7f).gain(1.4f);
    sound.add(Wave::noise(total, 8).lowPass(500).gain(2), 0.8f);
    sound.add(Wave::tone(total, {{0, 3600}}, {1, 0.35f, 0.12f}), 0.22f);
    sound.add(Wave::tone(total, {{0, 5150}}, {1, 0.2f}), 0.08f);
    return sound.lowPass(9000).loop(seconds, 0.1f);
}

}  // namespace kb::sounds
