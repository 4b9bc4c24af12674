/*
 * Reacts to the car's passage through the zones along the route, from pulling away to the school
 * zones. StartCol's zones share one step counter, imt4->z, so their meaning depends on the order
 * in which they are reached. NaviColl stores the next instruction in imt4 and then has Navi2()
 * draw it, and Navi2onoff hides it again. The advice zones share a single help line and therefore
 * check whose text is on it before clearing.
 */
#include "judging/road/route_zones.h"

#include "common/tags.h"
#include "engine/physics/collider.h"

namespace kb {
namespace {

// The values of imt4->z. StartLightChk2() moves on by adding one, so the order here must match the
// order of the zones on the road.
enum StartStep : int { kInStartBox, kPulledOut, kReminded, kBeforeTurn, kAfterTurn, kUnderWay };

constexpr float kStartCheckDelay = 0.1f;  // seconds

bool drivesFreely(const Collider& other) {
    return other.object().tag == tags::kFreeJuhang;
}

}  // namespace

void StartCol::onFrame() {
    // The reminder goes as soon as the left signal is off, without waiting for the next zone; the
    // step itself does not change.
    if (imt4->z == kReminded && imt3->arrowlight1 == 0 && imt3->pointer11->activeSelf()) hideReminder();
}

void StartCol::onTriggerEnter(Collider& other) {
    if (isCandidate(other)) callAfter("StartLightChk2", kStartCheckDelay, &StartCol::StartLightChk2);
}

void StartCol::onTriggerExit(Collider& other) {
    if (isCandidate(other)) callAfter("StartLightChk", kStartCheckDelay, &StartCol::StartLightChk);
}

void StartCol::StartLightChk() {
    // Only the first exit counts. The step moves on even after a fault, so a bad start is marked
    // once.
    if (imt4->z != kInStartBox) return;
    if (!leftSignalled() || imt3->arrowlight2 != 0) imt4->Gamjum(RoadFault::StartNotSignalled);
    imt4->z = kPulledOut;
}

void StartCol::StartLightChk2() {
    const bool left = imt3->arrowlight1 == 1;
    const bool right = imt3->arrowlight2 == 1;
    switch (imt4->z) {
        case kPulledOut:
            if (left) {
                imt3->helptext->setText(term("road.leftSignalOff"));
                imt3->pointer11->setActive(true);
            }
            break;
        case kReminded:
            if (left) imt4->Gamjum(RoadFault::StartSignalLeftOn);
            hideReminder();
            break;
        case kBeforeTurn:
            // Passes with the right signal alone, or with arrowRChk set, which covers a signal
            // that the steering has just cancelled.
            if ((left || !right) && imt3->arrowRChk != 1) imt4->Gamjum(RoadFault::TurnNotSignalled);
            break;
        case kAfterTurn:
            if (right && !left) imt3->allowlightSW2();
            break;
        // In the start box (0) and once under way (5) an entry must not advance the step: leaving
        // the box does the first, and the second is the end.
        default: return;
    }
    ++imt4->z;
}

void StartCol::hideReminder() {
    imt3->helptext->setText("");
    imt3->pointer11->setActive(false);
}

void StopTruck2::onTriggerEnter(Collider& other) {
    if (!isCandidate(other)) return;
    if (CollName == kHit) imt4->Gamjum(RoadFault::HitStoppedTruck);
    if (CollName == kTooClose) imt4->Gamjum(RoadFault::TooCloseToTruck);
}

void StopTruck::onStart() {
    constexpr float kPeriod = 0.8f;  // seconds
    // Off at 0 s, on at 0.4 s, off at 0.8 s: the two repeats are half a period apart, so the
    // lenses are lit half the time.
    repeat("allowlight2", 0, kPeriod, &StopTruck::allowlight2);
    repeat("allowlight3", kPeriod / 2, kPeriod, &StopTruck::allowlight3);
}

void StopTruck::light(bool on) {
    for (const Ref<Object>& lens : lenses) lens->setActive(on);
}

void NaviColl::onTriggerEnter(Collider& other) {
    if (!isCandidate(other)) return;
    imt4->Navi2Var = Navi2;
    if (CollN == 10 || CollN == 150 || CollN == 300) {
        // The zone at 150 is stored as 100 because Navi2() looks its phrase up by the announced
        // distance.
        imt4->NaviDistance = CollN == 150 ? 100 : CollN;
        NaviObject2->setActive(true);
        Mtext->setText(std::to_string(imt4->NaviDistance));
        NaviAnim->setBool("Open", true);
        callAfter("NaviOff", 4, &NaviColl::NaviOff);
    }
    // Without an instruction the arrow stays as it was. Otherwise this check also keeps the index
    // into NaviSprites within 0 to 3.
    if (NaviNum < Instruction::Left || NaviNum > Instruction::TurnAround) return;
    NaviObject->sprite = NaviSprites[NaviNum - Instruction::Left];
    imt4->NaviVar = NaviNum;
    imt4->Navi2();
}

void NaviColl::NaviOff() {
    NaviAnim->setBool("Open", false);
    // The panel stays active for another second so that it can slide out before it is switched
    // off.
    callAfter("NaviOff2", 1, &NaviColl::NaviOff2);
}

void RouteAdvice::onTriggerEnter(Collider& other) {
    if (!isCandidate(other)) return;
    imt3->helptext->setText(advice);
    // Read back from the help line rather than from the advice, so that onTriggerExit() compares
    // like with like.
    shown_ = imt3->helptext->text();
    if (phrase != 0) imt3->VoiceMessage(phrase);
}

/// The advice comes back after a passing message has had the line.
void RouteAdvice::onTriggerStay(Collider& other) {
    if (isCandidate(other) && imt3->helptext->text().empty()) imt3->helptext->setText(advice);
}

void RouteAdvice::onTriggerExit(Collider& other) {
    // If another message has replaced the advice, it is left alone.
    if (isCandidate(other) && imt3->helptext->text() == shown_) imt3->helptextClear();
}

void Navi2onoff::onTriggerExit(Collider& /*other*/) {
    imt4->Navi2Var = ArrowStyle::Hidden;
    imt4->Navi2();
}

void SafeZoneEnt::onTriggerEnter(Collider& other) {
    if (isCandidate(other)) imt4->SafeZoneChk = 1;
}

void SafeZoneEnt::onTriggerStay(Collider& other) {
    // The isPlaying() test lets a chime finish; without it the sound would start anew at every
    // step above the limit.
    if (drivesFreely(other) && imt3->SpeedCom >= chimeSpeed_ && !SpeedDing->isPlaying()) SpeedDing->play();
}

void SafeZoneEnt::onTriggerExit(Collider& other) {
    // The flag is tested so that the closing message comes only if the candidate was still counted
    // as inside.
    if (isCandidate(other) && imt4->SafeZoneChk == 1) {
        imt4->SafeZoneChk = 0;
        imt3->SchoolMessage2();
    }
    if (drivesFreely(other)) SpeedDing->stop();
    SchoolExit->play();
}

}  // namespace kb
