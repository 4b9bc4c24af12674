/*
 * Feeds samples to a mixer channel that the first push() opens and clear() gives up. Volume and
 * pause are passed on in onAfterFrame(), not on each push.
 */
#include "engine/audio/audio_stream.h"

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/game.h"

namespace kb {

void AudioStream::push(std::span<const std::int16_t> interleaved, int channelCount, int sampleRate) {
    Mixer* mixer = game().audio().mixer_.get();
    if (!mixer || !running()) return;
    if (!channel_) channel_ = mixer->openStream();
    mixer->push(*channel_, interleaved, channelCount, sampleRate);
}

void AudioStream::clear() {
    // A channel exists only if there was a mixer to open it, hence no null check.
    if (channel_) game().audio().mixer_->close(*channel_, true);
    channel_.reset();
}

void AudioStream::onAfterFrame() {
    const Audio& audio = game().audio();
    if (channel_) audio.mixer_->adjust(*channel_, {.gain = clamp01(volume) * audio.volume(), .paused = audio.paused()});
}

}  // namespace kb
