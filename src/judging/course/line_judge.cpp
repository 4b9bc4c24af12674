// The order of the course's zones, its crossing and its acceleration section.

#include "judging/course/line_judge.h"

#include "car/car_controller.h"
#include "common/tags.h"
#include "engine/physics/collider.h"
#include "judging/signals/phases.h"

namespace kb {
namespace {

constexpr int kPassMark = 80;
constexpr float kSectionSpeed = 20;
constexpr float kCancelDelay = 0.3f;  // seconds
/// The texture offset of a sign that is no light, and lets everything by.
constexpr float kAlwaysOpen = 1.56f;

bool isAny(int code, std::initializer_list<int> codes) {
    return std::ranges::find(codes, code) != codes.end();
}

}  // namespace

// The zone is judged against the codes left by earlier zones, so `GvarIn` and `GvarOut` are stored
// last; stored sooner, they would make `judgeRoute` and `endsTurn` compare the zone with itself.
// Two steps do write early: `enterParking` at the bay mouth, and `judgeSignal` when the light lets
// the car by.
void GStopLinecollider::onTriggerEnter(Collider& other) {
    if (other.object().tag != tags::kMainCar) return;
    if (InColl == InCode::Acceleration) imt3->SpeedVar2 = 1;
    // A score of 80 passes and 79 fails.
    if (OutColl == OutCode::Result) deduct(imt3->score >= kPassMark ? CourseFault::Passed : CourseFault::Failed);
    enterHill();
    enterParking();
    judgeSignal();
    judgeRoute();
    // Whether a turn has ended is settled now, from the old codes; which signal is lit is read 0.3
    // seconds later.
    if (endsTurn()) callAfter("WayLightChk2", kCancelDelay, &GStopLinecollider::WayLightChk2);

    if (OutColl == OutCode::Exit1 && imt4->GvarOut == OutCode::Turn3 && imt3->arrowlight1 == 0) {
        deduct(CourseFault::NoSignalAtCrossing);
    }
    // Meeting Bay while ParkingArea is still the last inward code means that PastBay was left out.
    if (InColl == InCode::Bay && imt4->GvarIn == InCode::ParkingArea) deduct(CourseFault::ParkingOutOfOrder);
    if (OutColl == OutCode::ParkingPassed && imt4->GvarOut == OutCode::Exit3 && imt3->TparkingChk == Parked::No) {
        disqualify(CourseFault::ParkingSkipped);
    }

    // None leaves the remembered code alone, so a zone that has just an `OutColl` does not wipe
    // out the last `InColl` here.
    if (InColl != InCode::None) imt4->GvarIn = InColl;
    if (OutColl != OutCode::None) imt4->GvarOut = OutColl;
}

void GStopLinecollider::onTriggerStay(Collider& /*other*/) {
    stayInParking();
    stayOnHill();
    const float speed = imt3->imt->currentSpeed;
    if (InColl == InCode::Acceleration) {
        imt3->SpeedVar2 = 1;  // the wait after an earlier speeding may run out in here
        // The two seconds at 20 or more add up over several stretches, because slowing down does
        // not refill `mytimer2`.
        if (speed >= kSectionSpeed) mytimer2 -= frameTime();
        if (mytimer2 <= 0) imt3->SpeedVar = 1;
    }
    if (InColl == InCode::Crossing && speed < 1 && !CrossImsi) {
        mytimer20 -= frameTime();
        CrossImsi = mytimer20 < 0;
        if (CrossImsi) deduct(CourseFault::BlockedCrossing);
    }
}

void GStopLinecollider::onTriggerExit(Collider& other) {
    if (other.object().tag != tags::kMainCar) return;
    // InBay here means that the car stood in the bay, but `stayInParking` has not seen the brake
    // since.
    if (InColl == InCode::Bay && imt3->TparkingChk == Parked::InBay) deduct(CourseFault::NoParkingBrake);
    if (InColl == InCode::Acceleration) {
        imt3->SpeedVar2 = 0;
        if (imt3->SpeedVar != 1) deduct(CourseFault::TooSlowInSection);
    }
    // `enterParking` put BayMouth into `TvarChk`, and `readyToPark` refuses until it is 0 again,
    // so the car must be clear of the mouth before its parking counts.
    if (OutColl == OutCode::BayMouth) imt3->TvarChk = 0;
    if (InColl == InCode::HillBoxLower || InColl == InCode::HillBoxUpper) {
        (InColl == InCode::HillBoxLower ? imt3->UvarChk7 : imt3->UvarChk8) = 0;
        imt3->pointer9->setActive(false);
        imt3->timertext->setText({});
    }
}

void GStopLinecollider::onFrame() {
    timeHill();
    timeParking();
}

// Differs from `disqualify` in the sound alone; both hand the code to `gamjumwin`.
void GStopLinecollider::deduct(CourseFault::Code code) const {
    imt3->gamjumwin(code);
    imt3->gamjum->play();
}

void GStopLinecollider::disqualify(CourseFault::Code code) const {
    imt3->gamjumwin(code);
    imt3->silkyuck->play();
}

void GStopLinecollider::judgeSignal() {
    if (!UpC) return;
    const float StopLineY = UpC->materials[0]->textureOffset.y;
    const bool stopLine = isAny(InColl, {InCode::StopLine1, InCode::StopLine2, InCode::StopLine3});
    // Phases are compared exactly, and one that matches no branch has no effect here.
    if ((stopLine && StopLineY == SimultaneousPhase::kGo) || StopLineY == kAlwaysOpen) {
        imt4->GvarIn = InColl;
    } else if (stopLine && StopLineY == SimultaneousPhase::kRed) {
        disqualify(CourseFault::RedLight);
    }
}

// Each entry pairs the zone just entered with the codes before it. Coming in over StopLine1 leaves
// 111 in `GvarIn`; meeting Exit1 next is then off course, while Exit3 is not. The loop does not
// stop at the first match.
void GStopLinecollider::judgeRoute() const {
    using namespace InCode;
    const int in = imt4->GvarIn, out = imt4->GvarOut;
    const bool justTurned = isAny(in, {BackOnRing, OffRing});
    const bool wrongTurns[] = {
        OutColl == OutCode::Exit1 && isAny(in, {StopLine1, StopLine3, WrongWay}),
        isAny(OutColl, {OutCode::Exit2, OutCode::WrongWay}) || isAny(InColl, {WrongWay, StopLine3}),
        OutColl == OutCode::Exit3 && isAny(in, {StopLine2, StopLine3, WrongWay}),
        OutColl == OutCode::BeforeTurnIn && (out == OutCode::BeforeTurnOut || justTurned),
        OutColl == OutCode::BeforeTurnOut && (out == OutCode::BeforeTurnIn || justTurned),
        InColl == BackOnRing && (out == OutCode::BeforeTurnIn || in == OffRing),
        InColl == OffRing && (out == OutCode::BeforeTurnOut || in == BackOnRing),
        InColl == SecondArm && out == OutCode::Turn5,
    };
    for (const bool wrong : wrongTurns) {
        if (wrong) disqualify(CourseFault::OffCourse);
    }
}

bool GStopLinecollider::endsTurn() const {
    using namespace OutCode;
    const int in = imt4->GvarIn, out = imt4->GvarOut;
    if ((InColl == InCode::OffRing && out == BeforeTurnIn) || (InColl == InCode::BackOnRing && out == BeforeTurnOut) ||
        (OutColl == ParkingPassed && in == InCode::ParkingArea) || (OutColl == Exit1 && in == InCode::StopLine2)) {
        return true;
    }
    // The turns above are accepted whatever the signals show; those below need at least one signal
    // on already.
    if (imt3->arrowlight1 == 0 && imt3->arrowlight2 == 0) return false;
    // Turn2, Turn3 and Turn5 directly follow the turn numbered one lower, as 8 follows 7. Turn4
    // does not, since the crossing lies between it and Turn3, so it looks for BackOnRing instead.
    return (InColl == InCode::AfterHill && out == HillTop) || (OutColl == Turn1 && out == ParkingPassed) ||
           (isAny(OutColl, {Turn2, Turn3, Turn5}) && out == OutColl - 1) ||
           (OutColl == Turn4 && in == InCode::BackOnRing);
}

void GStopLinecollider::WayLightChk2() {
    // Equal values mean that both signals are off or both are on, and neither case is touched.
    if (imt3->arrowlight1 == imt3->arrowlight2) return;
    imt3->arrowlight1 == 1 ? imt3->allowlightSW() : imt3->allowlightSW2();
}

}  // namespace kb
