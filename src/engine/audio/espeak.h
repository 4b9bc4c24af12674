#pragma once

#include <string>

#include "engine/audio/wave.h"

namespace kb {

/// Plain UTF-8 text through eSpeak NG, whose state belongs to the whole process and is touched nowhere else. Without
/// its data or that voice the wave is empty, and the first time one line on the standard error says so.
Wave readAloud(const std::string& text, const char* voice, int wordsPerMinute, int pitch);

}  // namespace kb
