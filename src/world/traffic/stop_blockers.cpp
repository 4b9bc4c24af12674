/*
 * Each Corout, polled every 0.3 s, takes the wall down while its lane may go and puts it up
 * otherwise; a lane code it does not handle leaves the wall as it was.
 */
#include "world/traffic/stop_blockers.h"

namespace kb {

using namespace TrafficLane;

void AiCarStopCollUp::Corout() {
    const auto goOn = [this](float phase) { CollinderN->setActive(imtS->vPos != phase); };
    switch (CollName) {
        case SimultaneousLeft:
        case SimultaneousStraight: goOn(SimultaneousPhase::kGo); break;
        case GeneralLeft: goOn(GeneralPhase::kLeftArrow); break;
        case GeneralStraight:
        case GeneralStraightOuter: goOn(GeneralPhase::kGreen); break;
        default: break;
    }
}

void AiCarStopCollUp3Way4_2::Corout() {
    // Covers 41 to 43; a right turn, 44, is left out.
    if (CollName >= GeneralLeft && CollName <= GeneralStraightOuter) CollinderN->setActive(imtS->vPos != TeePhase::kGo);
}

void AiCarStopColl::Corout() {
    if (CollName == SimultaneousRight || CollName == GeneralRight)
        CollinderN->setActive(!WalkSignDown->activeInScene());
}

}  // namespace kb
