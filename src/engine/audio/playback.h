#pragma once

#include <optional>

#include "engine/audio/mixer.h"

namespace kb {

/// One playing of a clip. It keeps its own time, so it lasts equally long with a mixer and without; destroying it
/// stops the sound.
class Playback {
public:
    /// `mixer` may be null.
    Playback(Mixer* mixer, SharedClip clip) : mixer_(mixer), clip_(std::move(clip)) {}
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    ~Playback();

    /// Plays on for one frame. Nothing is heard before the first.
    void advance(float seconds, const ChannelSettings& settings);
    bool finished() const { return finished_; }
    /// Seconds into the clip.
    float time() const { return static_cast<float>(time_); }

private:
    Mixer* mixer_;
    SharedClip clip_;
    std::optional<Mixer::Channel> channel_;
    double time_ = 0;
    bool finished_ = false;
};

}  // namespace kb
