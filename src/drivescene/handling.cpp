// The handling of the vehicles that can be tuned: grip, steering at speed, driven wheels, suspension and smoke. Each
// change acts on the running car at once and is kept for that vehicle.

#include "car/car_controller.h"
#include "common/settings.h"
#include "drivescene/gear_swich.h"
#include "engine/game.h"

namespace kb {
namespace {

constexpr float kResetGrip = 3;
constexpr float kResetSteering = 100;
constexpr float kResetSuspension = 0.1f;

}  // namespace

void GearSwich::listenToHandling() {
    TireSliderF1->onChange.add(*this, &GearSwich::ValueChangeCheckTireF);
    TireSliderR1->onChange.add(*this, &GearSwich::ValueChangeCheckTireR);
    TireSliderWD->onChange.add(*this, &GearSwich::ValueChangeCheckTireWD);
    TireSliderHi->onChange.add(*this, &GearSwich::ValueChangeCheckTireHi);
    TireSliderSM->onChange.add(*this, &GearSwich::ValueChangeCheckTireSM);
}

void GearSwich::ValueChangeCheckTireF() {
    const auto handling = keys::handling(SaveData2);
    if (!handling) return;
    const float grip = TireSliderF1->value();
    // Each side takes the curve of its front wheel.
    FrictionCurve right = imt->wheelFR->sidewaysFriction, left = imt->wheelFL->sidewaysFriction;
    right.stiffness = left.stiffness = grip;
    imt->wheelFR->sidewaysFriction = imt->wheelRR->sidewaysFriction = right;
    imt->wheelFL->sidewaysFriction = imt->wheelRL->sidewaysFriction = left;
    game().store().set(handling->grip, grip);
}

void GearSwich::ValueChangeCheckTireR() {
    const auto handling = keys::handling(SaveData2);
    if (!handling) return;
    imt->speedFactorN = TireSliderR1->value();
    game().store().set(handling->steering, TireSliderR1->value());
}

void GearSwich::ValueChangeCheckTireWD() {
    // The car takes it up at the next press of the accelerator.
    if (const auto handling = keys::handling(SaveData2))
        game().store().set(handling->drivenWheels, static_cast<int>(TireSliderWD->value()));
}

void GearSwich::ValueChangeCheckTireHi() {
    for (WheelCollider* wheel : imt->wheels()) wheel->suspensionDistance = TireSliderHi->value();
    if (const auto handling = keys::handling(SaveData2))
        game().store().set(handling->suspension, TireSliderHi->value());
}

void GearSwich::ValueChangeCheckTireSM() {
    if (TireSmoke) TireSmoke->material->setColor("_TintColor", kWhite.withAlpha(TireSliderSM->value()));
    if (const auto handling = keys::handling(SaveData2)) game().store().set(handling->smoke, TireSliderSM->value());
}

void GearSwich::G70TireSet() {
    TireSliderWD->setValue(DrivenWheels::All);
    imt->TireWD = DrivenWheels::All;
    TireSliderF1->setValue(kResetGrip);
    TireSliderR1->setValue(kResetSteering);
    imt->speedFactorN = TireSliderR1->value();
    // The wheels get the slider's grip, whether or not it was there already.
    for (WheelCollider* wheel : imt->wheels()) wheel->sidewaysFriction.stiffness = kResetGrip;
    TireSliderHi->setValue(kResetSuspension);
    for (WheelCollider* wheel : imt->wheels()) wheel->suspensionDistance = kResetSuspension;
    // Only the tint goes to nothing, so that the slider still works after.
    TireSliderSM->setValue(0);
}

}  // namespace kb
