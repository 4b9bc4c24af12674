/*
 * Runs one phrase at a time on a Playback of its own, outside the audio's list of sources. speak()
 * only sets the phrase up; update() advances it, notes its text once it has gain, and drops it
 * when finished.
 */
#include "engine/audio/speech.h"

#include "engine/audio/audio.h"
#include "engine/audio/playback.h"

namespace kb {

namespace {

constexpr std::size_t kPhrasesKept = 1000;

}  // namespace

Speech::Speech(Audio& audio) : audio_(audio) {}

Speech::~Speech() = default;

void Speech::speak(std::string_view text, const Voice& voice, const SpeakingStyle& style) {
    unheard_ = text;
    volume_ = clamp01(style.volume);
    playback_ = std::make_unique<Playback>(audio_.mixer_.get(), spokenClip(unheard_, voice, style.rate, style.pitch));
}

void Speech::speak(std::string_view text, std::string_view culture, const SpeakingStyle& style) {
    if (hasVoice(culture)) speak(text, voices(culture).front(), style);
}

void Speech::stop() {
    playback_.reset();
}

void Speech::update(float seconds) {
    if (!playback_) return;
    const float gain = muted_ ? 0 : volume_;
    // Taking the text out of unheard_ lists a phrase at most once. One that starts muted is listed
    // when it is unmuted midway.
    if (gain > 0 && !unheard_.empty()) {
        if (spoken_.size() == kPhrasesKept) spoken_.erase(spoken_.begin());
        spoken_.push_back(std::exchange(unheard_, {}));
    }
    playback_->advance(seconds, {.gain = gain * audio_.volume()});
    if (playback_->finished()) stop();
}

}  // namespace kb
