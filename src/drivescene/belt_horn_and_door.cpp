/*
 * Handles the cockpit's belt, horn and door buttons. Belt and door meet in `PersonBtn`, which
 * depends on the lever, on `safeswnum` and, after a press of the belt button, on `DoorChk`. Timed
 * calls finish what a press begins: they hide the belt's animation and release the door for its
 * next press.
 */
#include "drivescene/gear_swich.h"
#include "engine/animation/animator.h"

namespace kb {
namespace {

constexpr float kBeltShowTime = 6;   // seconds
constexpr float kDoorTime = 2;       // seconds
constexpr float kSlowDoorTime = 3;   // seconds
constexpr float kOverturned = 0.5f;  // sin(60° / 2), as a rotation's x or z
constexpr float kRightingLift = 2;   // metres

/// The same heading, without pitch or roll.
Quat upright(Quat rotation) {
    // Dropping x and z keeps just the turn about the vertical. What is left has length cos(tilt /
    // 2), which falls under 0.1 beyond about 168° of tilt, too little to normalize into a reliable
    // heading.
    const Quat turn(rotation.w, 0, rotation.y, 0);
    // Flat on its roof a car has nothing left of its rotation but where its nose points.
    constexpr float kNothing = 0.1f;
    if (glm::length(turn) > kNothing) return glm::normalize(turn);
    return lookRotation(projectOnPlane(rotation * kForward, kUp));
}

}  // namespace

void GearSwich::safebeltswf() {
    Button1->play();
    if (safebeltsw == 1) {
        if (engineRunning()) SafeBeltSound->play();
        // Unfastening needs no permission, while fastening needs `PersonBtnOn` or `beltchk`;
        // without either the press just clicks.
        showBelt(false);
    } else if (PersonBtnOn == 1 || beltchk == 1) {
        SafeBeltSound->stop();
        if (audiovar == 0) {
            safebeltAudio->play();
            AudioSkip->setActive(true);
        }
        showBelt(true);
        hideSwitchHints();
    }
    // Must follow `showBelt`, which sets the `safeswnum` read here.
    PersonBtn->setActive(lever() == Lever::Park && safeswnum == 0 && DoorChk != 0);
}

void GearSwich::showBelt(bool fastening) {
    safebeltsw = safeswnum = fastening;
    safeobject.show(fastening);
    // Clears all four halves first, so that a quick second press does not leave both animations
    // showing.
    SafebeltOff();
    for (const Ref<Object>& half : {fastening ? safebeltL : safebeltL2, fastening ? safebeltR : safebeltR2}) {
        half->setActive(true).get<Animator>()->restart(kBeltState);
    }
    // Without this, presses at 0 and 4 seconds would hide the second animation at 6 instead of 10.
    cancelTimedCall("SafebeltOff");
    callAfter("SafebeltOff", kBeltShowTime, &GearSwich::SafebeltOff);
}

void GearSwich::SafebeltOff() {
    for (const Ref<Object>& half : {safebeltL, safebeltR, safebeltL2, safebeltR2}) half->setActive(false);
}

void GearSwich::Bangenter() {
    BBangMiddle->play();
    const Quat rotation = MainCar->rotation();
    // A turn on level ground changes only y and w, so it does not count. At heading zero, a roll
    // of 90° gives z = 0.71 and does.
    if (std::abs(rotation.x) >= kOverturned || std::abs(rotation.z) >= kOverturned) {
        CarPack->setPose({CarPack->position() + kUp * kRightingLift, upright(rotation)});
    }
}

void GearSwich::BangEnd() {
    BBangMiddle->stop();
    BBangEnd->play();
}

void GearSwich::AudioStop() {
    for (const Ref<AudioSource>& instruction : {geartest, geartest1jong, junjolight, start1, safebeltAudio}) {
        instruction->stop();
    }
    AudioSkip->setActive(false);
}

void GearSwich::DoorChkF() {
    // `DoorIkChk` locks the button until the timed call clears it, so presses while the door moves
    // are ignored.
    if (DoorIkChk != 0) return;
    DoorIkChk = 1;
    DoorChk = DoorChk == 0;
    const float time = SaveData2 == Car::Mclaren || SaveData2 == Car::Sian ? kSlowDoorTime : kDoorTime;
    if (DoorChk == 1) {
        callAfter("DoorOninvoke", time, &GearSwich::DoorOninvoke);
    } else {
        callAfter("DoorOffinvoke", time, &GearSwich::DoorOffinvoke);
    }
}

void GearSwich::DoorOninvoke() {
    DoorIkChk = 0;
    DoorChk = 1;
}

void GearSwich::DoorOffinvoke() {
    DoorIkChk = 0;
    DoorChk = 0;
}

// Can show the button but does not hide it.
void GearSwich::DoorInvoke() {
    if (lever() == Lever::Park && safeswnum == 0) PersonBtn->setActive(true);
}

}  // namespace kb
