/*
 * Synthesises the game's sounds and measures the samples, without playing them. One helper judges
 * each clip by its mean, peak, loudness and ends, and two tests run it over the effects, engines
 * and bike layers. The others compare clips that follow one another in play: a starter with its
 * idle, and each engine layer with the one before.
 */
#include <numeric>

#include "content/sounds/effects.h"
#include "content/sounds/engine_model.h"
#include "support/listening.h"

namespace kb {
namespace {

void expectClean(const SharedClip& clip, bool loops) {
    const Wave wave = clip->synthesise();
    const float mean = std::accumulate(wave.samples.begin(), wave.samples.end(), 0.0f) / wave.samples.size();
    EXPECT_NEAR(mean, 0, 0.01f);  // also false for NaN
    EXPECT_LT(wave.peak(), 0.96f);
    EXPECT_GT(wave.loudness(), -30);
    if (loops) {
        EXPECT_LE(seamSharpness(wave), 1);
    } else {
        // A clip played once starts from silence and ends in it, so a first or last sample away
        // from zero would be heard as a click; a loop is judged at its seam instead.
        EXPECT_LT(std::abs(wave.samples.front()) + std::abs(wave.samples.back()), 0.001f);
    }
}

/// Of the last 0.25 s before that time.
float loudnessUpTo(const SharedClip& clip, float time) {
    return clip->synthesise().resize(time).loop(0.25f, 0).loudness();
}

using SoundsTest = GameTest;

TEST_F(SoundsTest, NoEffectClipsOrClicks) {
    for (int i = 0; i < kSoundEffectCount; ++i) {
        SCOPED_TRACE(i);
        expectClean(sounds::effect(game.assets(), SoundEffect{i}), sounds::isLoop(SoundEffect{i}));
    }
}

TEST_F(SoundsTest, NoEngineClipsOrClicks) {
    for (int i = 0; i < kEngineKindCount; ++i) {
        SCOPED_TRACE(i);
        expectClean(sounds::starter(game.assets(), EngineKind{i}), false);
        expectClean(sounds::engineLoop(game.assets(), EngineKind{i}), true);
        for (int layer = 0; layer < kEngineLayerCount; ++layer) {
            SCOPED_TRACE(layer);
            expectClean(sounds::engineLayer(game.assets(), EngineKind{i}, layer), true);
        }
    }
    expectClean(sounds::bikeLayer(game.assets(), BikeLayer::Coasting), true);
    expectClean(sounds::bikeLayer(game.assets(), BikeLayer::Pulling), true);
}

TEST_F(SoundsTest, AStarterEndsAsLoudAsTheIdleThatFollows) {
    Assets& assets = game.assets();
    EXPECT_NEAR(loudnessUpTo(sounds::starter(assets, EngineKind::Diesel), 1.5f),
                sounds::engineLoop(assets, EngineKind::Diesel)->synthesise().loudness(), 1.5f);
    // The idle is scaled by 0.7 before the comparison, and the starter is measured over the
    // quarter second that ends at 3 s.
    EXPECT_NEAR(loudnessUpTo(sounds::starter(assets, EngineKind::V10), 3),
                sounds::engineLayer(assets, EngineKind::V10, 0)->synthesise().gain(0.7f).loudness(), 1.5f);
}

TEST_F(SoundsTest, NeighbouringLayersSoundTheSameNoteAsOneHandsOverToTheNext) {
    // The pitch that EngineSound gives to a layer as it fades out, and to the next at that moment.
    constexpr std::pair<float, float> kHandovers[kEngineLayerCount - 1] = {
        {1.12f, 0.91f},  {1.12f, 0.993f}, {1.12f, 0.946f}, {1.12f, 0.939f}, {1.11f, 0.956f},
        {1.1f, 0.95f},   {1.09f, 0.964f}, {1.08f, 0.966f}, {1.06f, 0.968f}, {1.06f, 0.967f},
        {1.06f, 0.973f}, {1.06f, 0.969f}, {1.06f, 0.969f}, {1.06f, 0.966f}, {1.06f, 0.968f}};
    const EngineModel& model = engineModel(EngineKind::V12);
    // A cylinder of a four-stroke engine fires once in two turns, hence 120 and not 60: 600 rpm
    // with twelve cylinders would give 5 * 12 = 60 Hz.
    float note = model.idleRpm / 120 * static_cast<float>(model.firingOrder.size());
    for (int layer = 1; layer < kEngineLayerCount; ++layer) {
        const auto [leaving, coming] = kHandovers[layer - 1];
        // At the handover both layers must sound alike, so note * leaving = next * coming; the
        // first pair asks for a rise of 1.12 / 0.91, about 1.23.
        const float expected = note * leaving / coming;
        const Wave wave = sounds::engineLayer(game.assets(), EngineKind::V12, layer)->synthesise().resize(0.25f);
        // The narrow band keeps the search off the octaves above and below. The measured note, not
        // the expected one, is the base for the next layer.
        note = strongestFrequency(wave, 0.8f * expected, 1.25f * expected);
        EXPECT_NEAR(note / expected, 1, 0.01f) << layer;
    }
}

}  // namespace
}  // namespace kb
