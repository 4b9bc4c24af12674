#include "engine/audio/voice.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/audio/espeak.h"
#include "engine/math/math.h"

namespace kb {

namespace {

/// In order of culture.
constexpr std::array kVoices{
    Voice{"English", "en-us+f2", 160, 45},
    Voice{"Korean", "ko+f2", 160, 45},
};

// Seconds, measured with those voices.
constexpr float kLatinLetterTime = 0.07f;
constexpr float kHangulSyllableTime = 0.195f;
constexpr float kDigitTime = 0.27f;
constexpr float kPauseTime = 0.3f;
constexpr float kMargin = 0.4f;
constexpr float kTailTime = 0.1f;  // kept free for the last word to ring out

constexpr float kSlowestRate = 0.5f;
constexpr float kFastestRate = 2;
constexpr int kFittingAttempts = 3;
constexpr float kFittingAllowance = 1.04f;  // eSpeak does not shorten everything in proportion
constexpr float kSpeechLoudness = -12;      // decibels

/// For one byte of UTF-8; a Hangul syllable is counted at its first.
float readingTime(unsigned char byte) {
    if (byte >= 0xEA && byte <= 0xED) return kHangulSyllableTime;
    if (byte >= 0x80) return 0;
    return std::isdigit(byte) ? kDigitTime : std::isalpha(byte) ? kLatinLetterTime : 0;
}

float readingTime(std::string_view text) {
    float seconds = kMargin;
    bool inPause = false;
    for (const char byte : text) {
        const float time = readingTime(static_cast<unsigned char>(byte));
        if (time > 0) seconds += time + (std::exchange(inPause, false) ? kPauseTime : 0);
        inPause |= std::string_view(".,!?:;").find(byte) != std::string_view::npos;
    }
    return seconds;
}

/// Takes the boom and the buzz off a formant voice, lifts the band that carries over an engine, and adds a small room.
Wave polish(Wave speech) {
    if (speech.peak() == 0) return speech;
    speech.highPass(140).lowPass(7000);
    speech.add(Wave(speech).bandPass(2200, 0.9f), 0.5f);
    return std::move(speech.reverb(0.25f, 0.1f).fade(0.003f, 0.02f).level(kSpeechLoudness));
}

Wave readWithin(float seconds, const std::string& text, const Voice& voice, float rate, float pitch) {
    float speed = static_cast<float>(voice.wordsPerMinute) * rate;
    Wave speech;
    for (int attempt = 0; attempt < kFittingAttempts; ++attempt) {
        speech = readAloud(text, voice.engineName, static_cast<int>(speed), static_cast<int>(voice.pitch * pitch));
        if (speech.seconds() <= seconds) break;
        speed *= kFittingAllowance * speech.seconds() / seconds;
    }
    if (speech.seconds() > seconds) speech.speedUp(speech.seconds() / seconds);
    return speech;
}

}  // namespace

std::span<const Voice> voicesFor(std::string_view culture) {
    const auto first = std::ranges::lower_bound(kVoices, culture, {}, &Voice::culture);
    return {first, std::ranges::upper_bound(first, kVoices.end(), culture, {}, &Voice::culture)};
}

SharedClip spokenClip(std::string text, const Voice& voice, float rate, float pitch) {
    rate = std::clamp(rate, kSlowestRate, kFastestRate);
    const float seconds = readingTime(text) / rate;
    return std::make_shared<AudioClip>(seconds, [seconds, text = std::move(text), voice, rate, pitch] {
        return polish(readWithin(seconds - kTailTime, text, voice, rate, pitch).resize(seconds));
    });
}

}  // namespace kb
