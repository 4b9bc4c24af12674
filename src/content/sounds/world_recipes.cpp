#include "content/sounds/recipes.h"
#include "engine/math/random.h"

namespace kb::sounds {

namespace {

constexpr float kLeadIn = 0.3f;  // seconds for the filters of a loop of noise to settle
constexpr float kSeam = 0.1f;

}  // namespace

Wave crossingBell(float seconds) {
    // An electric bell struck twice a second: a bright bar with a buzz of its hammer.
    Wave sound(seconds);
    for (float time = 0; time < seconds; time += 0.5f) {
        Wave strike = chime(1180, 0.22f).add(chime(1570, 0.12f), 0.45f);
        strike.add(knock({{3100, 0.004f, 0.5f}}), 0.3f);
        sound.add(strike, 1, time);
    }
    return std::move(sound.wrap(seconds).saturate(1.3f).lowPass(7000));
}

Wave schoolBell(float seconds) {
    // The playground's chime over a loudspeaker: four bars struck in two phrases, the second answering the first.
    constexpr int kNotes[] = {76, 72, 74, 67, 67, 74, 76, 72};
    Wave sound(seconds);
    for (int note = 0; note < 8; ++note) {
        const float time = 0.7f * static_cast<float>(note) + (note >= 4 ? 0.5f : 0);
        sound.add(chime(noteFrequency(kNotes[note]), note == 3 || note == 7 ? 0.9f : 0.6f), 1, time);
    }
    return std::move(sound.bandPass(1200, 0.5f).reverb(0.6f, 0.25f));
}

Wave trainRumble(float seconds) {
    // Wheels over rail joints: pairs of knocks that come round with each car, over a low roll of steel and air.
    const float total = kLeadIn + seconds;
    Wave sound = Wave::noise(total, 21).lowPass(180).gain(3);
    sound.add(Wave::noise(total, 22).bandPass(900, 0.7f).lowPass(2500), 0.35f);
    Random random(23);
    for (float time = kLeadIn; time < total; time += 0.7f) {
        for (const float after : {0.0f, 0.11f}) {
            const float body = random.range(150, 190);
            sound.add(knock({{body, 0.03f}, {3.1f * body, 0.012f, 0.6f}}), 0.8f, time + after);
        }
    }
    return sound.lowPass(5000).loop(seconds, kSeam);
}

Wave carWash(float seconds) {
    // Jets hissing on glass and steel, and the slap of brushes that swells as they turn.
    const float total = kLeadIn + seconds;
    Wave sound = Wave::noise(total, 31).highPass(1200).lowPass(7000).gain(0.9f);
    Wave brushes = Wave::noise(total, 32).bandPass(420, 0.8f).gain(2.5f);
    Curve<float> beat;
    for (float time = 0; time <= total; time += 0.25f)
        beat.push_back({time, (static_cast<int>(time * 4) % 2) ? 0.35f : 1});
    sound.add(brushes.envelope(beat), 0.9f);
    sound.add(Wave::tone(total, {{0, 96}}, {1, 0.5f, 0.3f}), 0.12f);  // the pump
    return sound.loop(seconds, kSeam);
}

Wave liftMotor(float seconds) {
    // A hydraulic pump: a hum with its whine, a rush of oil, starting and stopping with a thump.
    const Curve<float> spinUp{{0, 0.6f}, {0.4f, 1}, {seconds - 0.4f, 1}, {seconds, 0.7f}};
    Curve<float> hum = spinUp, whine = spinUp;
    for (Keyframe<float>& key : hum) key.value *= 120;
    for (Keyframe<float>& key : whine) key.value *= 760;
    Wave sound = Wave::tone(seconds, hum, {1, 0.8f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.15f});
    sound.add(Wave::tone(seconds, whine, {1, 0.3f}), 0.35f);
    sound.add(Wave::noise(seconds, 41).bandPass(900, 1.2f), 0.5f);
    sound.envelope({{0, 0}, {0.3f, 1}, {seconds - 0.5f, 1}, {seconds, 0}});
    sound.add(knock({{70, 0.05f}, {210, 0.02f, 0.6f}}), 0.6f, seconds - 0.45f);
    return std::move(sound.lowPass(4000));
}

Wave repair(float seconds) {
    // An impact wrench at the wheels and a few blows of a mallet on a panel.
    Wave sound(seconds);
    Random random(51);
    for (const float start : {0.1f, 1.1f}) {
        Wave whirr = Wave::tone(0.55f, {{0, 260}, {0.5f, 330}}, {1, 0.6f, 0.5f, 0.3f});
        for (float time = 0; time < 0.55f; time += 0.028f) whirr.add(knock({{2400, 0.003f}}), 0.5f, time);
        sound.add(whirr.saturate(2).fade(0.02f, 0.08f), 0.6f, start);
    }
    for (float time = 1.9f; time < seconds - 0.2f; time += random.range(0.25f, 0.4f)) {
        const float body = random.range(520, 680);
        sound.add(knock({{body, 0.04f}, {2.7f * body, 0.015f, 0.7f}}), 0.8f, time);
    }
    return std::move(sound.reverb(0.5f, 0.25f));
}

Wave monorail(float seconds) {
    // Traction motors' whine over the tyres' roll on the beam.
    const float total = kLeadIn + seconds;
    Wave sound = Wave::noise(total, 61).lowPass(300).gain(2);
    sound.add(Wave::tone(total, {{0, 620}}, {1, 0.3f, 0.15f}), 0.18f);
    sound.add(Wave::tone(total, {{0, 1240}}, {1, 0.2f}), 0.06f);
    return sound.lowPass(6000).loop(seconds, kSeam);
}

Wave footstep(float seconds, std::uint64_t seed) {
    // The heel lands, and the sole rolls down after it, grinding the grit.
    Random random(seed);
    Wave sound(seconds);
    const float heel = random.range(85, 120);
    sound.add(knock({{heel, 0.025f}, {2.6f * heel, 0.01f, 0.5f}}), 0.9f);
    const float roll = random.range(0.035f, 0.06f);
    Wave scuff = Wave::noise(0.12f, 100 + seed).bandPass(random.range(2200, 3200), 1.2f);
    scuff.envelope({{0, 0}, {0.012f, 1}, {0.05f, 0.35f, Ease::QuadOut}, {0.12f, 0}});
    Wave grit(0.12f);
    for (int grain = 0; grain < 14; ++grain)
        grit.add(knock({{random.range(3500, 6500), 0.002f}}), random.range(0.1f, 0.3f), random.range(0, 0.08f));
    sound.add(scuff.add(grit).normalise(), 0.55f, roll);
    return std::move(sound.lowPass(8000).fade(0.001f, 0.05f));
}

}  // namespace kb::sounds
