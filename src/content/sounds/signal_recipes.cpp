#include "content/sounds/recipes.h"

namespace kb::sounds {

namespace {

struct Note {
    float time;  ///< Seconds, like the length.
    int pitch;   ///< MIDI number.
    float length;
};

/// Good news rings.
Wave chimes(float seconds, std::initializer_list<Note> notes) {
    Wave sound(seconds);
    for (const Note& note : notes) sound.add(chime(noteFrequency(note.pitch), note.length / 3), 1, note.time);
    return sound.reverb(0.7f, 0.2f);
}

/// Bad news is held, in a reedy voice that carries over an engine without being harsh.
Wave reeds(float seconds, std::initializer_list<Note> notes) {
    Wave sound(seconds);
    for (const auto& [time, pitch, length] : notes) {
        Wave reed = Wave::tone(length, {{0, noteFrequency(pitch)}}, {1, 0.25f, 0.4f, 0.1f, 0.14f, 0.03f, 0.04f});
        sound.add(reed.decay(1.5f * length).fade(0.012f, length / 3), 1, time);
    }
    return sound.reverb(0.5f, 0.18f);
}

}  // namespace

Wave acknowledge(float seconds) {
    return Wave::tone(0.2f, {{0, noteFrequency(86)}}, {1, 0.1f, 0.05f}).fade(0.006f, 0.05f).resize(seconds);
}

Wave dingDong(float seconds) {
    return chimes(seconds, {{0, 79, 0.8f}, {0.38f, 75, 0.9f}});
}

Wave deduction(float seconds) {
    return reeds(seconds, {{0, 70, 0.22f}, {0.24f, 66, 0.55f}});
}

Wave disqualification(float seconds) {
    return reeds(seconds, {{0, 67, 0.28f}, {0.3f, 66, 0.28f}, {0.6f, 65, 0.28f}, {0.9f, 64, 1}, {0.9f, 52, 1}});
}

Wave menuClick(float seconds) {
    const Wave pop = Wave::tone(seconds, {{0, 1250}, {0.025f, 880, Ease::QuadOut}}, {1, 0.15f}).decay(0.016f);
    return Wave(seconds).add(pop).add(knock({{2800, 0.002f}}), 0.25f);
}

Wave menuConfirm(float seconds) {
    return chimes(seconds, {{0, 77, 0.2f}, {0.08f, 84, 0.4f}});
}

Wave menuRefuse(float seconds) {
    return reeds(seconds, {{0, 57, 0.09f}, {0.12f, 55, 0.14f}});
}

/// A puff from a spray gun, and the gleam that it leaves.
Wave paint(float seconds) {
    Wave spray = Wave::noise(0.42f).bandPass(4200, 1.1f).lowPass(7000).fade(0.03f, 0.3f);
    return chimes(seconds, {{0.22f, 89, 0.2f}, {0.29f, 96, 0.25f}}).gain(0.13f).add(spray);
}

/// Light gathering into the lamps: a glow that rises, and a bright chime as the flares come home.
Wave lightOpen(float seconds) {
    Wave glow = Wave::tone(0.62f, {{0, 330}, {0.62f, 990, Ease::SineIn}}, {1, 0.3f, 0.1f}).fade(0.3f, 0.12f);
    Wave air = swish(0.62f, 2600, 0.9f);
    return chimes(seconds, {{0.56f, 88, 0.35f}, {0.63f, 95, 0.45f}})
        .gain(0.5f)
        .add(glow, 0.25f)
        .add(air, 0.22f)
        .reverb(0.5f, 0.18f);
}

/// The flares flying off: the same glow falling away, after a softer chime.
Wave lightClose(float seconds) {
    Wave glow = Wave::tone(0.7f, {{0, 990}, {0.7f, 300, Ease::SineOut}}, {1, 0.3f, 0.1f}).fade(0.04f, 0.45f);
    Wave air = swish(0.7f, 2000, 0.9f);
    return chimes(seconds, {{0, 95, 0.25f}, {0.07f, 88, 0.3f}})
        .gain(0.35f)
        .add(glow, 0.25f, 0.1f)
        .add(air, 0.22f, 0.1f)
        .reverb(0.5f, 0.18f);
}

/// Panels unlatching and lifting away from the frame: a soft thump, a rush of air and a patter of catches.
Wave explode(float seconds) {
    Wave sound(seconds);
    sound.add(Wave::tone(0.4f, {{0, 150}, {0.4f, 60, Ease::QuadOut}}, {1, 0.4f}).decay(0.1f), 0.55f);
    sound.add(swish(0.9f, 1300, 0.6f), 0.35f, 0.08f);
    for (int catchNo = 0; catchNo < 6; ++catchNo) {
        const float pitch = 2100 + 260.0f * (catchNo % 3);
        sound.add(knock({{pitch, 0.012f}, {2.7f * pitch, 0.005f, 0.4f}}), 0.22f, 0.3f + 0.085f * catchNo);
    }
    return std::move(sound.reverb(0.45f, 0.16f));
}

/// The paint wheel opening: three quick notes up.
Wave colorWheel(float seconds) {
    return chimes(seconds, {{0, 84, 0.12f}, {0.05f, 88, 0.12f}, {0.1f, 91, 0.22f}});
}

/// A sheen of new paint running over the body, and a glint where it ends.
Wave carColorChange(float seconds) {
    Wave sheen = Wave::noise(1.2f, 7).bandPass(5200, 1.4f).lowPass(8000).fade(0.5f, 0.5f);
    Wave hum = Wave::tone(1.2f, {{0, 660}, {1.2f, 880, Ease::SineInOut}}, {1, 0.2f}).fade(0.4f, 0.6f);
    return chimes(seconds, {{1.1f, 96, 0.25f}}).gain(0.2f).add(sheen, 0.5f).add(hum, 0.12f).reverb(0.4f, 0.15f);
}

}  // namespace kb::sounds
