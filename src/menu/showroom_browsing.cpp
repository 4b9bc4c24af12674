// Going from vehicle to vehicle, and which controls each one has.

#include "common/paint.h"
#include "common/settings.h"
#include "menu/demo_manager.h"

namespace kb {
namespace {

/// A control that belongs to one vehicle.
struct VehicleControl {
    // Compared with `index_`, so the codes must follow the order of `sportsCars`.
    int car;
    Ref<Object> DemoManager::*object;
};

// A vehicle may have several rows, but each button must appear in only one: showVehicleControls
// sets a button once per row, and a later row would undo an earlier one.
constexpr VehicleControl kPartButtons[] = {
    {Car::Bugatti, &DemoManager::SpoilerBtn},
    {Car::Aven, &DemoManager::OpenDoorBtnAven},
    {Car::R8, &DemoManager::OpenDoorBtnR8},
    {Car::Ferrari, &DemoManager::OpenDoorBtn},
    {Car::LaFerrari, &DemoManager::OpenDoorBtnLafe},
    {Car::LaFerrari, &DemoManager::LaferrariSpoilerBtn},
    {Car::Lykan, &DemoManager::OpenDoorBtnLykan},
    {Car::Lykan, &DemoManager::LykanSpoilerBtn},
    {Car::Veneno, &DemoManager::OpenDoorBtnVeneno},
    {Car::Veneno, &DemoManager::LightBtnVeneno},
    {Car::VenenoRoadster, &DemoManager::OpenDoorBtnVeneno_Roadster},
    {Car::G70, &DemoManager::OpenDoorBtnG70},
    {Car::G70, &DemoManager::OpenTrunkBtnG70},
    {Car::Camaro, &DemoManager::BtnCamaro},
    {Car::Mclaren, &DemoManager::BtnMclaren},
    {Car::Sian, &DemoManager::BtnSian},
};

// Unlike the buttons, one text may serve several vehicles here, so its rows cannot simply be
// applied one after another.
constexpr VehicleControl kHints[] = {
    {Car::Aven, &DemoManager::GiftCarText},
    {Car::Ferrari, &DemoManager::LicenceCarText},
    {Car::LaFerrari, &DemoManager::GiftCarText},
    {Car::Motorbike, &DemoManager::GiftCarText},
    {Car::Lykan, &DemoManager::PromoCarTextLykan},
    {Car::Veneno, &DemoManager::PromoCarTextVeneno},
    {Car::VenenoRoadster, &DemoManager::LicenceCarText},
    {Car::G70, &DemoManager::GiftCarText},
    {Car::Camaro, &DemoManager::PromoCarTextCamaro},
    {Car::Mclaren, &DemoManager::GiftCarText},
};

}  // namespace

void DemoManager::browse(int step) {
    ButtonSound->play();
    // Has to come before the index changes, since setOnShow acts on the vehicle at `index_`.
    setOnShow(false);
    // Adding the count keeps the sum from going negative: a step of -1 from 0 gives the last
    // vehicle, and +1 from the last gives 0. The step must not be below -kCarCount.
    index_ = (index_ + step + kCarCount) % kCarCount;
    setOnShow(true);
    showVehicleControls();
}

void DemoManager::setOnShow(bool shown) {
    ShowroomVehicle& vehicle = *sportsCars[index_];
    vehicle.object().setActive(shown);
    if (vehicle.paintWave && hasPaintWave(index_)) vehicle.paintWave->setEnabled(shown);
    // Raised only on showing, once the vehicle is active. In browse() the listeners run before the
    // controls are updated.
    if (shown) onVehicleShown.raise(index_);
}

void DemoManager::showVehicleControls() {
    // The colour menu is offered only for a vehicle that has a paint key.
    colormenu->setActive(keys::paint(index_).has_value());
    CarSelectOkBtn->setActive(unlocked_[index_]);
    for (const auto& [car, button] : kPartButtons) (this->*button)->setActive(car == index_);
    // All hints go off before one comes on. Setting each row by its own match in a single pass
    // would let a later row switch off a shared text that the current vehicle had just switched
    // on.
    for (const VehicleControl& hint : kHints) (this->*hint.object)->setActive(false);
    for (const auto& [car, hint] : kHints) {
        // Hints are for locked vehicles only, the opposite of the select button above.
        if (car == index_ && !unlocked_[car]) (this->*hint)->setActive(true);
    }
}

// Works for whichever vehicle is on show, as it goes through both tables whole;
// showVehicleControls brings back what the current one needs.
void DemoManager::hideVehicleControls() {
    colormenu->setActive(false);
    CarSelectOkBtn->setActive(false);
    for (const VehicleControl& button : kPartButtons) (this->*button.object)->setActive(false);
    for (const VehicleControl& hint : kHints) (this->*hint.object)->setActive(false);
}

}  // namespace kb
