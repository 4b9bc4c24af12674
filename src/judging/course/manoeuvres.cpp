// The hill start and the T-parking.

#include "car/car_controller.h"
#include "drivescene/course/examiner.h"
#include "judging/course/line_judge.h"

namespace kb {
namespace {

/// Of a rotation's y, which is the sine of half the heading: beyond it the car faces the back of the bay.
constexpr float kNoseFirst = 0.9f;

// The two boxes set their flags separately, so this holds while the car is in both at once.
bool inHillBox(const GearSwich& hub) {
    return hub.UvarChk7 == 1 && hub.UvarChk8 == 1;
}

// The car must be clear of the bay mouth, have met the four zones in order, and not have parked
// yet.
bool readyToPark(const GearSwich& hub) {
    return hub.TvarChk == 0 && hub.Tvar == kParkingZones && hub.TparkingChk == Parked::No;
}

}  // namespace

void GStopLinecollider::enterHill() {
    GearSwich& hub = *imt3;
    const bool stopped = hub.Uvar == kHillStopMade;
    if (InColl == InCode::HillBoxLower) hub.UvarChk7 = 1;
    if (InColl == InCode::HillBoxUpper) hub.UvarChk8 = 1;
    if (OutColl == OutCode::HillTop && hub.UvarChk2 == 0) {
        if (!stopped) {
            // Set before the fault is reported, so that crossing the top again without a stop does
            // not disqualify twice.
            hub.UvarChk2 = 1;
            disqualify(CourseFault::NoStopOnHill);
        } else if (mytimer30 < 0) {
            disqualify(CourseFault::HillStartLate);
        }
    }
    if (OutColl == OutCode::BelowHillBox && stopped && hub.UvarChk == 0) {
        hub.UvarChk = 1;
        deduct(CourseFault::RolledBack);
    }
    // `UvarChk3` is set by `stayOnHill`, so the foot of the hill counts only once the car has been
    // in the hill box.
    if (OutColl == OutCode::HillFoot && hub.UvarChk3 == 1) disqualify(CourseFault::RolledFarBack);
}

void GStopLinecollider::stayOnHill() {
    // `AniImsi` belongs to the zone, not to the hub, so a zone asks for the stop at most once.
    if (!inHillBox(*imt3) || imt3->Uvar == kHillStopMade || AniImsi) return;
    AniImsi = true;
    imt3->UvarChk3 = 1;
    imt3->pointer9->setActive(true);
    imt3->showHelp(CourseHelp::HillStop);
}

void GStopLinecollider::timeHill() {
    GearSwich& hub = *imt3;
    if (inHillBox(hub) && hub.imt->breakon == 1) {
        mytimer10 -= frameTime();
        hub.timertext->setText(mytimer10 > 0 ? Words(clockText(mytimer10)) : hub.gamjumtxtGp(CourseHelp::HillGo));
        if (mytimer10 <= 0 && hub.Uvar != kHillStopMade) {
            hub.Uvar = kHillStopMade;
            hub.pointer9->setActive(false);
            hub.helptextClear();
        }
    } else if (inHillBox(hub) && hub.Uvar != kHillStopMade) {
        // Letting go of the brake too soon starts the hold again: after two of the three seconds,
        // the next press counts from three.
        mytimer10 = kHoldTime;
    }
    // Every zone counts its own copy, starting when the hub shows the stop as made. That is why
    // the HillTop zone can test its own `mytimer30` in `enterHill`.
    if (hub.Uvar == kHillStopMade) mytimer30 -= frameTime();
}

void GStopLinecollider::enterParking() {
    GearSwich& hub = *imt3;
    if (OutColl == OutCode::BayMouth) hub.TvarChk = imt4->GvarOut = OutCode::BayMouth;
    // With `Tvar` at 0 the zone must be ParkingArea (3), at 1 PastBay (4), and so on to BayEnd
    // (6). Without the upper limit, a `Tvar` of 4 would match HillBoxLower (7).
    if (hub.Tvar < kParkingZones && InColl == InCode::ParkingArea + hub.Tvar) ++hub.Tvar;
    // Follows the count, because entering BayEnd may itself bring `Tvar` to four.
    if (InColl == InCode::BayEnd && readyToPark(hub)) {
        hub.pointer8->setActive(true);
        hub.pointer9->setActive(true);
    }
}

void GStopLinecollider::stayInParking() {
    GearSwich& hub = *imt3;
    // Tested before the car is accepted into the bay, so the brake is looked at on a later call
    // than the one that sets InBay.
    if (hub.TparkingChk == Parked::InBay && hub.sidegearswnum == 0) {
        hub.TparkingChk = Parked::Braked;
        hub.pointer3->setActive(false);
        hub.helptext->setText(term("course.notice.leaveBay"));
        hub.gamjumwin(CourseFault::Parked);
    }
    if (InColl != InCode::BayEnd || !readyToPark(hub)) return;
    // The pointers to the bay and to the brake stay until the car stands in it the right way round.
    if (std::abs(hub.MainCar->rotation().y) > kNoseFirst) return hub.showHelp(CourseHelp::NoseFirst);
    hub.pointer8->setActive(false);
    hub.pointer9->setActive(false);
    hub.TparkingChk = Parked::InBay;
    hub.Tok->play();
    hub.showHelp(CourseHelp::InBay);
    hub.pointer3->setActive(true);
}

void GStopLinecollider::timeParking() {
    if (InColl != InCode::ParkingArea || imt3->TparkingChk != Parked::No || imt3->Tvar == 0) return;
    mytimer120 -= frameTime();
    if (mytimer120 >= 0) return;
    // Refilled, so that another 120 seconds without parking cost another deduction.
    mytimer120 = kParkingTime;
    deduct(CourseFault::ParkingTooLong);
}

}  // namespace kb
