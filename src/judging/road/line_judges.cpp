/*
 * Turns contact between the car and marked lines or zones into penalties and hints. A trigger
 * event passes heeds() first and is then sorted by CollName in entered(), left() or, for faults
 * that need time, onTriggerStay(); faults end in Gamjum() of imt4. The variant for the last
 * stretch narrows heeds() and extends the same hooks. StopCheck works apart from them, with two
 * independent countdowns while a car is in its zone, and clears on exit what it has shared through
 * imt4->CollName and imt3->Rightturn.
 */
#include "judging/road/line_judges.h"

#include "car/car_controller.h"

namespace kb {
namespace {

constexpr int kTurnOnRedGranted = 7;

}  // namespace

void GamjumLinecollider::onTriggerEnter(Collider& other) {
    if (heeds(other)) entered(other);
}

void GamjumLinecollider::onTriggerExit(Collider& other) {
    if (heeds(other)) left(other);
}

// LaneLine and Waiting do nothing here because they are judged by time in onTriggerStay(), and
// Finish acts in left().
void GamjumLinecollider::entered(const Collider& other) {
    switch (CollName) {
        case PenaltyLine::WrongStreet:
        case PenaltyLine::WrongUTurn: imt4->Gamjum(RoadFault::OffRoute); break;
        case PenaltyLine::SolidLine: imt4->Gamjum(RoadFault::SolidLineCrossed); break;
        case PenaltyLine::CentreLine: imt4->Gamjum(RoadFault::CentreLineCrossed); break;
        case PenaltyLine::RoadEdge: imt4->Gamjum(RoadFault::LeftTheRoad); break;
        case PenaltyLine::StopLine: imt4->Gamjum(RoadFault::StopLineOverrun); break;
        case PenaltyLine::UTurn:
            if (imt3->arrowlight1 == 0) imt4->Gamjum(RoadFault::UTurnNotSignalled);
            break;
        case PenaltyLine::SchoolZone:
            if (isCandidate(other)) imt3->SchoolMessage();
            break;
        case PenaltyLine::Crossing: imt3->CrossMessage(); break;
        default: break;
    }
}

void GamjumLinecollider::onTriggerStay(Collider& other) {
    if (!heeds(other)) return;
    if (CollName == PenaltyLine::LaneLine && runsOut(mytimer5, 5)) imt4->Gamjum(RoadFault::LaneNotKept);
    // runsOut() stands last so that the five seconds pass only while the speed is exactly zero.
    // Lever and brake are read only at the moment the time is up.
    if (CollName == PenaltyLine::Waiting && imt->currentSpeed == 0 && runsOut(mytimer6, 5)) {
        if (imt3->lever() != Lever::Neutral || imt->breakon != 1) imt4->Gamjum(RoadFault::NotInNeutralWhileWaiting);
    }
}

void GamjumLinecollider::left(const Collider& other) {
    switch (CollName) {
        case PenaltyLine::UTurn:
            // While this value stands, Gamjum() drops TwoLanesAtOnce, which a U-turn would
            // otherwise bring on.
            imt4->GvarOut = RoadProgress::kUTurning;
            callAfter("WayLightChk2", 7, &GamjumLinecollider::WayLightChk2);
            break;
        case PenaltyLine::LaneLine: mytimer5 = 5; break;
        case PenaltyLine::SchoolZone:
            if (isCandidate(other)) imt3->SchoolMessage();
            break;
        case PenaltyLine::Finish:
            imt3->audiovar = RoadStep::FinishCrossed;
            imt3->endboxc = 1;
            break;
        default: break;
    }
}

// Acts only if a single signal is still on; with both on neither condition holds.
void GamjumLinecollider::WayLightChk2() {
    if (imt3->arrowlight1 == 1 && imt3->arrowlight2 == 0) imt3->allowlightSW();
    if (imt3->arrowlight2 == 1 && imt3->arrowlight1 == 0) imt3->allowlightSW2();
}

void GamjumLinecolliderEnd::entered(const Collider& other) {
    if (CollName == PenaltyLine::Finish) {
        imt3->SpeakGuide2(Phrase::EndAhead);
        imt3->EndMessage();
        EndJucha->setActive(true);
    }
    // These three codes have no effect on the last stretch. Finish does go on to the base class,
    // whose entered() ignores it.
    const bool ofTheRoute = CollName == PenaltyLine::WrongStreet || CollName == PenaltyLine::WrongUTurn ||
                            CollName == PenaltyLine::Crossing;
    if (!ofTheRoute) GamjumLinecollider::entered(other);
}

void GamjumLinecolliderEnd::left(const Collider& other) {
    if (CollName == PenaltyLine::Finish) imt3->SpeakGuide2(Phrase::ParkNow);
    GamjumLinecollider::left(other);
}

bool StopCheck::heeds(const Collider& other) const {
    return CollName == PenaltyLine::Waiting && (!kind_.candidateOnly || isCandidate(other));
}

void StopCheck::onTriggerEnter(Collider& other) {
    if (heeds(other)) imt4->CollName = RoadProgress::kWaiting;
}

void StopCheck::onTriggerExit(Collider& other) {
    if (!heeds(other)) return;
    imt4->CollName = 0;
    if (kind_.grantsTurnOnRed) imt3->Rightturn = 0;
}

void StopCheck::onTriggerStay(Collider& other) {
    constexpr float kSettlingTime = 6;  // seconds
    if (!heeds(other)) return;
    const bool stopped = imt->currentSpeed <= 0;
    const bool secured = stopped && imt->breakon == 1 && (!kind_.needsNeutral || imt3->lever() == Lever::Neutral);
    // The grant outlasts the stop: it stays when the car moves off again, until onTriggerExit()
    // sets it back to 0.
    if (secured && kind_.grantsTurnOnRed) imt3->Rightturn = kTurnOnRedGranted;
    // Moving or standing secured refills the timer, so only an unbroken unsecured stop counts: 5
    // seconds, a short roll and 5 more mark nothing, while 13 in one go mark twice.
    if (!stopped || secured) {
        mytimer6 = kSettlingTime;
    } else if (runsOut(mytimer6, kSettlingTime)) {
        imt4->Gamjum(RoadFault::NotInNeutralWhileWaiting);
    }

    // Outside the timed phase the patience is refilled, so separate greens do not add up. Inside
    // it the time runs whether or not the car is moving.
    if (!showsTimedPhase()) {
        mytimer20 = kind_.patience;
    } else if (runsOut(mytimer20, kind_.patience)) {
        imt4->Gamjum(RoadFault::StayedThroughGreen);
    }
}

bool StopCheck::showsTimedPhase() const {
    constexpr float kNoSuchPhase = 1.345f;
    // Where UpC is set, imtS is not read. The comparisons below are exact, so the source must
    // carry the phase constants unaltered.
    const float phase = UpC ? UpC->materials[0]->textureOffset.y : imtS->vPos;
    return (CollName2 == kUnused && phase == kNoSuchPhase) ||
           (CollName2 == kLeftArrow && phase == GeneralPhase::kLeftArrow) ||
           (CollName2 == kGreen && phase == GeneralPhase::kGreen);
}

}  // namespace kb
