/*
 * Hides the indicators when an obstacle enters the trigger and shows them again when one leaves;
 * the beep also needs the lever to point the sensor's way. Only untagged and traffic objects count
 * as obstacles.
 */
#include "car/parking_beeper.h"

#include "common/tags.h"
#include "drivescene/gear_swich.h"
#include "engine/physics/collider.h"

namespace kb {
namespace {

bool isObstacle(const Collider& collider) {
    const std::string& tag = collider.object().tag;
    return tag == kUntagged || tag == tags::kTraffic;
}

}  // namespace

void ParkingBeeper::onTriggerEnter(Collider& other) {
    if (!isObstacle(other)) return;
    showClear(false);
    if (imt2->lever() == towards_) Beep->play();
}

void ParkingBeeper::onTriggerStay(Collider& /*other*/) {
    // Shifting away or keyswnum falling to 0 silences the beep without waiting for the obstacle to
    // leave.
    if (imt2->lever() != towards_ || imt2->keyswnum == 0) Beep->stop();
}

void ParkingBeeper::onTriggerExit(Collider& other) {
    if (!isObstacle(other)) return;
    Beep->stop();
    showClear(true);
}

void ParkingBeeper::showClear(bool clear) {
    for (const Ref<Object>& indicator : {Sensor3, Sensor2, Sensor1}) {
        if (indicator) indicator->setActive(clear);
    }
}

}  // namespace kb
