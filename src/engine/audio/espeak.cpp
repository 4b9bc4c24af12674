/*
 * Synthesises text into a Wave with eSpeak NG in synchronous mode: the library calls collect()
 * while espeak_ng_Synthesize() runs, and each call appends to the wave that was passed as user
 * data.
 */
#include "engine/audio/espeak.h"

#include <mutex>
#include <utility>

#include <espeak-ng/espeak_ng.h>
#include <fmt/core.h>

namespace kb {

namespace {

constexpr int kFastestPlainSpeed = 449;  // words per minute; above it eSpeak turns to another library
constexpr int kHighestPitch = 99;
constexpr int kAmplitude = 70;  // per cent; at 100 some voices clip

int collect(short* samples, int count, espeak_EVENT* events) {
    auto& wave = *static_cast<Wave*>(events->user_data);
    // eSpeak marks the end of a synthesis with a call whose samples are null; it adds nothing
    // here. Returning 0 tells the library to carry on.
    for (int i = 0; samples && i < count; ++i) wave.samples.push_back(static_cast<float>(samples[i]) / INT16_MAX);
    return 0;
}

bool start() {
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT error = nullptr;
    const bool started = espeak_ng_Initialize(&error) == ENS_OK &&
                         espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) == ENS_OK;
    espeak_ng_ClearErrorContext(&error);
    if (started) espeak_SetSynthCallback(collect);
    return started;
}

}  // namespace

Wave readAloud(const std::string& text, const char* voice, int wordsPerMinute, int pitch) {
    static std::mutex mutex;
    // Held for the whole call, since concurrent calls would share one voice, one set of parameters
    // and the `complained` flag.
    const std::lock_guard lock(mutex);
    static const bool started = start();
    static bool complained = false;

    Wave wave;
    if (!started || espeak_ng_SetVoiceByName(voice) != ENS_OK) {
        if (!std::exchange(complained, true)) {
            fmt::print(stderr, "No eSpeak NG voice is installed; the game runs without speech.\n");
        }
        return wave;
    }
    espeak_ng_SetParameter(espeakRATE, std::min(wordsPerMinute, kFastestPlainSpeed), 0);
    espeak_ng_SetParameter(espeakPITCH, std::clamp(pitch, 0, kHighestPitch), 0);
    espeak_ng_SetParameter(espeakVOLUME, kAmplitude, 0);
    espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &wave);
    // The factor is eSpeak's rate over the engine's: if eSpeak delivers half of kSampleRate, it is
    // 0.5.
    return std::move(wave.speedUp(static_cast<float>(espeak_ng_GetSampleRate()) / kSampleRate));
}

}  // namespace kb
