/*
 * Steps a light round its list of phases on a countdown, and sets out the phases, seconds and
 * lamps of the junction lights. When the time is up, onFrame looks vPos up in the list, moves to
 * the next entry or back to the first, and starts that entry's time. The general and simultaneous
 * cycles both add up to 96 s, and the two 3Way ones to 64 s, so lights enabled together keep their
 * offsets.
 */
#include "judging/signals/traffic_lights.h"

namespace kb {

void TrafficLight::show(float phase) {
    for (const Phase& each : cycle_) {
        // A lamp may stand in one phase only, as a later entry with the same lamp would switch it
        // off again.
        if (each.lamp) (*each.lamp)->setActive(each.value == phase);
    }
}

void TrafficLight::onFrame() {
    countDown();
    if (!timeIsUp(ends_)) return;
    auto phase = std::ranges::find(cycle_, vPos, &Phase::value);
    if (phase == cycle_.end()) return;
    if (++phase == cycle_.end()) phase = cycle_.begin();
    vPos = phase->value;
    followOn(phase->seconds);
    show(vPos);
    onNewPhase();
}

// The base is built before the lamp fields, so the list takes only their addresses; show reads
// them later.
SignLightAniILBAN::SignLightAniILBAN()
    : TrafficLight({{GeneralPhase::kGreen, 20, &Ilban_G},
                    {GeneralPhase::kRedYellow, 4, &Ilban_R_Y},
                    {GeneralPhase::kLeftArrow, 20, &Ilban_R_Left},
                    {GeneralPhase::kYellow, 4, &Ilban_Y},
                    {GeneralPhase::kRed, 48, &Ilban_R}},
                   Ends::AtZero, GeneralPhase::kGreen) {}

// With a first red of 48 s it goes at 48 and is red again at 72, just when a light with a first
// red of 72 s goes.
SimultaneousLight::SimultaneousLight(float firstRed, Ends ends)
    : TrafficLight({{SimultaneousPhase::kGo, 20, &Dongsi_Left_G},
                    {SimultaneousPhase::kYellow, 4, &Ilban_Y},
                    {SimultaneousPhase::kRed, 72, &Ilban_R}},
                   ends, SimultaneousPhase::kRed),
      firstRed_(firstRed) {}

SignLightAni_3Way_L::SignLightAni_3Way_L()
    : TrafficLight({{TeePhase::kGo, 20, &HidenSignLeft_R_Left},
                    {TeePhase::kYellow, 4, &HidenSignLeft_Y},
                    {TeePhase::kRed, 40, &HidenSignLeft_R}},
                   Ends::BelowZero, TeePhase::kGo) {}

SignLightAni_3Way_L2::SignLightAni_3Way_L2()
    : TrafficLight({{TeePhase::kGo, 40, &HidenSignLeft_G},
                    {TeePhase::kYellow, 4, &HidenSignLeft_Y},
                    {TeePhase::kRed, 20, &HidenSignLeft_R}},
                   Ends::BelowZero, TeePhase::kRed) {}

SignLightAniDONGSI_Ginung::SignLightAniDONGSI_Ginung()
    : TrafficLight({{SimultaneousPhase::kGo, 20}, {SimultaneousPhase::kYellow, 4}, {SimultaneousPhase::kRed, 20}},
                   Ends::BelowZero, SimultaneousPhase::kRed) {}

}  // namespace kb
