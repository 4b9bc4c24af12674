/*
 * Each press goes through toggle(), which flips hover mode and then refuses further presses until
 * a timer calls DoorTime. SianHover adds the wheels to this: going up, they fold a second after
 * the press; going down, they unfold at once, and their animators are switched off a second later.
 */
#include "presentation/hover_buttons.h"

#include "presentation/hovercraft.h"

namespace kb {

bool MclarenHover::toggle() {
    if (!DoorTimeChk) return false;
    // Whoever gets true back must arrange for DoorTime to run, or the button stays dead.
    DoorTimeChk = false;
    DoorChk = 1 - DoorChk;
    Doorobject->sprite = DoorChk == 1 ? Dooron : Dooroff;
    imt2->Airm();
    return true;
}

void MclarenHover::HoverCar() {
    if (toggle()) callAfter("DoorTime", kLockout, &MclarenHover::DoorTime);
}

void SianHover::HoverCar() {
    if (!toggle()) return;
    if (DoorChk == 1) {
        callAfter("DoorTime", kLockout, &SianHover::foldWheels);
        return;
    }
    playOnWheels({"SianFLUP", "SianFRUP", "SianRLUP", "SianRRUP"});
    callAfter("DoorTime2", kLockout, &SianHover::DoorTime2);
}

void SianHover::foldWheels() {
    showCalipers(false);
    DoorTime();
    // DoorTime2 leaves the animators off, so they have to be on before a state is played.
    for (Animator* wheel : wheels()) wheel->setEnabled(true);
    playOnWheels({"SianFL", "SianFR", "SianRL", "SianRR"});
}

void SianHover::DoorTime2() {
    showCalipers(true);
    DoorTime();
    for (Animator* wheel : wheels()) wheel->setEnabled(false);
}

void SianHover::playOnWheels(const std::array<std::string_view, 4>& states) {
    const std::array<Animator*, 4> animators = wheels();
    // The names must come in the order of wheels(): front left, front right, rear left, rear
    // right.
    for (std::size_t index = 0; index < states.size(); ++index) animators[index]->play(states[index]);
}

void SianHover::showCalipers(bool shown) {
    for (const Ref<Object>& caliper : {SianCaliper1, SianCaliper2, SianCaliper3, SianCaliper4}) {
        caliper->setActive(shown);
    }
}

}  // namespace kb
