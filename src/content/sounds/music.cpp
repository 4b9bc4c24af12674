#include <array>
#include <map>

#include "content/sounds/recipes.h"
#include "engine/math/random.h"

namespace kb::sounds {

namespace {

/// Notes are MIDI numbers; 0 is a rest.
struct Bar {
    int bass;
    std::array<int, 4> chord;
    std::array<int, 4> tune;  ///< One for each beat, played only the second time round.
};

constexpr std::array<Bar, 8> kBars{{
    {41, {57, 60, 64, 67}, {76, 0, 72, 74}},  // F major ninth
    {40, {55, 59, 62, 67}, {71, 0, 0, 67}},   // E minor seventh
    {38, {53, 57, 60, 64}, {69, 0, 72, 76}},  // D minor ninth
    {36, {52, 55, 59, 62}, {74, 0, 0, 0}},    // C major ninth
    {41, {57, 60, 64, 67}, {76, 0, 79, 76}},
    {45, {55, 60, 64, 67}, {72, 0, 0, 71}},  // A minor seventh
    {38, {53, 57, 60, 64}, {69, 72, 76, 0}},
    {43, {53, 57, 60, 62}, {74, 0, 0, 0}},  // G ninth, suspended
}};
constexpr int kRounds = 2;

/// The chord's notes in turn: the beat, and which of them.
constexpr std::array<std::pair<float, int>, 5> kRipple{{{1.5f, 1}, {2, 3}, {2.5f, 2}, {3, 1}, {3.5f, 2}}};

constexpr float kNoteTime = 4;  // seconds
constexpr float kStrumTime = 0.022f;

/// An electric piano. Two tines a shade out of tune make it shimmer.
Wave pianoNote(int note) {
    const float frequency = noteFrequency(note);
    const float decayTime = 1.1f * std::sqrt(260 / frequency);
    Wave sound = Wave::ring(kNoteTime, frequency, decayTime);
    sound.add(Wave::ring(kNoteTime, frequency * 1.003f, decayTime), 0.3f);
    sound.add(Wave::ring(kNoteTime, frequency * 2, decayTime / 2), 0.35f);
    sound.add(Wave::ring(kNoteTime, frequency * 3, decayTime / 4), 0.12f);
    sound.add(Wave::ring(kNoteTime, frequency * 7, 0.04f), 0.04f);
    return std::move(sound.fade(0.008f, 1.5f));
}

}  // namespace

Wave showroomMusic(float seconds) {
    const float beat = seconds / (kRounds * kBars.size() * 4);
    Wave sound(seconds + kNoteTime);
    std::map<int, Wave> piano;
    Random touch;
    const auto play = [&](int note, float time, float strength) {
        if (note == 0) return;
        if (!piano.contains(note)) piano[note] = pianoNote(note);
        sound.add(piano[note], strength * touch.range(0.85f, 1), time);
    };

    float start = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (const Bar& bar : kBars) {
            play(bar.bass, start, 0.7f);
            for (int i = 0; i < 4; ++i) {
                play(bar.chord[i], start + static_cast<float>(i + 1) * kStrumTime, 0.36f);
                if (round > 0) play(bar.tune[i], start + static_cast<float>(i) * beat, 0.55f);
            }
            for (const auto& [when, index] : kRipple) play(bar.chord[index], start + when * beat, 0.3f);
            start += 4 * beat;
        }
    }
    return std::move(sound.reverb(1.6f, 0.25f).wrap(seconds));
}

}  // namespace kb::sounds
