/*
 * Makes the basic struck, ringing and rushing sounds that fuller recipes mix, out of filtered
 * noise and decaying rings, and wraps a recipe as a named clip.
 */
#include <algorithm>
#include <cmath>

#include "content/sounds/recipes.h"
#include "engine/scene/assets.h"

namespace kb::sounds {

namespace {

constexpr float kRingTime = 8;  // decay times, after which a ring is 70 dB down

}  // namespace

// The loader holds its captures by reference and moves the recipe out, so it must run before this
// returns and no more than once.
SharedClip cachedClip(Assets& assets, std::string_view name, float seconds, std::function<Wave()> recipe) {
    return assets.get<const AudioClip>(name, [&] { return std::make_shared<AudioClip>(seconds, std::move(recipe)); });
}

Wave knock(std::initializer_list<Mode> modes) {
    float longest = 0;
    for (const Mode& mode : modes) longest = std::max(longest, mode.decayTime);
    // The slowest mode sets the length: decay times of 0.07 and 0.05 give 0.56 seconds.
    const float seconds = kRingTime * longest;
    Wave sound(seconds);
    for (const auto& [frequency, decayTime, gain] : modes) {
        Wave burst = Wave::noise(seconds, static_cast<std::uint64_t>(frequency));
        sound.add(burst.decay(decayTime * 0.7f).bandPass(frequency, 1.5f).normalise(), gain * 0.8f);
        sound.add(Wave::ring(seconds, frequency, decayTime), gain * 0.6f);
    }
    return std::move(sound.lowPass(9000));
}

Wave chime(float frequency, float decayTime) {
    const float seconds = kRingTime * decayTime;
    Wave bar = Wave::ring(seconds, frequency, decayTime);
    bar.add(Wave::ring(seconds, 2 * frequency, decayTime / 2), 0.22f);
    bar.add(Wave::ring(seconds, 4 * frequency, decayTime / 6), 0.1f);
    return std::move(bar.fade(0.004f, decayTime));
}

Wave swish(float seconds, float frequency, float q) {
    Wave air = Wave::noise(seconds, static_cast<std::uint64_t>(frequency));
    // The two fades share out the whole clip, with no steady part: 0.9 seconds rise for 0.36 and
    // fall for 0.54.
    return std::move(
        air.bandPass(frequency, q).lowPass(2 * frequency).normalise().fade(0.4f * seconds, 0.6f * seconds));
}

// Twelve notes double the frequency, so 81 gives 880 Hz and 57 gives 220.
float noteFrequency(int note) {
    return 440 * std::exp2(static_cast<float>(note - 69) / 12);
}

}  // namespace kb::sounds
