/*
 * Makes and shapes mono sound held as a vector of float samples, 32000 to the second. Noise, ring
 * and tone return a new wave; the shaping operations change the samples in place and return the
 * same wave, so that calls chain and take effect in the order written. Times in seconds become
 * sample positions through sampleCount, and timeOf turns them back. Level measures the loudness of
 * the wave as it then stands, so a gain or an added wave after it can raise peaks above its
 * ceiling again.
 */
#include "engine/audio/wave.h"

#include <complex>
#include <numbers>
#include <utility>

#include "engine/math/random.h"

namespace kb {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

constexpr float kLoudnessWindow = 0.1f;  // seconds
constexpr float kLoudnessBassCut = 120;  // hertz
constexpr float kSilence = 1e-12f;       // mean square
constexpr float kLimiterKnee = 0.7f;
constexpr float kLimiterCeiling = 0.95f;

float timeOf(std::size_t sample) {
    return static_cast<float>(sample) / kSampleRate;
}

/// Shaped like tanh, but cheaper; it reaches 1 at 3.
float softClip(float value) {
    // Beyond 3 the quotient would go on growing, so the clamp is what holds the result within
    // -1..1. At 3 it is 3 * 36 / 108 = 1.
    const float x = std::clamp(value, -3.0f, 3.0f);
    return x * (27 + x * x) / (27 + 9 * x * x);
}

}  // namespace

std::size_t sampleCount(float seconds) {
    // A negative length counts as zero, since it could not be converted to an unsigned count.
    // Rounding keeps 0.1 s at exactly 3200 samples.
    return static_cast<std::size_t>(std::lround(std::max(static_cast<double>(seconds), 0.0) * kSampleRate));
}

float fromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

Wave Wave::noise(float seconds, std::uint64_t seed) {
    Wave wave(seconds);
    Random random(seed);
    for (float& sample : wave.samples) sample = random.range(-1, 1);
    return wave;
}

Wave Wave::ring(float seconds, float frequency, float decayTime) {
    constexpr float kInaudibleAfter = 12;  // decay times, which is -104 dB
    // Only the audible part is computed: with a decay time of 0.02 s that is 0.24 s, and the final
    // resize pads the rest with silence.
    Wave wave(std::min(seconds, decayTime * kInaudibleAfter));
    // One complex multiplication per sample both turns the phasor and shrinks it, which saves a
    // sine and an exponential each time. The phasor starts at 1, whose imaginary part is 0, so the
    // ring begins without a jump.
    const auto step = std::polar(std::exp(-1.0 / (decayTime * kSampleRate)), kTurn * frequency / kSampleRate);
    std::complex<double> phasor = 1;
    for (float& sample : wave.samples) {
        sample = static_cast<float>(phasor.imag());
        phasor *= step;
    }
    return std::move(wave.resize(seconds));
}

Wave Wave::tone(float seconds, const Curve<float>& frequency, std::initializer_list<float> harmonics) {
    Wave wave(seconds);
    // The phase is summed from sample to sample rather than computed as frequency times time,
    // which would make it jump while the frequency glides.
    double turns = 0;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        // sin((n + 1) x) = 2 cos x sin nx - sin((n - 1) x)
        const auto angle = static_cast<float>(kTurn * (turns - std::floor(turns)));
        const float twiceCosine = 2 * std::cos(angle);
        float below = 0;
        float sine = std::sin(angle);
        for (const float amplitude : harmonics) {
            wave.samples[i] += amplitude * sine;
            // Moves on to the next harmonic: `below` takes sin(nx) and `sine` becomes sin((n +
            // 1)x), so one sine and one cosine serve them all.
            below = std::exchange(sine, twiceCosine * sine - below);
        }
        turns += static_cast<double>(valueAt(frequency, timeOf(i))) / kSampleRate;
    }
    return wave;
}

float Wave::peak() const {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

float Wave::loudness() const {
    // Filters a copy, so that measuring leaves the wave as it was.
    const std::vector<float> heard = std::move(Wave(*this).highPass(kLoudnessBassCut, 0.5f).samples);
    const std::size_t window = sampleCount(kLoudnessWindow);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        // A running sum: each sample enters as the one 3200 places back leaves, so the cost does
        // not depend on the length of the window.
        energy += square(heard[i]) - (i >= window ? square(heard[i - window]) : 0);
        most = std::max(most, energy);
    }
    // Divides by the whole window even if the sound is shorter, so a brief click measures quieter
    // than a lasting sound of the same height. The floor keeps silence at -120 dB instead of the
    // logarithm of zero.
    return 10 * std::log10(std::max(static_cast<float>(most / window), kSilence));
}

Wave& Wave::gain(float factor) {
    for (float& sample : samples) sample *= factor;
    return *this;
}

Wave& Wave::envelope(const Curve<float>& gains) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= valueAt(gains, timeOf(i));
    return *this;
}

Wave& Wave::decay(float decayTime) {
    const double step = std::exp(-1.0 / (decayTime * kSampleRate));
    double factor = 1;
    for (float& sample : samples) {
        sample *= static_cast<float>(factor);
        // Once inaudible, the factor drops to zero rather than shrinking on into denormal numbers.
        factor = factor > kSilence ? factor * step : 0;
    }
    return *this;
}

Wave& Wave::fade(float in, float out) {
    const std::size_t count = samples.size();
    // A ramp of zero length ends its loop at once and leaves that end untouched. In a wave shorter
    // than both ramps together they overlap, and the samples there are scaled twice.
    for (std::size_t i = 0; i < count && timeOf(i) < in; ++i) samples[i] *= smoothstep(0, in, timeOf(i));
    for (std::size_t i = 0; i < count && timeOf(i) < out; ++i) samples[count - 1 - i] *= smoothstep(0, out, timeOf(i));
    return *this;
}

Wave& Wave::normalise(float target) {
    const float highest = peak();
    // Silence has no peak to divide by and stays as it is.
    return highest > 0 ? gain(target / highest) : *this;
}

Wave& Wave::level(float decibels) {
    constexpr float kRoom = kLimiterCeiling - kLimiterKnee;
    gain(fromDecibels(decibels - loudness()));
    for (float& sample : samples) {
        const float excess = std::abs(sample) - kLimiterKnee;
        // Samples up to 0.7 pass unchanged; what exceeds that is squeezed into the 0.25 left below
        // the ceiling. The curve starts with slope 1, so there is no corner at the knee. A sample
        // of 0.95 becomes 0.7 + 0.25 * 0.778 = 0.894, and from 1.45 upwards it stays at 0.95.
        if (excess > 0) sample = std::copysign(kLimiterKnee + kRoom * softClip(excess / kRoom), sample);
    }
    return *this;
}

Wave& Wave::saturate(float drive) {
    for (float& sample : samples) sample = softClip(sample * drive);
    return *this;
}

Wave& Wave::add(const Wave& other, float factor, float at) {
    const std::size_t start = sampleCount(at);
    const std::size_t end = std::min(samples.size(), start + other.samples.size());
    for (std::size_t i = start; i < end; ++i) samples[i] += other.samples[i - start] * factor;
    return *this;
}

Wave& Wave::multiply(const Wave& other) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= i < other.samples.size() ? other.samples[i] : 0;
    return *this;
}

Wave& Wave::resize(float seconds) {
    samples.resize(sampleCount(seconds));
    return *this;
}

Wave& Wave::speedUp(float factor) {
    const std::vector<float> source = std::exchange(samples, {});
    // For the first sample n - 1 wraps round to a huge index, which fails the range check and
    // reads as silence.
    const auto at = [&](std::size_t i) { return i < source.size() ? source[i] : 0; };  // also for 0 - 1
    samples.resize(static_cast<std::size_t>(static_cast<double>(source.size()) / factor));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A Catmull-Rom spline through the four nearest samples.
        const double place = static_cast<double>(i) * factor;
        const auto n = static_cast<std::size_t>(place);
        const auto t = static_cast<float>(place - static_cast<double>(n));
        const float a = at(n - 1), b = at(n), c = at(n + 1), d = at(n + 2);
        samples[i] = b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
    }
    return *this;
}

Wave& Wave::loop(float seconds, float overlap) {
    const std::size_t length = std::min(sampleCount(seconds), samples.size());
    const std::size_t leadIn = samples.size() - length;
    // The blend can be no longer than the lead-in it reads from, nor than the loop it writes to.
    const std::size_t blend = std::min({sampleCount(overlap), leadIn, length});
    for (std::size_t i = 1; i <= blend; ++i) {
        float& sample = samples[samples.size() - i];
        // Counts back from the end. The last sample becomes almost wholly the one just before the
        // loop's start, so the jump back carries on smoothly; at the far end of the blend the
        // loop's own sound has full weight.
        sample = lerp(samples[leadIn - i], sample, smoothstep(0, timeOf(blend), timeOf(i)));
    }
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(leadIn));
    return *this;
}

Wave& Wave::wrap(float seconds) {
    const std::size_t length = sampleCount(seconds);
    // The remainder folds a tail longer than the loop round several times: with a length of 64000,
    // samples 70000 and 134000 both land on 6000. A length of zero is kept away from the division.
    for (std::size_t i = length; length > 0 && i < samples.size(); ++i) samples[i % length] += samples[i];
    return resize(seconds);
}

}  // namespace kb
