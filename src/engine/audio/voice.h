#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace kb {

/// A way of reading one language aloud.
struct Voice {
    std::string_view culture;  ///< The language's name, as the locale has it.
    const char* engineName;    ///< eSpeak's language and variant.
    int wordsPerMinute;
    int pitch;  ///< eSpeak's scale, 0..100.
};

struct SpeakingStyle {
    float rate = 1;
    float pitch = 1;
    float volume = 1;
};

/// The same whether or not eSpeak's data is installed, so that the game takes the same course; then they are silent.
std::span<const Voice> voicesFor(std::string_view culture);

/// Text read aloud. The length follows from the text alone, and the speech is fitted into it, never cut short.
SharedClip spokenClip(std::string text, const Voice& voice, float rate = 1, float pitch = 1);

}  // namespace kb
