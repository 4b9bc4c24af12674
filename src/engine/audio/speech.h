#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/voice.h"

namespace kb {

class Audio;
class Playback;

/// Speaks guidance, one phrase at a time. It belongs to no scene, and talks on through the listener's pause.
class Speech {
public:
    explicit Speech(Audio& audio);
    Speech(const Speech&) = delete;
    Speech& operator=(const Speech&) = delete;
    ~Speech();

    /// `culture` is a language's name: "English", "Korean".
    std::span<const Voice> voices(std::string_view culture) const { return voicesFor(culture); }
    bool hasVoice(std::string_view culture) const { return !voices(culture).empty(); }

    /// Replaces the phrase being spoken.
    void speak(std::string_view text, const Voice& voice, const SpeakingStyle& style = {});
    /// With the culture's first voice; if it has none, nothing happens.
    void speak(std::string_view text, std::string_view culture, const SpeakingStyle& style = {});
    void stop();
    bool speaking() const { return playback_ != nullptr; }

    /// A muted phrase runs on unheard.
    bool muted() const { return muted_; }
    void setMuted(bool muted) { muted_ = muted; }

    /// The latest phrases, oldest first, that a player would have heard: not those replaced within their frame, muted
    /// or at volume 0.
    const std::vector<std::string>& spoken() const { return spoken_; }
    void clearSpoken() { spoken_.clear(); }

    /// Plays one frame of that many unscaled seconds.
    void update(float seconds);

private:
    Audio& audio_;
    std::unique_ptr<Playback> playback_;
    std::string unheard_;  ///< The current phrase, until it is put on the list.
    std::vector<std::string> spoken_;
    float volume_ = 1;
    bool muted_ = false;
};

}  // namespace kb
