#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/animation/curve.h"

namespace kb {

inline constexpr int kSampleRate = 32000;

std::size_t sampleCount(float seconds);
/// As a factor of amplitude.
float fromDecibels(float decibels);

/// Mono sound being made. Times are seconds, frequencies hertz, and full scale is 1. The operations chain:
///
///     Wave::noise(0.1f).bandPass(2000, 3).decay(0.01f).add(Wave::ring(0.1f, 800, 0.02f)).level(-24)
class Wave {
public:
    std::vector<float> samples;

    Wave() = default;
    /// Silence.
    explicit Wave(float seconds) : samples(sampleCount(seconds)) {}

    /// White; a seed always gives the same samples.
    static Wave noise(float seconds, std::uint64_t seed = 1);
    /// A sine that dies away to 1/e in `decayTime`, as anything struck does.
    static Wave ring(float seconds, float frequency, float decayTime);
    /// An oscillator that glides along a curve; `harmonics` are the amplitudes from the fundamental up.
    static Wave tone(float seconds, const Curve<float>& frequency, std::initializer_list<float> harmonics = {1});

    float seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }
    float peak() const;
    /// Decibels of the loudest tenth of a second, with the deep bass discounted as the ear discounts it.
    float loudness() const;

    // Level

    Wave& gain(float factor);
    Wave& envelope(const Curve<float>& gains);
    Wave& decay(float decayTime);
    /// Smooth ramps at both ends, against clicks.
    Wave& fade(float in, float out);
    /// Scales to that peak.
    Wave& normalise(float target = 1);
    /// Scales to that loudness, and rounds off any peak that would then clip.
    Wave& level(float decibels);
    /// Soft clipping, which adds harmonics; the larger `drive`, the more.
    Wave& saturate(float drive);

    // Filters

    Wave& lowPass(float frequency, float q = 0.707f);
    Wave& highPass(float frequency, float q = 0.707f);
    /// A resonator that passes its own frequency unchanged; `q` is that frequency over the width of the band.
    Wave& bandPass(float frequency, float q);
    /// Feeds the sound back into itself after a delay, as a pipe does. Each pass loses more treble, by `damping` 0..1.
    Wave& echo(float delay, float feedback, float damping);
    /// Adds a room that takes `time` to fall by 60 dB. The wave grows no longer.
    Wave& reverb(float time, float wet);

    // Putting together

    /// Mixes another wave in from time `at`; what does not fit is dropped.
    Wave& add(const Wave& other, float factor = 1, float at = 0);
    /// Sample by sample.
    Wave& multiply(const Wave& other);
    /// Cuts it off, or pads it with silence.
    Wave& resize(float seconds);
    /// Plays it that many times as fast, and as high.
    Wave& speedUp(float factor);
    /// Keeps the last `seconds` of a steady sound as a seamless loop, fading their end into what led up to their start.
    Wave& loop(float seconds, float overlap);
    /// Makes a seamless loop of separate sounds by adding what rings on after `seconds` to the start.
    Wave& wrap(float seconds);

private:
    /// Of (b0 + b1/z + b2/z²) / (a0 + a1/z + a2/z²).
    struct Biquad {
        double b0, b1, b2, a0, a1, a2;
    };
    Wave& filter(const Biquad& biquad);
};

}  // namespace kb
