/*
 * Advances each sounding source and then the mixer, if there is one. A source joins the list when
 * it starts playing and leaves once its own update finds nothing left to play.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/game.h"

namespace kb {

Audio::Audio(SoundOutput output)
    : mixer_(output == SoundOutput::None ? nullptr : Mixer::open(output == SoundOutput::Buffer)) {}

Audio::~Audio() = default;

void Audio::prepare(const AudioClip& clip) {
    if (mixer_) clip.synthesiseEarly();
}

void Audio::setVolume(float volume) {
    volume_ = clamp01(volume);
}

Recording Audio::takeRecording() {
    return mixer_ ? mixer_->takeRecording() : Recording();
}

void Audio::update(float seconds) {
    for (const Ref<AudioSource>& source : sounding_) {
        if (source) source->update(seconds);
    }
    // Erasing waits until the loop is over, because source->update() is what clears listed_.
    std::erase_if(sounding_, [](const Ref<AudioSource>& source) { return !source || !source->listed_; });
    if (mixer_) mixer_->update(seconds);
}

}  // namespace kb
