#include "car/car_controller.h"
#include "drivescene/gear_swich.h"

namespace kb {
namespace {

// N m on each wheel.
constexpr float kParkingBrakeBite = 8000;
constexpr float kSlideTorquePerStep = 200;
constexpr float kSlideFlooredTorque = 3500;

constexpr float kSlideThrottleDivisor = 11;

}  // namespace

void GearSwich::sidegearsw() {
    if (sidegearswnum == 0) {
        if (!engineRunning()) return;
        sidegearobject.show(true);
        sidegearswnum = 1;
        pointer3->setActive(false);
        updategear();
        imt->setBrakeTorque(0);
        if (imt->acceleratorHeld() && lever() == Lever::Drive) {
            imt->accelenter();
            imt->MotorInputTouch = throttle::kFull;
        }
        return;
    }

    // A press and a release of the accelerator bring both pedals to rest.
    imt->accelenter();
    imt->MotorInputTouch = 0;
    if (engineRunning()) imt->setBrakeTorque(kParkingBrakeBite);
    sidegearswnum = 0;
    sidegearobject.show(false);
    imt->brakePower = kParkingBrakeTorque;
    imt->accelexit();
}

void GearSwich::ValueChangeCheckBrake() {
    Accelslider->setValue(0);
    const float travel = Brakeslider->value();
    imt->setBrakeTorque(travel == kSlidePedalTravel ? kSlideFlooredTorque : travel * kSlideTorquePerStep);
}

void GearSwich::ValueChangeCheckAccel() {
    Brakeslider->setValue(0);
    if (sidegearswnum != 1 || (lever() != Lever::Drive && lever() != Lever::Reverse)) return;
    imt->MotorCo = Accelslider->value() / kSlideThrottleDivisor;
    imt->MotorInputTouch = lever() == Lever::Drive ? imt->MotorCo : throttle::kReverse;
}

void GearSwich::BrakeSliderUP() {
    Brakeslider->setValue(0);
}

void GearSwich::AccelSliderUP() {
    Accelslider->setValue(0);
}

/// The car applies its holding brake only under the touch pedals, so without this P and the parking brake would let go
/// whenever the slide pedal did.
void GearSwich::holdUnderSlidePedal() {
    if (imt->PedalChk == PedalStyle::Slide && Brakeslider->value() * kSlideTorquePerStep <= imt->brakePower) {
        imt->setBrakeTorque(imt->brakePower);
    }
}

}  // namespace kb
