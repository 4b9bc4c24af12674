/*
 * Judges lane changes from the numbered lane zones that the car enters and leaves. The lane last
 * left, the three latest lanes and the number of zones left are kept in the shared `SceneJuhang`,
 * so neighbouring zones continue one record. Signals are judged on entry, and delayed calls look
 * for two lanes crossed at once or a signal left on.
 */
#include "judging/road/lane_judges.h"

namespace kb {

void CharoChange::onTriggerEnter(Collider& /*other*/) {
    SceneJuhang& test = *imt4;
    test.CRvarIn = CharoColl;
    mytimer62 = kSettlingTime;
    // Shifted from the oldest end, so that no lane is overwritten before it is copied: lanes 1, 2
    // and 3 end up as 3, 2, 1 in `doubleCRck1` to `doubleCRck3`.
    if (test.doubleCRck2 >= 1) test.doubleCRck3 = test.doubleCRck2;
    if (test.doubleCRck1 >= 1) test.doubleCRck2 = test.doubleCRck1;
    test.doubleCRck1 = CharoColl;

    if (test.CRvarOut != CharoColl) {
        callAfter("DoubleCk", 2, &CharoChange::DoubleCk);
        // Lane numbers grow to the right, so going from 2 to 3 asks for the right signal.
        if (judged()) judgeSignal(CharoColl > test.CRvarOut);
    }
    if (test.GvarOut == RoadProgress::kUTurning) callAfter("Uturn", 5, &CharoChange::Uturn);
}

void CharoChange::judgeSignal(bool toRight) {
    const GearSwich& hub = *imt3;
    const bool on = (toRight ? hub.arrowlight2 : hub.arrowlight1) == 1;
    const bool oppositeOn = (toRight ? hub.arrowlight1 : hub.arrowlight2) == 1;
    const bool justCancelled = (toRight ? hub.arrowRChk : hub.arrowLChk) == 1;
    const float stillOwed = toRight ? hub.mytimerArrow2 : hub.mytimerArrow1;

    if ((!on || oppositeOn) && !justCancelled) imt4->Gamjum(RoadFault::LaneChangeNotSignalled);
    if (on && stillOwed >= 0) {
        imt4->Gamjum(RoadFault::SignalTooShort);
        callAfter("CharoC", 7, &CharoChange::CharoC);
    }
    if (on && stillOwed <= 0) {
        for (const float delay : {10.0f, 17.0f}) callAfter("CharoC", delay, &CharoChange::CharoC);
    }
}

void CharoChange::onTriggerStay(Collider& /*other*/) {
    if (imt4->i > 0 && runsOut(mytimer62, kSettlingTime)) imt4->i = 0;
}

void CharoChange::onTriggerExit(Collider& /*other*/) {
    imt4->CRvarOut = CharoColl;
    // The pending checks for a forgotten signal end with this zone; the name must match the one
    // given to `callAfter`.
    cancelTimedCall("CharoC");
    ++imt4->i;
}

void CharoChange::CharoC() {
    constexpr float kOverdue = -10;             // seconds beyond the time owed
    const bool pullingIn = imt3->endboxc == 1;  // for which the examiner has asked for the right signal
    const bool forgotten = (imt3->arrowlight1 == 1 && imt3->mytimerArrow1 <= kOverdue) ||
                           (imt3->arrowlight2 == 1 && imt3->mytimerArrow2 <= kOverdue && !pullingIn);
    if (forgotten && judged() && imt4->CollName == 0) imt4->Gamjum(RoadFault::SignalLeftOn);
}

void CharoChange::DoubleCk() {
    // Lanes 1, 2, 3 differ by two and count; 1, 2, 1 do not.
    if (imt4->i < 2 || std::abs(imt4->doubleCRck3 - imt4->doubleCRck1) != 2) return;
    imt4->Gamjum(RoadFault::TwoLanesAtOnce);
    // Also makes a second pending check return early, so one double change is not reported twice.
    imt4->i = 0;
}

void UnderTunnelFreezone::onTriggerExit(Collider& /*other*/) {
    SceneJuhang& test = *imt4;
    // Makes lane 2 the one last left, so entering lane 2 next is no change, and drops the lanes
    // from before the tunnel.
    test.doubleCRck1 = test.doubleCRck2 = 1;
    test.doubleCRck3 = 0;
    test.CRvarOut = test.CRvarIn = 2;
    test.i = 0;
}

}  // namespace kb
