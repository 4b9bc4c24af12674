/*
 * Switches a pedestrian signal between walk and wait on one countdown and moves its pedestrian to
 * match. When the time is up, onFrame calls enter, which sets the phase and its time, then updates
 * the lamps or texture and the figure. kind_ decides what is shown, how long the wait is and
 * whether the countdown comes before or after the checks.
 */
#include "judging/signals/walk_signals.h"

namespace kb {
namespace {

constexpr float kWalkSeconds = 20;
constexpr float kKerbSeconds = 10;    // before the walk phase
constexpr float kFirstWalkDelay = 4;  // seconds

}  // namespace

void WalkSignal::onEnable() {
    if (!WalkR && (kind_.shows == Shows::SharedTexture || kind_.shows == Shows::OwnTexture)) {
        WalkR = object().get<MeshRenderer>();
    }
    // Tests whether a time was given, not its size: the 0 of SignWalk_3Way_L still starts the
    // signal.
    if (!kind_.firstSeconds) return;
    startTimer(*kind_.firstSeconds);
    vPos = kind_.firstPhase;
    showPhase();

    if (kind_.figure != Figure::None) resetFigure();
    if (kind_.figure == Figure::Walks) startWalking();
    if (kind_.figure == Figure::WalksLater) callAfter("firstwalk", kFirstWalkDelay, &WalkSignal::firstwalk);
}

void WalkSignal::onStart() {
    if (kind_.shows == Shows::SharedTexture) WalkR->materials[0] = WalkR2;
    if (kind_.figure == Figure::HidesAtStart) resetFigure();
}

void WalkSignal::onFrame() {
    if (!kind_.countsDownLast) countDown();
    // In a 76 s wait the pedestrian comes to the kerb after about 66 s. The time is tested before
    // switchT, so the flag is cleared only in the last 10 s and the step happens once; enter sets
    // it again for the next wait.
    if (vPos == WalkPhase::kWait && mytimerSign < kKerbSeconds && std::exchange(switchT, 0) == 1 &&
        kind_.figure != Figure::None) {
        BlueBoy->setActive(true);
        BoyMoveAnim->setBool("Stop", true);
        BoyMoveAnim->setBool("Move", false);
        BoyWalkAnim->setBool("WALK", false);
    }
    if (timeIsUp(kind_.endsAtZero ? Ends::AtZero : Ends::BelowZero)) {
        enter(vPos == WalkPhase::kWalk ? WalkPhase::kWait : WalkPhase::kWalk);
    }
    if (kind_.countsDownLast) countDown();
}

void WalkSignal::enter(float phase) {
    const bool walk = phase == WalkPhase::kWalk;
    vPos = phase;
    followOn(walk ? kWalkSeconds : kind_.waitSeconds);
    switchT = !walk;
    showPhase();
    if (kind_.figure != Figure::None) walk ? startWalking() : resetFigure();
}

void WalkSignal::showPhase() {
    switch (kind_.shows) {
        case Shows::Nothing: break;
        case Shows::Lamps:
            HidenSignUp->setActive(vPos == WalkPhase::kWalk);
            HidenSignDown->setActive(vPos == WalkPhase::kWait);
            break;
        case Shows::SharedTexture: WalkR2->setTextureOffset("_MainTex", {vPos, 0}); break;
        case Shows::OwnTexture: WalkR->ownMaterial().setTextureOffset("_MainTex", {vPos, 0}); break;
    }
}

// The phase may have changed during the delay: SignWalk_3Way_L_2 has 20 of its 24 s of walking
// left here, while SignWalk_3Way_L has already gone over to waiting.
void WalkSignal::firstwalk() {
    if (vPos == WalkPhase::kWalk) startWalking();
}

void WalkSignal::resetFigure() {
    BoyMoveAnim->setBool("Move", false);
    BoyWalkAnim->setBool("WALK", false);
    BlueBoy->setActive(false);
}

void WalkSignal::startWalking() {
    BlueBoy->setActive(true);
    BoyMoveAnim->setBool("Stop", false);
    BoyMoveAnim->setBool("Move", true);
    BoyWalkAnim->setBool("WALK", true);
}

}  // namespace kb
