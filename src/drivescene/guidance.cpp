/*
 * Guides the driver through the help line and through speech in the language of LangData.
 * SpeakInvoke has to run before the voice is needed, as it finds out whether there is one;
 * VoiceMessage and SpeakGuide2 depend on its answer. Several of the written lines clear themselves
 * by a timed call.
 */
#include <fmt/format.h>

#include "common/play_mode.h"
#include "drivescene/gear_swich.h"
#include "engine/audio/speech.h"
#include "engine/game.h"
#include "engine/platform/locale.h"

namespace kb {
namespace {

// Seconds for which a line stays.
constexpr float kCrossingTime = 10;
constexpr float kNoticeTime = 5;

}  // namespace

Words GearSwich::gamjumtxtGp(int slot) const {
    std::string name = fmt::format("message.{}", slot);
    return game().locale().has(name) ? term(std::move(name)) : Words();
}

/// Warms the voice up, unheard, on the two phrases that must come without delay.
void GearSwich::SpeakInvoke() {
    Speech& speech = game().speech();
    CulAvailable2 = speech.hasVoice(LangData);
    speech.speak(NvoiceText[Phrase::Deduction], LangData);
    speech.speak(NvoiceText[Phrase::Disqualified], LangData);
    // Speech stays muted from here until SpeakGuide2 first lets a phrase through.
    speech.setMuted(true);
}

void GearSwich::VoiceMessage(int phrase) {
    if (CulAvailable2) SpeakGuide2(phrase);
}

void GearSwich::SpeakGuide2(int phrase) {
    // TurnLeft and the range from TurnRound to ParkNow pass in any scene, even without
    // CulAvailable2. TurnRight needs the voice and the road test; otherwise a phrase needs the
    // voice and a scene that is no test.
    const bool examinerSaysIt = (CulAvailable2 && phrase == Phrase::TurnRight && SceneChk == PlayMode::RoadTest) ||
                                phrase == Phrase::TurnLeft ||
                                (phrase >= Phrase::TurnRound && phrase <= Phrase::ParkNow);
    if (!NvoiceText.has(phrase) || !(examinerSaysIt || (CulAvailable2 && !isTest(SceneChk)))) return;
    game().speech().speak(NvoiceText[phrase], LangData);
    game().speech().setMuted(false);
}

void GearSwich::EndMessage() {
    showHelp(Message::RoadTestEnding);
}

// Sets no timer, so the line stays until something else replaces or clears it.
void GearSwich::SchoolMessage() {
    showHelp(Message::SchoolZone);
}

void GearSwich::SchoolMessage2() {
    showHelp(Message::SchoolZoneLeft);
    callAfter("SchoolMessage3", kNoticeTime, &GearSwich::helptextClear);
}

void GearSwich::CrossMessage() {
    if (SceneChk != PlayMode::RoadTest) return;
    showHelp(Message::Crossing);
    callAfter("CrossMessage2", kCrossingTime, &GearSwich::helptextClear);
}

void GearSwich::SpeedMessage() {
    showHelp(Message::TooFast);
    callAfter("SpeedMessage2", kNoticeTime, &GearSwich::SpeedMessage2);
}

// speedchk drops together with the text, so the flag doesn't outlast the warning.
void GearSwich::SpeedMessage2() {
    helptextClear();
    speedchk = 0;
}

}  // namespace kb
