/*
 * Checks which sounds count as playing and what is really heard. The timing tests write
 * isPlaying() down as a string, frame by frame, and expect the same string whatever the output, so
 * game logic cannot depend on the sound hardware. The mix tests record the game's output and
 * measure its loudness in decibels and its strongest frequency.
 */
#include "engine/audio/audio_source.h"

#include <cstdlib>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_stream.h"
#include "engine/scene/scene.h"
#include "support/listening.h"

namespace kb {
namespace {

constexpr float kNote = 1000;

// The samples are made by the lambda only when they are asked for; the length is given separately,
// so timing works without them.
SharedClip note(float seconds) {
    return std::make_shared<AudioClip>(seconds, [seconds] { return Wave::tone(seconds, {{0, kNote}}).gain(0.5f); });
}

/// Whether a source plays, every quarter of a second of an eventful run.
std::string playingStates(SoundOutput output) {
    Game game({.sound = output});
    AudioSource& source = game.scene().add("Source").add<AudioSource>(note(1));
    std::string states;
    // Appends a mark per frame and a space per group, so the groups of the expected string match
    // the calls below one to one.
    const auto watch = [&](int frames) {
        for (; frames > 0; --frames) {
            game.frame(0.25f);
            states += source.isPlaying() ? '#' : '.';
        }
        states += ' ';
    };
    // Stopping the game's time must not stop the sound, so the 1 s note still ends with the fourth
    // frame: "###..".
    game.clock().timeScale = 0;
    source.play();
    watch(5);
    source.play();
    source.mute = true;
    // A paused note stands still but counts as playing, hence five marks, more than its length
    // would allow.
    game.audio().setPaused(true);
    watch(5);
    source.ignoreListenerPause = true;
    // The note held by the pause now runs, at double pitch. Its 1 s lasts 0.5 s, so it plays after
    // one frame and is over after two.
    source.pitch = 2;
    watch(3);
    source.loop = true;
    source.play();
    watch(4);
    source.object().setActive(false);
    // Playing on an inactive object does nothing, and the request is not made up for later.
    source.play();
    watch(1);
    source.object().setActive(true);
    // A one-shot counts as playing too. It takes the source's pitch but not its loop, so it ends
    // after 0.5 s: "#.".
    source.playOneShot(note(1));
    watch(2);
    return states;
}

constexpr std::string_view kPlayingStates = "###.. ##### #.. #### . #. ";

TEST(AudioTiming, FollowsTheUnscaledClockWhateverTheOutput) {
    EXPECT_EQ(playingStates(SoundOutput::None), kPlayingStates);
    EXPECT_EQ(playingStates(SoundOutput::Buffer), kPlayingStates);
}

TEST(AudioTiming, IsTheSameWithADeviceAndWithoutOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, since OpenAL chooses its driver only once
    const auto runOn = [](const char* driver) {
        setenv("ALSOFT_DRIVERS", driver, 1);
        setenv("ALSA_CONFIG_PATH", "/dev/null", 1);  // leaves ALSA no card
        // The comparison becomes the exit code, 0 when the states match, since the child process
        // has no other way to report.
        std::exit(playingStates(SoundOutput::Device) != kPlayingStates);
    };
    EXPECT_EXIT(runOn("null"), testing::ExitedWithCode(0), "^$");
    // Without a card the game must say so in one line and keep the same timing.
    EXPECT_EXIT(runOn("alsa"), testing::ExitedWithCode(0), "^No sound device[^\n]*\n$");
}

TEST_F(GameTest, ASilentGameNeverSynthesises) {
    // The clip's generator fails the test if it runs at all.
    const auto clip = std::make_shared<AudioClip>(1, [] {
        ADD_FAILURE();
        return Wave();
    });
    scene().add("Source").add<AudioSource>(clip).play();
    run(0.5f);
}

class MixTest : public ListeningTest {
protected:
    MixTest() {
        source.loop = true;
        source.playOnEnable = true;
    }
    float loudness() { return listen(0.15f).left().loudness(); }

    Object& ears = scene().add("Ears").add<AudioListener>().object();
    // At 1000 Hz, 0.1 s holds exactly 100 periods, so the loop has no jump at its seam.
    AudioSource& source = scene().add("Source").add<AudioSource>(note(0.1f));
};

TEST_F(MixTest, VolumePitchMuteAndPauseAreHeard) {
    const float full = loudness();
    EXPECT_GT(full, -15);
    // Volumes above 1 count as 1.
    source.volume = 1.7f;
    EXPECT_NEAR(loudness(), full, 0.1f);
    source.volume = 0.5f;
    game.audio().setVolume(0.5f);
    // The two volumes multiply to 0.25, which is 12 dB less.
    EXPECT_NEAR(loudness(), full - 12, 0.2f);
    source.pitch = 1.5f;
    EXPECT_NEAR(strongestFrequency(listen(0.1f).left(), 500, 2000), 1.5f * kNote, 10);

    source.mute = true;
    EXPECT_LT(loudness(), kInaudible);
    source.mute = false;
    game.audio().setPaused(true);
    EXPECT_LT(loudness(), kInaudible);
    game.audio().setPaused(false);
    EXPECT_NEAR(loudness(), full - 12, 0.2f);
    source.object().destroy();
    EXPECT_LT(loudness(), kInaudible);
}

TEST_F(MixTest, ASpatialSourceHasASideFadesWithDistanceAndShiftsAsItMoves) {
    source.spatialBlend = 1;
    const float close = loudness();
    source.object().setPosition({0, 0, 4 * source.minDistance});
    // Loudness falls with the inverse of the distance beyond minDistance: four times as far is a
    // quarter of the amplitude, or -12 dB.
    EXPECT_NEAR(loudness(), close - 12, 0.2f);

    // The listener now faces -x, which puts the source at +z on its right.
    ears.setRotation(euler(0, -90, 0));
    const Recording fromTheRight = listen(0.15f);
    EXPECT_GT(fromTheRight.right().loudness(), fromTheRight.left().loudness() + 6);

    source.object().setPosition({0, 0, source.maxDistance});
    EXPECT_LT(listen(0.15f).right().loudness(), kInaudible);
    for (int frame = 0; frame < 60; ++frame) {
        // Moves towards the listener at 34.3 m a second, a tenth of the speed of sound, which
        // raises the 1000 Hz to 1000 / 0.9, about 1111 Hz.
        source.object().setPosition(source.object().position() - kForward * 34.3f * kFrameTime);
        frames();
    }
    EXPECT_NEAR(strongestFrequency(game.audio().takeRecording().right(), 900, 1200), kNote / 0.9f, 10);
}

TEST_F(MixTest, ChannelsAreGivenBack) {
    source.loop = false;
    // Far more starts than a device has channels. Unless they are given back, the one-shot at the
    // end would find none and stay silent.
    for (int frame = 0; frame < 600; ++frame) {
        source.play();
        frames();
    }
    run(0.5f);
    source.playOneShot(note(0.2f));
    EXPECT_GT(loudness(), -15);
}

TEST_F(ListeningTest, AStreamPlaysWhatIsPushedOnceAndRecoversFromRunningDry) {
    AudioStream& stream = scene().add("Film").add<AudioStream>();
    frames();
    for (const float frequency : {500.0f, 800.0f}) {
        stream.push(toPcm16(Wave::tone(0.2f, {{0, frequency}}).gain(0.5f).samples), 1, kSampleRate);
        EXPECT_NEAR(strongestFrequency(listen(0.2f).left(), 400, 900), frequency, 5);
        // The pushed 0.2 s are used up, so the stream runs dry here; the second tone shows that it
        // starts again by itself.
        EXPECT_LT(listen(0.2f).left().loudness(), kInaudible);
    }
}

}  // namespace
}  // namespace kb
