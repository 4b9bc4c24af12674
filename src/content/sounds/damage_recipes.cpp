#include "content/sounds/recipes.h"
#include "engine/math/random.h"

namespace kb::sounds {

/// A pane giving way: the airbag's bang, the crack running through the glass, and a shower of pieces.
Wave glassBreak(float seconds) {
    Random random(9);
    Wave sound = knock({{58, 0.09f}, {140, 0.05f, 0.6f}}).saturate(3).resize(seconds);
    sound.add(Wave::noise(0.08f, 9).highPass(1800).decay(0.02f), 0.9f);
    for (int shard = 0; shard < 70; ++shard) {
        const float late = square(random.unit());
        const float frequency = random.range(2500, 9000);
        sound.add(Wave::ring(0.25f, frequency, random.range(0.01f, 0.04f)), 0.22f * (1.1f - late),
                  0.01f + 0.7f * seconds * late);
    }
    return sound.highPass(40).reverb(0.4f, 0.15f).fade(0, 0.1f);
}

}  // namespace kb::sounds
