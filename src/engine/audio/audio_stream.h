#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/scene/component.h"

namespace kb {

/// Plays samples as they are decoded, such as a video's. It obeys the global volume and pause, and has no place in
/// space. Whoever feeds it keeps the time, and should stay a few tenths of a second ahead.
class AudioStream : public Component {
public:
    float volume = 1;

    /// Queues mono or stereo samples; the format must stay the same until clear(). Ignored while not running.
    void push(std::span<const std::int16_t> interleaved, int channelCount, int sampleRate);
    /// Drops what is queued, as disabling does.
    void clear();

private:
    void onAfterFrame() override;
    void onDisable() override { clear(); }

    std::optional<unsigned> channel_;
};

}  // namespace kb
