#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/audio/wave.h"

namespace kb {

/// What the loudspeakers would have played.
struct Recording {
    static constexpr int kRate = kSampleRate;

    std::vector<float> samples;  ///< Left and right in turn.

    Wave left() const { return side(0); }
    Wave right() const { return side(1); }
    /// As 16-bit stereo. Returns whether all of it was written.
    bool saveWav(const std::filesystem::path& file) const;

private:
    Wave side(std::size_t first) const;
};

std::vector<std::int16_t> toPcm16(std::span<const float> samples);

}  // namespace kb
