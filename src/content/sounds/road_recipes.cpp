#include <span>

#include "content/sounds/recipes.h"
#include "engine/math/random.h"

namespace kb::sounds {

namespace {

constexpr float kLeadIn = 0.3f;  // seconds before a loop of noise, for its filters to settle and its seam to blend
constexpr float kSeam = 0.1f;

/// Drifts at random between two values, about `rate` times a second.
Curve<float> wander(float seconds, float rate, float low, float high, std::uint64_t seed) {
    Random random(seed);
    Curve<float> curve;
    for (float time = 0; time < seconds; time += random.range(0.5f, 1.5f) / rate) {
        curve.push_back({time, random.range(low, high)});
    }
    return curve;
}

/// Like wander(), but for a loop after its lead-in: the same where that loop's ends meet.
Curve<float> gusts(float seconds, float rate, float low, std::uint64_t seed) {
    Curve<float> curve = wander(seconds - 0.5f / rate, rate, low, 1, seed);
    for (Keyframe<float>& key : curve) key.time += kLeadIn;
    curve.push_back({kLeadIn + seconds, curve.front().value});
    return curve;
}

}  // namespace

Wave crash(float seconds, const Impact& impact) {
    Random random(impact.seed);
    Wave sound = knock({{impact.body, 0.07f}, {2.3f * impact.body, 0.05f}, {5.7f * impact.body, 0.03f, 0.7f}});
    sound.resize(seconds).add(Wave::noise(seconds, impact.seed).lowPass(2600).decay(impact.crumpling / 2.5f), 1.2f);

    // Panels buckle in a run of smaller blows, which thin out and weaken.
    for (float time = 0; time < 1.5f * impact.crumpling; time += random.range(0.004f, 0.02f) + time / 10) {
        const float frequency = random.range(280, 1300);
        const float strength = random.range(0.3f, 0.8f) * std::exp(-1.5f * time / impact.crumpling);
        sound.add(knock({{frequency, 0.018f}, {2.76f * frequency, 0.009f, 0.6f}}), strength, time);
    }
    sound.normalise().saturate(2).lowPass(6000);

    for (int shard = 0; shard < impact.shards; ++shard) {
        const float late = square(random.unit());
        const float frequency = random.range(3000, 7500);
        sound.add(Wave::ring(0.2f, frequency, 0.016f), 0.16f * (1.1f - late), 0.06f + 0.65f * seconds * late);
    }
    return sound.highPass(35).reverb(0.5f, 0.2f);
}

Wave backfire(float seconds) {
    const Wave bang = knock({{110, 0.03f}, {330, 0.02f}, {1100, 0.01f, 0.8f}}).saturate(2);
    Wave sound = Wave(seconds).add(bang).add(Wave(bang).speedUp(1.3f), 0.5f, 0.075f);
    return sound.add(Wave(bang).speedUp(1.15f), 0.25f, 0.17f).reverb(0.35f, 0.25f);
}

Wave nitro(float seconds) {
    const float total = kLeadIn + seconds;
    Wave roar = Wave::noise(total, 1).bandPass(220, 0.8f).gain(2.5f).envelope(gusts(seconds, 25, 0.5f, 1));
    return roar.add(Wave::noise(total, 2).bandPass(2400, 0.9f).lowPass(5000), 0.6f).loop(seconds, kSeam);
}

Wave siren(float seconds, const Curve<float>& cycle) {
    const float period = cycle.back().time;
    Curve<float> pitch{cycle.front()};
    for (float start = 0; start < seconds + period / 2; start += period) {
        for (const Keyframe<float>& key : std::span(cycle).subspan(1)) pitch.push_back({start + key.time, key.value});
    }
    return Wave::tone(seconds + period, pitch, {1, 0.2f, 0.45f, 0.08f, 0.16f}).lowPass(4200).loop(seconds, 0.01f);
}

Wave skid(float seconds) {
    const float total = kLeadIn + seconds;
    Wave sound = Wave::noise(total).bandPass(700, 0.8f).lowPass(3000).gain(1.6f);
    std::uint64_t seed = 0;
    for (const float note : {830.0f, 1010.0f}) {  // rubber sticks and slips, never at quite one rate
        Wave squeal = Wave::tone(total, wander(total, 40, 0.95f * note, 1.05f * note, ++seed), {1, 0.4f, 0.15f});
        sound.add(squeal.envelope(gusts(seconds, 14, 0.3f, ++seed)), 0.4f);
    }
    return sound.loop(seconds, kSeam);
}

Wave wind(float seconds) {
    const float total = kLeadIn + seconds;
    Wave sound = Wave::noise(total, 1).lowPass(260).highPass(50).envelope(gusts(seconds, 3, 0.65f, 1));
    sound.add(Wave::noise(total, 2).bandPass(620, 1.2f).envelope(gusts(seconds, 1, 0.45f, 2)), 0.55f);
    sound.add(Wave::noise(total, 3).bandPass(1500, 1.2f).envelope(gusts(seconds, 0.8f, 0.2f, 3)), 0.16f);
    return sound.lowPass(4000).loop(seconds, kSeam);
}

Wave surf(float seconds) {
    // Each wave rises for a second and a half, breaks, and runs hissing up the sand; the next is a little different.
    const auto waves = [&](float delay) {
        Curve<float> curve;
        for (const auto& [start, strength] : {std::pair(0.0f, 1.0f), {seconds / 2, 0.8f}}) {
            const float at = kLeadIn + start + delay;
            curve.insert(curve.end(),
                         {{at, 0.12f}, {at + 1.5f, strength}, {at + 2.1f, strength * 0.7f}, {at + 5.2f, 0.14f}});
        }
        curve.push_back({kLeadIn + seconds + delay, 0.12f});
        return curve;
    };
    const float total = kLeadIn + seconds;
    Wave sound = Wave::noise(total, 11).lowPass(420).highPass(40).envelope(waves(0));
    sound.add(Wave::noise(total, 12).bandPass(2400, 0.8f).envelope(waves(0.7f)), 0.35f);
    return sound.lowPass(6000).loop(seconds, kSeam);
}

}  // namespace kb::sounds
