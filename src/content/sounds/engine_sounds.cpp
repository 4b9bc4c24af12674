#include "content/sounds/engine_sounds.h"

#include <fmt/core.h>

#include "content/sounds/engine_model.h"
#include "content/sounds/recipes.h"
#include "engine/math/math.h"

namespace kb::sounds {

namespace {

/// Each layer's engine speed over the first's. EngineSound bends a layer's pitch up as it leaves and down as it comes
/// in; these steps make two neighbours sound the same note while both are heard.
constexpr std::array<float, kEngineLayerCount> kLayerSpeeds{1.000f, 1.230f, 1.387f, 1.643f, 1.960f, 2.275f,
                                                            2.635f, 2.980f, 3.332f, 3.648f, 4.002f, 4.362f,
                                                            4.772f, 5.221f, 5.717f, 6.260f};

constexpr float kIdleLoad = 0.5f;
// Decibels. EngineSound idles its first layer at volume 0.7.
constexpr float kLoopLoudness = -22;
constexpr float kFirstLayerLoudness = -19;
constexpr float kLayeredIdleLoudness = kFirstLayerLoudness - 3.1f;
constexpr float kLastLayerLoudness = -15;

// Seconds. An idle is listened to for long, so it repeats less often.
constexpr float kIdleLoopTime = 2;
constexpr float kLayerLoopTime = 0.7f;
constexpr float kWarmUpTime = 0.12f;
constexpr float kSeamTime = 0.04f;

/// How long each part of a start takes, in seconds.
struct Start {
    float cranking, rising, total, fadeOut;
    float flare;         ///< The highest speed over the idle's.
    float idleLoudness;  ///< Of the running sound that takes over.
};
constexpr Start kEverydayStart{0.55f, 0.25f, 1.5f, 0.01f, 1.55f, kLoopLoudness};
constexpr Start kSportingStart{0.85f, 0.38f, 3.12f, 0.14f, 2.9f, kLayeredIdleLoudness};
constexpr float kCrankingRpm = 270;

std::string clipName(std::string_view what, EngineKind kind, int number = 0) {
    return fmt::format("{} {} {}", what, static_cast<int>(kind), number);
}

/// About that long, but a whole number of cycles, so that the firings stay in step across the seam.
SharedClip steady(Assets& assets, std::string_view name, EngineKind kind, float speed, float load, float about,
                  float loudness) {
    const EngineModel& model = engineModel(kind);
    const float rpm = model.idleRpm * speed;
    const float cycle = 120 / rpm;
    const float seconds = std::round(about / cycle) * cycle;
    return cachedClip(assets, name, seconds, [&model, rpm, load, seconds, loudness] {
        return runEngine(model, kWarmUpTime + seconds, {{0, rpm}}, {{0, load}})
            .loop(seconds, kSeamTime)
            .level(loudness);
    });
}

/// The whine sags each time that a piston comes up against its compression.
Wave starterMotor(const EngineModel& model, float seconds) {
    const float compression = std::max(120 / (kCrankingRpm * static_cast<float>(model.firingOrder.size())), 0.07f);
    const float note = 0.34f * model.idleRpm;
    Curve<float> frequency{{0, note / 2}};
    Curve<float> effort{{0, 0}};
    for (float time = compression / 2; time < seconds; time += compression) {
        frequency.insert(frequency.end(), {{time, note * 1.06f}, {time + compression / 2, note * 0.88f}});
        effort.insert(effort.end(), {{time, 0.4f}, {time + compression / 2, 1}});
    }
    Wave motor = Wave::tone(seconds, frequency, {0.5f, 0.6f, 1, 0.4f, 0.3f, 0.25f, 0.1f});
    motor.add(Wave::noise(seconds).bandPass(1300, 0.9f), 2.5f).envelope(effort).lowPass(3500).fade(0.02f, 0.16f);
    return std::move(motor.add(knock({{420, 0.012f, 3}, {1700, 0.005f, 2}})));
}

Wave startEngine(const EngineModel& model, const Start& start) {
    const float caught = start.cranking;
    const float highest = caught + start.rising;
    const float settled = start.total - 0.3f;
    const Curve<float> rpm{{caught, kCrankingRpm},
                           {highest, model.idleRpm * start.flare, Ease::SineOut},
                           {settled, model.idleRpm, Ease::QuadOut}};
    const Curve<float> load{{0, 0},           {0.1f, 0.25f},
                            {caught, 0.25f},  {caught + 0.06f, 0.95f},
                            {highest, 0.85f}, {highest + 0.25f, kIdleLoad}};
    Wave sound = runEngine(model, start.total, rpm, load);

    Wave idle;
    idle.samples.assign(sound.samples.begin() + static_cast<std::ptrdiff_t>(sampleCount(settled)), sound.samples.end());
    sound.gain(fromDecibels(start.idleLoudness - idle.loudness()));
    sound.add(starterMotor(model, caught + 0.2f).level(start.idleLoudness)).fade(0.001f, start.fadeOut);
    return std::move(sound.level(sound.loudness()));
}

}  // namespace

SharedClip starter(Assets& assets, EngineKind kind) {
    const bool everyday = kind == EngineKind::SmallPetrol || kind == EngineKind::Diesel || kind == EngineKind::Bike;
    const Start& start = everyday ? kEverydayStart : kSportingStart;
    return cachedClip(assets, clipName("starter", kind), start.total,
                      [kind, &start] { return startEngine(engineModel(kind), start); });
}

SharedClip engineLoop(Assets& assets, EngineKind kind) {
    return steady(assets, clipName("engine loop", kind), kind, 1, kIdleLoad, kIdleLoopTime, kLoopLoudness);
}

SharedClip engineLayer(Assets& assets, EngineKind kind, int layer) {
    const float speed = kLayerSpeeds.at(static_cast<std::size_t>(layer));
    const float height = static_cast<float>(layer) / (kEngineLayerCount - 1);
    return steady(assets, clipName("engine layer", kind, layer), kind, speed, lerp(kIdleLoad, 1, 2 * height),
                  layer == 0 ? kIdleLoopTime : kLayerLoopTime, lerp(kFirstLayerLoudness, kLastLayerLoudness, height));
}

SharedClip bikeLayer(Assets& assets, BikeLayer layer) {
    // The idle is heard together with the coasting loop at pitch 1, so that one is exactly an octave above it.
    constexpr float kRunningSpeed = 2;
    constexpr EngineKind kBike = EngineKind::Bike;
    switch (layer) {
        case BikeLayer::Coasting:
            return steady(assets, "bike coasting", kBike, kRunningSpeed, 0.35f, kIdleLoopTime, -21);
        case BikeLayer::Pulling: return steady(assets, "bike pulling", kBike, kRunningSpeed, 1, kIdleLoopTime, -16);
        case BikeLayer::Idle: break;
    }
    return engineLoop(assets, kBike);
}

}  // namespace kb::sounds
