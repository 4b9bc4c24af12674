#include <array>
#include <numbers>

#include "engine/audio/wave.h"
#include "engine/math/math.h"

namespace kb {

namespace {

/// Keeps what dies away in a feedback loop from reaching the denormal numbers, which are very slow.
constexpr float kFloor = 1e-20f;

/// The two terms from which the bilinear transform builds every second-order filter.
struct Tuning {
    double cosine;
    double alpha;

    Tuning(float frequency, float q) {
        const double angle = 2 * std::numbers::pi * std::min(frequency / kSampleRate, 0.49f);
        cosine = std::cos(angle);
        alpha = std::sin(angle) / (2 * q);
    }
};

// Schroeder's reverberator: echoes in parallel, then all-pass stages that thicken them. The delays, in seconds, share
// no small factor, so that the echoes do not pile up into a note.
constexpr std::array kRoomEchoes{0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f};
constexpr std::array kRoomDiffusers{0.0051f, 0.0017f};
constexpr float kRoomDamping = 0.35f;
constexpr float kDiffusion = 0.7f;

void diffuse(Wave& wave, float delay) {
    std::vector<float> line(sampleCount(delay));
    std::size_t slot = 0;
    for (float& sample : wave.samples) {
        const float delayed = line[slot];
        line[slot] = sample + kDiffusion * delayed + kFloor;
        sample = delayed - kDiffusion * line[slot];
        if (++slot == line.size()) slot = 0;
    }
}

}  // namespace

Wave& Wave::lowPass(float frequency, float q) {
    const auto [cosine, alpha] = Tuning(frequency, q);
    return filter({(1 - cosine) / 2, 1 - cosine, (1 - cosine) / 2, 1 + alpha, -2 * cosine, 1 - alpha});
}

Wave& Wave::highPass(float frequency, float q) {
    const auto [cosine, alpha] = Tuning(frequency, q);
    return filter({(1 + cosine) / 2, -1 - cosine, (1 + cosine) / 2, 1 + alpha, -2 * cosine, 1 - alpha});
}

Wave& Wave::bandPass(float frequency, float q) {
    const auto [cosine, alpha] = Tuning(frequency, q);
    return filter({alpha, 0, -alpha, 1 + alpha, -2 * cosine, 1 - alpha});
}

Wave& Wave::filter(const Biquad& biquad) {
    const double b0 = biquad.b0 / biquad.a0, b1 = biquad.b1 / biquad.a0, b2 = biquad.b2 / biquad.a0;
    const double a1 = biquad.a1 / biquad.a0, a2 = biquad.a2 / biquad.a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& sample : samples) {
        const double y = b0 * sample + b1 * x1 + b2 * x2 + kFloor - a2 * y2 - a1 * y1;
        x2 = x1;
        x1 = sample;
        y2 = y1;
        y1 = y;
        sample = static_cast<float>(y);
    }
    return *this;
}

Wave& Wave::echo(float delay, float feedback, float damping) {
    const std::size_t lag = std::max<std::size_t>(sampleCount(delay), 1);
    float returning = 0;
    for (std::size_t i = lag; i < samples.size(); ++i) {
        returning = samples[i - lag] * (1 - damping) + kFloor + returning * damping;
        samples[i] += returning * feedback;
    }
    return *this;
}

Wave& Wave::reverb(float time, float wet) {
    Wave room(seconds());
    for (const float delay : kRoomEchoes) {
        const float feedback = fromDecibels(-60 * delay / time);
        room.add(Wave(*this).echo(delay, feedback, kRoomDamping), 1.0f / kRoomEchoes.size(), delay);
    }
    for (const float delay : kRoomDiffusers) diffuse(room, delay);
    return add(room, wet);
}

}  // namespace kb
