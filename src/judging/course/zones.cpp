/*
 * Turns contact with small trigger zones into faults, prompts and progress marks on the
 * `GearSwich` hub that the zones share. Progress kept in the hub, such as the start signal's stage
 * `z`, lets separate zones carry on one sequence, while flags kept in a zone limit how often that
 * zone reacts. Several reactions are put off with `callAfter`, so they read the hub as it is when
 * the delay ends, not as it was on contact.
 */
#include "judging/course/zones.h"

#include "common/tags.h"
#include "drivescene/course/course_steps.h"
#include "engine/audio/speech.h"
#include "engine/game.h"
#include "engine/physics/collider.h"

namespace kb {
namespace {

// Seconds.
constexpr float kMoment = 0.1f;
constexpr float kVerdictDelay = 2;
constexpr float kLineRest = 10;

bool isCandidate(const Collider& collider) {
    return collider.object().tag == tags::kMainCar;
}

void endReminder(GearSwich& hub) {
    hub.helptextClear();
    hub.pointer11->setActive(false);
}

}  // namespace

void StartColGinung::onTriggerEnter(Collider& /*other*/) {
    callAfter("StartLightChk2", kMoment, &StartColGinung::StartLightChk2);
}

void StartColGinung::onTriggerExit(Collider& /*other*/) {
    callAfter("StartLightChk", kMoment, &StartColGinung::StartLightChk);
}

void StartColGinung::onFrame() {
    // The stage and the pointer live in the hub, so whichever start zone runs first clears the
    // reminder and the others then find the pointer off.
    if (imt3->z == StartSignal::Reminded && imt3->arrowlight1 == 0 && imt3->pointer11->activeSelf()) endReminder(*imt3);
}

void StartColGinung::StartLightChk() {
    // Zones after the start box also call this on exit; by then the stage is past InBox and
    // nothing is judged.
    if (imt3->z != StartSignal::InBox) return;
    // The left signal must be on alone; with both on, the fault is still given.
    if (imt3->arrowlight1 != 1 || imt3->arrowlight2 != 0) imt3->gamjumwin(CourseFault::NoSignalAtStart);
    imt3->z = StartSignal::Left;
}

// Leaving the box makes the stage Left, the next zone entered makes it Reminded, and the one after
// that Done. A left signal still on brings a reminder at the first of these two and a fault at the
// second.
void StartColGinung::StartLightChk2() {
    GearSwich& hub = *imt3;
    if (hub.z == StartSignal::Left) {
        hub.z = StartSignal::Reminded;
        // The stage has already moved on, so the next zone judges the signal even if no reminder
        // was needed here.
        if (hub.arrowlight1 != 1) return;
        hub.helptext->setText(term("course.leftSignalOff"));
        hub.pointer11->setActive(true);
        hub.bbic->play();
    } else if (hub.z == StartSignal::Reminded) {
        hub.z = StartSignal::Done;
        if (hub.arrowlight1 == 1) hub.gamjumwin(CourseFault::SignalLeftOn);
        endReminder(hub);
    }
}

void EndCol2::onTriggerEnter(Collider& other) {
    if (!isCandidate(other)) return;
    imt3->pointer10->setActive(false);
    if (imt3->arrowlight2 != 1 || imt3->arrowlight1 != 0) {
        imt3->gamjumwin(CourseFault::NoSignalAtFinish);
        imt3->gamjum->play();
    }
    imt3->showHelp(Message::AwaitResult);
    callAfter("EndChk", kVerdictDelay, &EndCol2::EndChk);
}

void End_Charo::onTriggerEnter(Collider& other) {
    if (!isCandidate(other)) return;
    imt3->endvar = 1;
    imt3->EndInvoke();
}

void endboxcollider::onTriggerEnter(Collider& other) {
    // `CharoChange::CharoC` reads this mark too, and then excuses a right signal that has been on
    // for long.
    if (isCandidate(other)) imt3->endboxc = 1;
}

void DolBalColl::onTriggerEnter(Collider& /*other*/) {
    if (DolBalChk == imt3->randomvar) imt3->DolBalVar = 1;
}

void StonTuchiColl::onTriggerEnter(Collider& other) {
    if (other.object().tag == tags::kWheel) callAfter("seclate", kMoment, &StonTuchiColl::seclate);
}

void StonTuchiColl::seclate() {
    imt3->gamjumwin(CourseFault::KerbHit);
    imt3->silkyuck->play();
}

void LineJudge::touch() {
    // A touch during the rest is dropped and does not prolong it: touches at 0 and 9 seconds give
    // one mark, and another at 11 seconds gives a second.
    if (std::exchange(seclate5, true)) return;
    imt3->gamjum->play();
    imt3->gamjumwin(code_);
    callAfter("seclate", kLineRest, &LineJudge::seclate);
}

void ColZoneEnt1::onTriggerEnter(Collider& other) {
    constexpr float kRest = 3, kChimeTime = 0.7f;  // seconds
    // The tag is tested first, so a collider that is not the player's cannot start the rest.
    if (!tags::isPlayer(other.object().tag) || std::exchange(VoiceOnchk, true)) return;
    callAfter("VoiceIvk", kRest, &ColZoneEnt1::VoiceIvk);
    if (VoiceNum != Phrase::SchoolZone && VoiceNum != Phrase::SpeedLimit) return DDingDDong();
    DingDong->play();
    callAfter("DDingDDong", kChimeTime, &ColZoneEnt1::DDingDDong);
}

void CourseNotice::onTriggerEnter(Collider& /*other*/) {
    const int step = imt3->audiovar;
    const bool free =
        step == CourseStep::Driving || step == CourseStep::SuddenStopDone || step == CourseStep::DrivingOn;
    // `free` is tested before the exchange, so a notice held back by the examiner's step is not
    // used up and can be given on a later entry.
    if (!free || std::exchange(given_, true)) return;
    imt3->helptext->setText(words);
    if (!words.value.empty()) game().speech().speak(imt3->helptext->text(), imt3->LangData);
}

}  // namespace kb
