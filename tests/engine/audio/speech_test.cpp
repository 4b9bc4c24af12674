/*
 * Checks spoken text on two levels. The Speech tests send requests to a running game, listen to
 * its output and compare the list of what was spoken. The SpokenClip tests synthesise a clip
 * directly and measure its samples, also in a process of its own where no voice data can be found.
 */
#include "engine/audio/speech.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "support/listening.h"

namespace kb {
namespace {

using testing::ElementsAre;

constexpr const char* kPhrase = "Fasten your seat belt, then start the engine.";

class SpeechTest : public ListeningTest {
protected:
    float loudness() { return listen(0.4f).left().loudness(); }
    Speech& speech = game.speech();
};

TEST_F(SpeechTest, ARequestReplacesTheLastAndMutingSilencesAtOnce) {
    speech.speak("Replaced at once", "English");
    // Comes within the same frame as the request before, which is therefore neither heard nor
    // listed.
    speech.speak(kPhrase, "English");
    EXPECT_GT(loudness(), -25);
    // A silent request still replaces the phrase being spoken, so the sound stops.
    speech.speak(kPhrase, "English", {.volume = 0});
    EXPECT_LT(loudness(), kInaudible);

    speech.speak("안전벨트를 매고 시동을 거십시오.", "Korean");
    EXPECT_GT(loudness(), -25);
    speech.setMuted(true);
    EXPECT_LT(loudness(), kInaudible);
    speech.speak("Never heard", "English");
    // An unknown language must be passed over without failing.
    speech.speak("No such voice", "Martian");
    run(3);
    EXPECT_FALSE(speech.speaking());
    // The phrase is listed once although it was requested twice: requests that are replaced at
    // once, silent, muted or without a voice are left out.
    EXPECT_THAT(speech.spoken(), ElementsAre(kPhrase, "안전벨트를 매고 시동을 거십시오."));
}

TEST(SpokenClip, FillsMostOfItsLengthAndIsNeverCutShort) {
    const struct {
        const char* culture;
        const char* text;
        float rate = 1;
    } cases[] = {
        {"English", kPhrase},
        {"English", kPhrase, 1.5f},
        {"English", "Go."},
        {"English", "W & W @ 77% + 7777"},  // far longer than it looks
        {"Korean", "300미터 앞에서 우회전입니다."},
        {"Korean", "기어를 D에 넣었다가, 다시 P로 옮기십시오."},
    };
    for (const auto& [culture, text, rate] : cases) {
        SCOPED_TRACE(text);
        const Wave wave = spokenClip(text, voicesFor(culture).front(), rate)->synthesise();
        // Searches backwards for the last sample that can be heard. Its distance from the end is
        // the silent tail, so a last loud sample kSampleRate / 10 samples before the end means 0.1
        // s.
        const auto last = std::find_if(wave.samples.rbegin(), wave.samples.rend(), [](float x) { return x > 0.02f; });
        const float silentTail = static_cast<float>(last - wave.samples.rbegin()) / kSampleRate;
        // A tail of almost nothing would mean that the last word was cut off, and a long one that
        // the clip's length was guessed far too high.
        EXPECT_GT(silentTail, 0.04f);
        EXPECT_LT(silentTail, 0.9f);
        EXPECT_LT(wave.peak(), 1);
    }
}

TEST(SpokenClip, IsSilenceOfTheSameLengthWhenNoVoiceIsInstalled) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, since eSpeak starts only once
    const auto speakWithoutData = [] {
        // Has to be set before the first synthesis, as eSpeak looks for its data when it starts.
        setenv("ESPEAK_DATA_PATH", "/", 1);
        const SharedClip clip = spokenClip(kPhrase, voicesFor("English").front());
        // Exits with 0 only for pure silence of at least 2 s. The clip is synthesised twice here,
        // yet the message may appear only once.
        std::exit(clip->synthesise().peak() > 0 || clip->synthesise().seconds() < 2);
    };
    EXPECT_EXIT(speakWithoutData(), testing::ExitedWithCode(0), "^No eSpeak NG voice[^\n]*\n$");
}

}  // namespace
}  // namespace kb
