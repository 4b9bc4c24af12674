// Pressing and releasing the three pedals, and the choice of their style.

#include "car/car_controller.h"
#include "car/gear_stick.h"
#include "common/settings.h"
#include "drivescene/gear_swich.h"
#include "engine/game.h"

namespace kb {
namespace {

constexpr float kRevsBeforeBackfire = 2;  // seconds

void showPedal(Image& pedal, bool pressed) {
    pedal.color.r = pressed ? kPedalPressedRed : kPedalReleasedRed;
}

void lockLever(const GearSwich& cockpit, bool locked) {
    cockpit.slider->setEnabled(!locked);
    cockpit.GearMessage->setActive(locked);
}

}  // namespace

bool CarControleScriptAndroid::engineRunning() const {
    return imt2->keyswnum == 1;
}

bool CarControleScriptAndroid::readyToDrive() const {
    return engineRunning() && imt2->sidegearswnum == 1;
}

// Decides whether the clutch pedal affects the drive. It is asked on both press and release, and
// the answers may differ if speed, gear or ignition changed in between.
bool CarControleScriptAndroid::clutchBites() const {
    const bool lowGear = imt6->GearNum == ManualGear::First || imt6->GearNum == ManualGear::Second;
    return currentSpeed <= kClutchSpeed && lowGear && readyToDrive();
}

// Lets the brake go first, then sets the throttle by lever and direction: Drive needs gearRwork at
// 0, Reverse needs it at 1. In neutral with the engine running the throttle is held at 0.
void CarControleScriptAndroid::accelenter() {
    brakeexit();
    // Read again at each press, so a changed setting counts from the next one.
    if (const auto handling = keys::handling(SaveData)) TireWD = keys::storedDrivenWheels(game().store(), *handling);
    showPedal(*AccelBTn, true);
    showPedal(*AccelBTn2, true);

    const Lever::Position lever = imt2->lever();
    if (gearRwork == 0 && lever == Lever::Drive && readyToDrive()) {
        cancelBackfire();
        // Only the touch style jumps to full here; with the slide style this press leaves the
        // throttle alone.
        if (PedalChk == PedalStyle::Touch) MotorInputTouch = throttle::kFull;
        showFlame();
    } else if (gearRwork == 1 && lever == Lever::Reverse && readyToDrive()) {
        MotorInputTouch = throttle::kReverse;
    }

    if (lever != Lever::Neutral || !engineRunning()) return;
    MotorInputTouch = 0;
    // BackfireActive marks a countdown under way, so a repeated press starts no second one. Once
    // begun, the bangs keep rescheduling themselves until cancelBackfire.
    if (SaveData == Car::Mclaren && BackfireActive == 0) {
        callAfter("BackfireInvoke", kRevsBeforeBackfire, &CarControleScriptAndroid::BackfireInvoke);
        BackfireActive = 1;
    }
}

// Also run by brakeenter, so braking takes the accelerator's throttle and flame away as well.
void CarControleScriptAndroid::accelexit() {
    if (SaveData == Car::Mclaren) {
        BackfireMclarenS->setActive(false);
        cancelBackfire();
        BackfireActive = 0;  // a blip too short to backfire would otherwise leave the next revs silent
    }
    showPedal(*AccelBTn, false);
    showPedal(*AccelBTn2, false);
    MotorCo = 0;
    hideFlame();

    if (readyToDrive()) {
        // With the pedal up, an automatic creeps in the direction given by gearRwork, while a
        // manual gets no throttle.
        const float creep = gearRwork == 1 ? throttle::kReverseCreep : throttle::kCreep;
        MotorInputTouch = hasManualGearbox(SaveData) ? 0 : creep;
    }
    // Comes last so that neutral overrides the creep just set.
    if (imt2->lever() == Lever::Neutral) MotorInputTouch = 0;
}

void CarControleScriptAndroid::cluchienter() {
    cluchon = 1;
    SliderTBack2->setActive(false);
    showPedal(*CluchiBTn, true);
    if (!clutchBites()) return;
    // driveManual multiplies MotorInputTouch by MotorCo, so both must be set for the clutch to
    // move the car.
    MotorCo = kFullCoefficient;
    MotorInputTouch = throttle::kClutchCreep;
}

void CarControleScriptAndroid::cluchiexit() {
    // The accelerator lets the clutch up as it goes down; lifting the finger from it afterwards would take the
    // throttle away again, so a truck that the player pulled away under the accelerator would stop pulling.
    if (cluchon == 0) return;
    cluchon = 0;
    SliderTBack2->setActive(true);
    // Asked afresh rather than remembered: once the car is above kClutchSpeed, or in a gear past
    // second, the coefficient is left as it is.
    if (clutchBites()) MotorCo = 0;
    showPedal(*CluchiBTn, false);
    imt2->updategear();
    if (hasManualGearbox(SaveData)) showLamps(imt2->lever() == Lever::Reverse ? Lamps::Reverse : Lamps::Idle);
}

void CarControleScriptAndroid::brakeenter() {
    accelexit();
    // The brake frees the lever; brakeexit locks it again if it then stands in Park or Reverse.
    lockLever(*imt2, false);
    // With the engine running, the next frame presses the clutch.
    if (hasManualGearbox(SaveData) && currentSpeed <= kClutchSpeed && !engineRunning()) cluchienter();
    showPedal(*BrakeBTn, true);
    showPedal(*BrakeBTn2, true);
    if (BTN) BTN->setEnabled(false);
    if (SliderObj) SliderObj->setEnabled(true);
    breakon = imt2->breakon = 1;

    // With the engine off, the press changes neither the tail lamps nor the air brake.
    if (!engineRunning()) return;
    showLamps(Lamps::Brake);
    raiseAirBrake();
}

// accelenter calls this whether or not the brake was down, so cluchiexit and lowerAirBrake each
// return early when there is nothing to undo.
void CarControleScriptAndroid::brakeexit() {
    if (hasManualGearbox(SaveData)) cluchiexit();
    lowerAirBrake();
    showPedal(*BrakeBTn, false);
    showPedal(*BrakeBTn2, false);
    breakon = imt2->breakon = 0;
    if (BTN) BTN->setEnabled(true);
    imt2->updategear();

    // Read after updategear, so that the throttle, lock and lamps below follow the position as it
    // stands now.
    const Lever::Position lever = imt2->lever();
    if (lever == Lever::Neutral) MotorInputTouch = 0;
    lockLever(*imt2, lever == Lever::Park || lever == Lever::Reverse);
    showLamps(lever == Lever::Reverse ? Lamps::Reverse : Lamps::Idle);
}

void CarControleScriptAndroid::TouchPedal() {
    choosePedalStyle(PedalStyle::Touch);
}

void CarControleScriptAndroid::SlidePedal() {
    choosePedalStyle(PedalStyle::Slide);
}

void CarControleScriptAndroid::choosePedalStyle(PedalStyle::Code style) {
    PedalChk = style;
    game().store().set(keys::kPedalStyle, PedalChk);
    showPedalStyle();
}

void CarControleScriptAndroid::showPedalStyle() {
    const bool slide = PedalChk == PedalStyle::Slide;
    TouchPedal1->setActive(!slide);
    TouchPedal2->setActive(!slide);
    SlidePedal1->setActive(slide);
    SlidePedal2->setActive(slide);
}

}  // namespace kb
