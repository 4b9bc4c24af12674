/*
 * Runs the last leg of the road test as steps of audiovar. The finish starts a 60-second limit,
 * the Parking step then checks on each call whether the car is parked or the time is up, and
 * Finished makes later calls return early.
 */
#include "car/gear_stick.h"
#include "drivescene/course_faults.h"
#include "drivescene/gear_swich.h"
#include "judging/road/scene_juhang.h"

#include <fmt/core.h>

namespace kb {
namespace {

constexpr float kParkingTime = 60;  // seconds
constexpr float kResultDelay = 1;
constexpr int kParkingLane = 4;
constexpr int kManualParkingLane = 3;

}  // namespace

/// From the road test's finish line to its result.
void GearSwich::guideEndParking() {
    if (audiovar == RoadStep::FinishCrossed && endboxc == 1) {
        audiovar = RoadStep::Parking;
        pointer10->setActive(true);
        showHelp(Message::PullIn);
        mytimer10 = kParkingTime;
    }
    if (audiovar != RoadStep::Parking) return;

    // pointer10 doubles as the latch: hiding it keeps this block from running again. Parking
    // counts even if the signal was never given.
    if (arrowlight1 == 0 && arrowlight2 == 1 && pointer10->activeSelf()) {
        pointer10->setActive(false);
        showParkingHints(true);
        showHelp(manual() ? Message::ParkInFirst : Message::ParkInP);
    }
    mytimer10 -= frameTime();
    // Held at zero, so that the last frame can't show a negative time; 59.876 seconds reads 59:87.
    const int hundredths = static_cast<int>(std::max(mytimer10, 0.0f) * 100);
    timertext->setText(fmt::format("{}:{:02}", hundredths / 100, hundredths % 100));

    const bool parked = sidegearswnum == 0 && (manual() ? imt6->GearNum == ManualGear::First : lever() == Lever::Park);
    // Time matters only while the car isn't parked, so parking on the very frame in which it runs
    // out still counts.
    if (!parked && mytimer10 > 0) return;

    audiovar = RoadStep::Finished;
    timertext->setText({});
    pointer10->setActive(false);
    showParkingHints(false);
    // This branch returns without scheduling EndInvoke, so no verdict from the score can follow
    // the disqualification.
    if (parked && imt4->CRvarIn != (manual() ? kManualParkingLane : kParkingLane)) {
        gamjumwin(CourseFault::ParkedInWrongLane);
        silkyuck->play();
        showHelp(Message::ParkedElsewhere);
        return;
    }
    if (!parked) {
        gamjumwin(CourseFault::TooLate);
        gamjum->play();
    }
    showHelp(Message::AwaitResult);
    callAfter("EndInvoke", kResultDelay, &GearSwich::EndInvoke);
}

void GearSwich::showParkingHints(bool shown) {
    pointer3->setActive(shown);
    pointer92->setActive(shown && manual());
    pointer8->setActive(shown && !manual());
    pointer9->setActive(shown && !manual());
}

}  // namespace kb
