/*
 * Trigger zones become flags and a lane code as a traffic car crosses them, and the lamp methods
 * act on that state. Entering a signal zone arms the blinker, the lane code gives the side, and
 * startBlinker needs both before it schedules anything. Leaving the zone cancels the blinking.
 */
#include <array>

#include "world/traffic/ai_car.h"
#include "world/traffic/stop_blockers.h"
#include "world/traffic/traffic_tags.h"

namespace kb {
namespace {

using namespace TrafficLane;

// The zones that name their turn count as lanes too, so entering one supplies both flag and side.
// A plain signal zone has no row and relies on a code from a lane trigger.
constexpr auto kLaneOfTag = std::to_array<std::pair<std::string_view, int>>({
    {tags::kLane31, SimultaneousLeft},
    {tags::kLane33, SimultaneousRight},
    {tags::kLane41, GeneralLeft},
    {tags::kLane44, GeneralRight},
    {tags::kLeftSignalZone, GeneralLeft},
    {tags::kRightSignalZone, GeneralRight},
});

bool namesItsTurn(std::string_view tag) {
    return tag == tags::kLeftSignalZone || tag == tags::kRightSignalZone;
}

}  // namespace

void AICAR::onTriggerEnter(Collider& other) {
    const std::string& tag = other.object().tag;
    if (Bus && tag == tags::kBusBay) callAfter("BusCol", 7, &AICAR::BusCol);
    // Zones reach a car that is switched off too; it must not be set going.
    if (tag == tags::kSlowZone) {
        SlowZone = true;
        if (running()) setTorques(0.5f * maxTorque, 0, wheels.count());
    }
    if (tag == tags::kSignalZone || namesItsTurn(tag)) arrowlightOnOff = arrowlight1 = true;
    if (namesItsTurn(tag)) ArrowZone = true;
    for (const auto& [laneTag, lane] : kLaneOfTag) {
        if (tag == laneTag) AICarLightColName = lane;
    }
}

void AICAR::onTriggerExit(Collider& other) {
    const std::string& tag = other.object().tag;
    if (Bus && tag == tags::kBusBay) Busstop->setActive(true);
    if (tag == tags::kSlowZone) {
        SlowZone = false;
        if (running()) setTorques(maxTorque, 0, wheels.count());
    }
    if (tag == tags::kSignalZone || namesItsTurn(tag)) {
        arrowlightOnOff = false;
        stopBlinker();
    }
    if (namesItsTurn(tag)) {
        // A code from a plain lane trigger has no such reset when that trigger is left.
        AICarLightColName = 0;
        ArrowZone = false;
    }
}

void AICAR::showBrakeLamps() {
    if (std::exchange(BrakVar, isBraking) == isBraking) return;
    if (bugattiBrake) {
        bugattiBrake->setActive(isBraking);
    } else {
        brakingMesh->materials[0] = isBraking ? activeBrakeLight : idleBrakeLight;
    }
}

void AICAR::startBlinker() {
    constexpr float kPeriod = 0.8f;  // seconds
    if (!arrowlight1 || !arrowlightOnOff) return;
    const int lane = AICarLightColName;
    if ((lane == GeneralLeft || lane == SimultaneousLeft) && (LeftTurnCar == 0 || LeftTurnCar == 14)) {
        // Disarmed only once a side is chosen: a car still without a lane code can try again at
        // the next call, and one already blinking does not schedule twice.
        arrowlight1 = false;
        // Off runs at 0 and 0.8 s, on at 0.4 and 1.2 s, so the lamps change every 0.4 s.
        repeat("allowlightL1", 0, kPeriod, &AICAR::allowlightL1);
        repeat("allowlightL2", kPeriod / 2, kPeriod, &AICAR::allowlightL2);
    } else if (lane == GeneralRight || lane == SimultaneousRight) {
        arrowlight1 = false;
        repeat("allowlightR1", 0, kPeriod, &AICAR::allowlightR1);
        repeat("allowlightR2", kPeriod / 2, kPeriod, &AICAR::allowlightR2);
    }
}

void AICAR::stopBlinker() {
    // Cancelled before switching off, since the blinking may stop with its lamps lit. The names
    // must match those given to repeat.
    for (const char* call : {"allowlightL1", "allowlightL2", "allowlightR1", "allowlightR2"}) cancelTimedCall(call);
    allowlightL1();
    allowlightR1();
}

void AICAR::lightSide(Object& front, Object& rear, bool on) {
    front.setActive(on);
    rear.setActive(on);
}

}  // namespace kb
