/*
 * Records what a game plays and measures the resulting waves, so that tests can check pitch and
 * clicks by number.
 */
#include "support/listening.h"

#include <complex>

namespace kb {

Recording ListeningTest::listen(float seconds) {
    frames(2);
    // Takes and drops what was mixed so far, so the recording returned below covers only the given
    // seconds.
    game.audio().takeRecording();
    run(seconds);
    return game.audio().takeRecording();
}

float strongestFrequency(const Wave& wave, float lowest, float highest) {
    float strongest = 0;
    double most = 0;
    // Trial frequencies grow by a fixed ratio: 441.1 follows 440.
    for (float frequency = lowest; frequency <= highest; frequency *= 1.0025f) {
        const auto step = std::polar(1.0, 2.0 * kPi * frequency / kSampleRate);
        std::complex<double> sum;
        // Evaluates one term of a Fourier transform by Horner's rule. Only its magnitude is used,
        // so the phase does not matter.
        for (const float sample : wave.samples) sum = sum * step + static_cast<double>(sample);
        if (std::norm(sum) <= most) continue;
        most = std::norm(sum);
        strongest = frequency;
    }
    return strongest;
}

float seamSharpness(const Wave& loop) {
    const std::vector<float>& x = loop.samples;
    const std::size_t count = x.size();
    // The second difference, with indices wrapping round the ends. For 0, 1, 0, -1 the bends are
    // 0, 2, 0, 2, so the result is 1.
    const auto bend = [&](std::size_t i) {
        return std::abs(x[(i + count - 1) % count] - 2 * x[i] + x[(i + 1) % count]);
    };
    float inside = 0;
    for (std::size_t i = 1; i + 1 < count; ++i) inside = std::max(inside, bend(i));
    return std::max(bend(0), bend(count - 1)) / inside;
}

}  // namespace kb
