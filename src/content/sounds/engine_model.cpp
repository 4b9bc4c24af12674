#include "content/sounds/engine_model.h"

#include "engine/math/random.h"

namespace kb {

namespace {

// In the order of EngineKind. The V8 has a cross-plane crank, so each bank fires unevenly: that is its burble.
// clang-format off
constexpr std::array<EngineModel, kEngineKindCount> kModels{{
    // firing order   idle  pulse  uneven pipe   silencer                                              rasp  intake clatter whistle
    {"LLLL",          1150, 0.95f, 0.10f, 11.0f, {{{115, 2.0f, 1.6f}, {260, 2.5f, 1.6f}, {560, 2, 1.0f}}},  0.6f, 0.10f, 0.04f, 0},
    {"LLLL",           850, 1.05f, 0.16f, 16.0f, {{{ 85, 2.0f, 2.0f}, {190, 3.0f, 1.8f}, {430, 3, 1.2f}}},  0.8f, 0.08f, 0.42f, 0.002f},
    {"LRLRLR",         950, 0.75f, 0.10f, 10.0f, {{{130, 2.0f, 1.6f}, {330, 3.0f, 1.7f}, {760, 3, 1.2f}}},  0.9f, 0.14f, 0.03f, 0.004f},
    {"LRRLRLLR",       880, 0.85f, 0.22f, 13.0f, {{{ 90, 2.5f, 2.6f}, {205, 3.0f, 2.0f}, {480, 3, 1.3f}}},  1.5f, 0.10f, 0.03f, 0},
    {"LRLRLRLRLR",    1080, 0.50f, 0.26f,  7.5f, {{{170, 2.5f, 1.6f}, {470, 3.5f, 2.0f}, {1150, 3, 1.8f}}}, 1.5f, 0.16f, 0.04f, 0},
    {"LRLRLRLRLRLR",  1130, 0.38f, 0.09f,  6.0f, {{{220, 2.0f, 1.4f}, {660, 3.0f, 2.2f}, {1700, 3, 2.0f}}}, 1.1f, 0.14f, 0.03f, 0},
    {"LLLL",          1400, 0.42f, 0.20f,  4.6f, {{{190, 2.5f, 1.8f}, {520, 3.0f, 1.8f}, {1350, 3, 1.3f}}}, 1.6f, 0.14f, 0.09f, 0},
}};
// clang-format on

constexpr float kMillisecond = 0.001f;
constexpr float kCycleRpm = 120;  // the speed at which every cylinder fires once a second
constexpr float kReferenceRpm = 1000;
constexpr float kPulseLength = 9;      // times its time to the peak
constexpr float kMisfire = 0.09f;      // how far one firing differs from the next in strength
constexpr float kTimingSlop = 0.015f;  // and in time, as a share of the gap between them
constexpr float kRightPipe = 1.23f;    // times the left
constexpr float kRightGain = 0.62f;    // the listener is nearer to the left
constexpr float kRightLag = 0.7f * kMillisecond;
constexpr float kOpenEnd = -0.45f;  // a pulse comes back from the end of a pipe upside down

/// The pressure at the exhaust valves of each bank.
struct Banks {
    Wave left, right;
};

/// A sharp rise and a slow fall, x e^(1 - x), placed between samples so that high notes stay in tune.
void addPulse(Wave& wave, double time, float peakTime, float strength) {
    const double start = time * kSampleRate;
    const double width = static_cast<double>(peakTime) * kSampleRate;
    const auto end = std::min(wave.samples.size(), static_cast<std::size_t>(start + kPulseLength * width));
    for (auto i = static_cast<std::size_t>(start) + 1; i < end; ++i) {
        const auto x = static_cast<float>((static_cast<double>(i) - start) / width);
        wave.samples[i] += strength * x * std::exp(1 - x);
    }
}

Banks fire(const EngineModel& model, float seconds, const Curve<float>& rpm, const Curve<float>& load, Random& chance) {
    const std::size_t cylinders = model.firingOrder.size();
    Random build(cylinders);  // the same engine at every speed
    std::vector<float> strengths(cylinders);
    for (float& strength : strengths) strength = 1 + model.unevenness * build.range(-1, 1);

    Banks banks{Wave(seconds), Wave(seconds)};
    std::size_t cylinder = 0;
    for (double time = 0; time < seconds; cylinder = (cylinder + 1) % cylinders) {
        const float speed = valueAt(rpm, static_cast<float>(time));
        const float gap = kCycleRpm / (speed * static_cast<float>(cylinders));
        const float strength = valueAt(load, static_cast<float>(time)) * strengths[cylinder];
        const float slop = gap * chance.range(0, kTimingSlop);
        addPulse(model.firingOrder[cylinder] == 'L' ? banks.left : banks.right, time + slop,
                 model.pulseTime * kMillisecond * std::sqrt(kReferenceRpm / speed),
                 strength * (1 + chance.range(-kMisfire, kMisfire)));
        time += gap;
    }
    return banks;
}

Wave exhaust(const EngineModel& model, Banks banks) {
    Wave& pipes = banks.left.echo(model.pipeTime * kMillisecond, kOpenEnd, 0.6f);
    pipes.add(banks.right.echo(model.pipeTime * kRightPipe * kMillisecond, kOpenEnd, 0.6f), kRightGain, kRightLag);
    pipes.highPass(40);

    Wave sound = Wave(pipes).gain(0.4f);
    for (const auto& [frequency, q, gain] : model.silencer) sound.add(Wave(pipes).bandPass(frequency, q), gain);
    return std::move(sound.saturate(model.rasp).gain(1 / model.rasp));
}

Wave turbocharger(float seconds, Curve<float> rpm, const Curve<float>& load) {
    for (Keyframe<float>& key : rpm) key.value = 1400 + 0.55f * key.value;
    return std::move(Wave::tone(seconds, rpm).envelope(load));
}

}  // namespace

const EngineModel& engineModel(EngineKind kind) {
    return kModels.at(static_cast<std::size_t>(kind));
}

Wave runEngine(const EngineModel& model, float seconds, const Curve<float>& rpm, const Curve<float>& load) {
    Random chance(static_cast<std::uint64_t>(rpm.back().value));
    Banks banks = fire(model, seconds, rpm, load, chance);
    const Wave pulses = Wave(banks.left).add(banks.right);
    Wave sound = exhaust(model, std::move(banks));

    // Both noises come in gusts, one for each firing: the air's long and soft, the knock's short and hard.
    const Wave noise = Wave::noise(seconds, chance.bits());
    sound.add(Wave(pulses).lowPass(70).multiply(noise).bandPass(750, 0.8f), 10 * model.intake);
    Wave knock = Wave(pulses).multiply(noise);
    sound.add(Wave(knock).bandPass(1500, 3), 4 * model.clatter).add(knock.bandPass(2900, 4), 3 * model.clatter);
    if (model.whistle > 0) sound.add(turbocharger(seconds, rpm, load), model.whistle);
    return std::move(sound.highPass(30).lowPass(4500));
}

}  // namespace kb
