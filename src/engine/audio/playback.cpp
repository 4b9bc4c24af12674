/*
 * Keeps a clip's clock apart from its sound: the first advance() opens the channel, while time_
 * follows only seconds and pitch.
 */
#include "engine/audio/playback.h"

namespace kb {

Playback::~Playback() {
    if (channel_) mixer_->close(*channel_, !finished_);
}

void Playback::advance(float seconds, const ChannelSettings& settings) {
    if (mixer_) {
        if (!channel_) channel_ = mixer_->openClip(clip_);
        mixer_->adjust(*channel_, settings);
    }
    if (settings.paused) return;

    time_ += static_cast<double>(seconds) * settings.pitch;
    if (settings.loop && clip_->length() > 0) {
        // The remainder is kept: at 2.1, a 2-second loop goes on from 0.1.
        time_ = std::fmod(time_, clip_->length());
    } else {
        finished_ = time_ >= clip_->length();
    }
}

}  // namespace kb
