/*
 * Measures what the Wave operations do to generated tones and noise: the gain of the filters, the
 * smoothness of loops and the loudness after levelling. The operations change the wave they are
 * called on, so a wave that is needed again is copied first.
 */
#include "engine/audio/wave.h"

#include "support/listening.h"

namespace kb {
namespace {

Wave sine(float frequency) {
    // The fades keep clicks at the ends, which hold all frequencies, out of the filter
    // measurements.
    return Wave::tone(0.5f, {{0, frequency}}).fade(0.1f, 0.1f);
}

TEST(Wave, FiltersPassAndStopWhatTheyShould) {
    const auto change = [](float frequency, Wave& (Wave::*filter)(float, float), float q) {
        // The result is the filter's gain in dB at this frequency, with its corner or centre at
        // 1000 Hz.
        return (sine(frequency).*filter)(1000, q).loudness() - sine(frequency).loudness();
    };
    EXPECT_NEAR(change(250, &Wave::lowPass, 0.707f), 0, 0.5f);
    // Two octaves above the corner at 12 dB an octave gives -24.
    EXPECT_NEAR(change(4000, &Wave::lowPass, 0.707f), -24, 1.5f);
    EXPECT_NEAR(change(250, &Wave::highPass, 0.707f), -24, 1.5f);
    EXPECT_NEAR(change(1000, &Wave::bandPass, 10), 0, 0.5f);
    // With q = 10 the band is 1000 / 10 = 100 Hz wide, so 1050 Hz lies on its edge, at half the
    // power.
    EXPECT_NEAR(change(1050, &Wave::bandPass, 10), -3, 0.5f);
}

TEST(Wave, LoopingHidesASeamThatCuttingLeaves) {
    // In 0.3 s there are 60.3 periods of 201 Hz, so a plain cut ends in mid-wave and jumps at the
    // seam.
    const Wave tone = Wave::tone(0.5f, {{0, 201}});
    EXPECT_GT(seamSharpness(Wave(tone).resize(0.3f)), 10);
    const Wave looped = Wave(tone).loop(0.3f, 0.1f);
    EXPECT_EQ(looped.samples.size(), sampleCount(0.3f));
    EXPECT_LT(seamSharpness(looped), 1.1f);
}

TEST(Wave, LevellingReachesItsLoudnessWithoutClipping) {
    EXPECT_NEAR(sine(1000).level(-20).loudness(), -20, 0.01f);
    // The burst dies away within milliseconds, so reaching -6 dB over the whole 0.1 s by gain
    // alone would push its peak past 1.
    EXPECT_LT(Wave::noise(0.1f).decay(0.001f).level(-6).peak(), 1);
}

}  // namespace
}  // namespace kb
