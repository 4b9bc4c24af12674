/*
 * Turns the lever's position into creep, braking and direction for the car, and enforces the brake
 * interlock. ValueChangeCheck answers a move of the lever, updategear passes the position on, and
 * parkLever forces P from outside. Hints about the lever share the help line with other messages,
 * so they are cleared only if still there.
 */
#include "car/car_controller.h"
#include "drivescene/gear_swich.h"

namespace kb {
namespace {

constexpr float kGearThrottleShare = 0.8f;
constexpr float kLeverHintTime = 4;  // seconds

}  // namespace

void GearSwich::updategear() {
    // With the parking brake on, the car keeps its earlier settings, so updategear has to be
    // called again once the brake is released.
    if (sidegearswnum != 1) return;
    const Lever::Position position = lever();
    const bool inGear = position == Lever::Reverse || position == Lever::Drive;
    const float creep = position == Lever::Drive ? throttle::kCreep : throttle::kReverseCreep;

    imt->MotorInputTouch = inGear && !manual() ? creep : 0;
    imt->brakePower = position == Lever::Park && !manual() ? kParkTorque : 0;
    imt->gearRwork = position == Lever::Reverse;
    if (inGear) imt->MotorCo = kGearThrottleShare;
    if (position == Lever::Drive) {
        for (const Ref<Object>& hint : {pointer7, pointer9, pointer92}) hint->setActive(false);
    }
}

void GearSwich::parkLever() {
    if (lever() == Lever::Park) return;
    // Raised just for this move, or ValueChangeCheck would throw the lever back to N when the
    // brake isn't held.
    parkingLever_ = true;
    setLever(Lever::Park);
    parkingLever_ = false;
    // ValueChangeCheck calls updategear itself only for N, so P must be handed over here.
    updategear();
    // With the brake held, the lever stays free and no message appears.
    if (imt->breakon == 1) return;
    slider->setEnabled(false);
    GearMessage->setActive(true);
}

void GearSwich::ValueChangeCheck() {
    const Lever::Position position = lever();
    if (position != Lever::Park) {
        PersonBtn->setActive(false);
    } else if (DoorChk == 1 && safebeltsw == 0) {
        PersonBtn->setActive(true);
    }
    ButtonGear->play();
    if (position == Lever::Reverse) ButtonGearR->play();

    const Ref<Text> letters[] = {textp, textr, textn, textd};
    for (int i = Lever::Park; i <= Lever::Drive; ++i) letters[i]->color = i == position ? kEngagedLetter : kOtherLetter;

    if (position >= Lever::Neutral && imt->acceleratorHeld()) {
        imt->accelenter();
    } else if (position == Lever::Neutral) {
        updategear();  // or the car would creep on, as no pedal need move
    }

    // P and R are the two lowest positions. Moving an automatic from D to R without the brake
    // therefore ends in N, with a hint.
    if (!manual() && !parkingLever_ && imt->breakon == 0 && position <= Lever::Reverse) {
        setLever(Lever::Neutral);
        showLeverHint(Message::BrakeFirst);
    }
}

void GearSwich::ValueChangeCheck2() {
    if (imt->breakon == 0 && lever() <= Lever::Reverse) showLeverHint(Message::BrakeFirst);
}

void GearSwich::GearMsg() {
    if (imt->breakon == 0) showLeverHint(manual() ? Message::ClutchFirst : Message::LeverToDrive);
}

void GearSwich::showLeverHint(Message::Slot slot) {
    showHelp(slot);
    leverHint_ = helptext->text();
    // Without this, the timer of an earlier hint could cut a repeated one short of its 4 seconds.
    cancelTimedCall("clearLeverHint");
    callAfter("clearLeverHint", kLeverHintTime, &GearSwich::clearLeverHint);
}

void GearSwich::clearLeverHint() {
    // Compares the text itself, so a different message that has since taken the line stays.
    if (helptext->text() == leverHint_) helptextClear();
}

}  // namespace kb
