/*
 * Splits an interleaved stereo recording into its sides, and writes it as a WAV file with the
 * samples converted by toPcm16().
 */
#include "engine/audio/recording.h"

#include <cmath>
#include <fstream>

namespace kb {

Wave Recording::side(std::size_t first) const {
    Wave wave;
    for (std::size_t i = first; i < samples.size(); i += 2) wave.samples.push_back(samples[i]);
    return wave;
}

bool Recording::saveWav(const std::filesystem::path& file) const {
    constexpr unsigned kHeaderBytes = 36, kFormatBytes = 16, kPcm = 1, kChannels = 2, kFrameBytes = 4, kBits = 16;
    std::ofstream out(file, std::ios::binary);
    const auto put = [&out](std::size_t value, int bytes) {
        // Low byte first, as WAV requires: 258 in two bytes goes out as 2, then 1.
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> 8 * i));
    };
    const std::size_t dataBytes = samples.size() * sizeof(std::int16_t);

    out << "RIFF";
    // The RIFF size leaves out the 8 bytes up to and including itself: 44 bytes of header count as
    // 36.
    put(kHeaderBytes + dataBytes, 4);
    out << "WAVEfmt ";
    put(kFormatBytes, 4);
    put(kPcm, 2);
    put(kChannels, 2);
    put(kRate, 4);
    put(kRate * kFrameBytes, 4);
    put(kFrameBytes, 2);
    put(kBits, 2);
    out << "data";
    put(dataBytes, 4);
    for (const std::int16_t sample : toPcm16(samples)) put(static_cast<std::uint16_t>(sample), 2);
    return out.flush().good();
}

std::vector<std::int16_t> toPcm16(std::span<const float> samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(), [](float sample) {
        // Clamping comes first, since converting a float beyond the integer's range is undefined.
        // 0.5 becomes 16383, and -1 becomes -32767.
        return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
    });
    return pcm;
}

}  // namespace kb
