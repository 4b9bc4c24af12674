#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/picture.h"

namespace kb {

// Times are seconds from the start of the video.

struct VideoFrame {
    float time = 0;
    Picture picture;
};

struct VideoSound {
    static constexpr int kChannels = 2;
    static constexpr int kRate = 48000;  // samples a second

    float time = 0;
    std::vector<std::int16_t> samples;  ///< Interleaved.
};

}  // namespace kb
