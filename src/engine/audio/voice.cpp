#include "engine/audio/voice.h"

#include <array>
#include <cctype>

#include "engine/audio/espeak.h"
#include "engine/math/math.h"

namespace kb {

namespace {

constexpr std::array kVoices{
    Voice{"English", "en-us+f2", 160, 45, 0.07f},
    Voice{"Korean", "ko+f2", 160, 45, 0.195f},
};

constexpr float kLatinLetterTime = 0.07f;  // seconds, like the four below
constexpr float kDigitTime = 0.27f;
constexpr float kPauseTime = 0.3f;
constexpr float kMargin = 0.4f;
constexpr float kTailTime = 0.1f;  // kept free for the last word to ring out

constexpr float kSlowestRate = 0.5f;
constexpr float kFastestRate = 2;
constexpr int kFittingAttempts = 3;
constexpr float kFittingAllowance = 1.04f;  // eSpeak does not shorten everything in proportion
constexpr float kSpeechLoudness = -11;      // decibels

float readingTime(std::string_view text, const Voice& voice) {
    constexpr unsigned char kFirstLeadByte = 0xC0;  // of a UTF-8 sequence
    float seconds = kMargin;
    bool inPause = false;
    for (const unsigned char byte : text) {
        const bool stop = std::string_view(".,!?:;").find(static_cast<char>(byte)) != std::string_view::npos;
        const float time = std::isdigit(byte)       ? kDigitTime
                           : std::isalpha(byte)     ? kLatinLetterTime
                           : byte >= kFirstLeadByte ? voice.secondsPerLetter
                                                    : 0;
        if (time > 0) seconds += time + (inPause ? kPauseTime : 0);
        inPause = stop || (inPause && time == 0);
    }
    return seconds;
}

/// Takes the rumble and the buzz off a formant voice, and puts it in a small room.
Wave polish(Wave speech) {
    if (speech.peak() == 0) return speech;
    return std::move(
        speech.highPass(110).lowPass(7000).reverb(0.25f, 0.12f).fade(0.003f, 0.02f).level(kSpeechLoudness));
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
    return std::ranges::equal_range(kVoices, culture, {}, &Voice::culture);
}

SharedClip spokenClip(std::string text, const Voice& voice, float rate, float pitch) {
    rate = std::clamp(rate, kSlowestRate, kFastestRate);
    const float seconds = readingTime(text, voice) / rate;
    return std::make_shared<AudioClip>(seconds, [seconds, text = std::move(text), voice, rate, pitch] {
        return polish(readWithin(seconds - kTailTime, text, voice, rate, pitch).resize(seconds));
    });
}

}  // namespace kb
