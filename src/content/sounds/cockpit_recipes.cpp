/*
 * Synthesises the sounds of the controls, seat belt, horn and doors from short knocks, swishes,
 * tones and chimes. The recipes layer these parts with add, which takes a gain and then a start
 * time in seconds. The wiper, belt chime and horn end in wrap or loop, because they are played
 * round and round.
 */
#include "content/sounds/recipes.h"

namespace kb::sounds {

namespace {

/// Two horns a major third apart. Both notes fit the loop a whole number of times.
Wave hornPair(float seconds, const Curve<float>& tuning) {
    Wave sound(seconds);
    for (const float note : {410.0f, 512.0f}) {
        Curve<float> frequency = tuning;
        // The tuning holds ratios, not hertz, so each note scales its own fresh copy. A key of
        // 0.93 takes the 410 Hz note down to about 381 Hz.
        for (Keyframe<float>& key : frequency) key.value *= note;
        sound.add(Wave::tone(seconds, frequency, {0.8f, 1, 0.7f, 0.55f, 0.6f, 0.45f, 0.25f, 0.15f, 0.08f, 0.04f}));
    }
    return std::move(sound.normalise().saturate(1.2f).lowPass(4500));
}

// Shared by the gear lever, parking brake, belt buckle and both door sounds, so a change here is
// heard in all five.
Wave latch() {
    return knock({{900, 0.008f, 0.7f}, {2300, 0.006f}, {4200, 0.003f, 0.5f}});
}

}  // namespace

Wave buttonClick(float seconds) {
    const Wave press = knock({{520, 0.006f, 0.7f}, {1900, 0.003f}, {3800, 0.002f, 0.5f}});
    // The release is the press again, faster, quieter and 45 ms later.
    return Wave(seconds).add(press).add(Wave(press).speedUp(1.25f), 0.45f, 0.045f);
}

Wave gearLever(float seconds) {
    const Wave gate = knock({{170, 0.02f}, {480, 0.012f, 0.9f}, {1400, 0.005f, 0.6f}});
    return Wave(seconds).add(latch(), 0.35f).add(swish(0.06f, 900, 1), 0.15f).add(gate, 1, 0.05f);
}

Wave reverseEngaged(float seconds) {
    const Wave clunk = knock({{95, 0.03f}, {260, 0.015f, 0.6f}});
    return Wave(seconds).add(clunk, 0.8f, 0.06f).add(chime(noteFrequency(81), 0.12f), 0.6f, 0.14f);
}

Wave parkingBrake(float seconds) {
    Wave sound = Wave(seconds).add(swish(0.3f, 700, 1), 0.15f);
    float time = 0.01f;
    // The gaps grow from 26 to 50 ms, so the seven clicks run from 0.01 to 0.226 s and leave time
    // at 0.276 s for the closing knock.
    for (float tooth = 0; tooth < 7; ++tooth) {  // the ratchet slows and rises as the cable tightens
        sound.add(latch().speedUp(0.8f + 0.03f * tooth), 0.6f + 0.05f * tooth, time);
        time += 0.026f + 0.004f * tooth;
    }
    return sound.add(knock({{150, 0.02f}, {420, 0.01f, 0.5f}}), 0.8f, time);
}

Wave indicator(float seconds) {
    const Wave tick = knock({{750, 0.006f, 0.6f}, {1650, 0.005f}, {3100, 0.002f, 0.5f}});
    // At 0.68 s the tock falls at 0.34 s, which spaces the two almost evenly when looped.
    return Wave(seconds).add(tick, 1, 0.002f).add(Wave(tick).speedUp(0.76f), 0.75f, seconds / 2);
}

Wave wiper(float seconds) {
    const float stroke = seconds / 2;
    const Wave flip = knock({{130, 0.018f}, {340, 0.01f, 0.5f}});  // the blade turning over
    Wave motor = Wave::tone(stroke, {{0, 118}, {stroke / 2, 135}, {stroke, 120}}, {0.4f, 1, 0.5f, 0.4f, 0.2f, 0.15f});
    motor.fade(0.12f, 0.12f);

    // Twice the loop's length, as the second flip starts 0.05 s before the loop ends and needs
    // room to ring on until wrap.
    Wave sound(2 * seconds);
    for (const auto& [start, rubber] : {std::pair{0.0f, 1250.0f}, {stroke, 950.0f}}) {
        sound.add(swish(stroke, rubber, 1.3f), 1, start)
            .add(motor, 0.07f, start)
            .add(flip, 0.6f, start + stroke - 0.05f);
    }
    return sound.wrap(seconds);
}

Wave beltBuckle(float seconds) {
    Wave sound = Wave(seconds).add(swish(0.4f, 2200, 0.9f), 0.16f).add(latch(), 0.4f, 0.4f);
    return sound.add(knock({{600, 0.008f, 0.6f}, {2700, 0.009f}, {5100, 0.005f, 0.5f}}), 1, 0.46f);
}

Wave beltChime(float seconds) {
    return chime(noteFrequency(79), 0.24f).wrap(seconds);
}

Wave horn(float seconds) {
    // The extra 0.1 s gives loop material beyond the cut for its 20 ms seam.
    return hornPair(seconds + 0.1f, {{0, 1}}).loop(seconds, 0.02f);
}

Wave hornRelease(float seconds) {
    return hornPair(seconds, {{0, 1}, {0.15f, 0.93f}}).decay(0.04f).reverb(0.4f, 0.2f);
}

Wave parkingBeep(float seconds) {
    // The beep fills 0.12 s and resize pads the rest with silence, which sets the gap between
    // repeats.
    return Wave::tone(0.12f, {{0, 1568}}, {1, 0.06f, 0.08f}).fade(0.008f, 0.02f).resize(seconds);
}

Wave doorOpen(float seconds) {
    Wave sound = Wave(seconds).add(latch().speedUp(0.7f), 0.5f);
    sound.add(knock({{140, 0.03f}, {390, 0.016f, 0.8f}, {1250, 0.008f, 0.6f}}), 1, 0.07f);
    return sound.add(swish(0.3f, 500, 0.8f), 0.2f, 0.09f).reverb(0.25f, 0.15f);
}

Wave doorShut(float seconds) {
    Wave sound = Wave(seconds).add(swish(0.1f, 300, 0.7f), 0.15f);
    sound.add(knock({{68, 0.05f}, {135, 0.04f}, {270, 0.025f, 0.8f}, {620, 0.012f, 0.4f}}), 1, 0.07f);
    return sound.add(latch(), 0.4f, 0.09f).reverb(0.3f, 0.15f);
}

}  // namespace kb::sounds
