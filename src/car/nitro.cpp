/*
 * Looks up a vehicle's nitro figures and switches the boost by writing flags and base torque
 * straight into the car's controller. The toggle and the component's own enabling and disabling
 * all go through NitroChkUp and NitroChkDown.
 */
#include "car/nitro.h"

#include <algorithm>

namespace kb {
namespace {

using enum NitroTrigger;

// The roadster's torque is already what nitro gives the coupé, so it has none.
// clang-format off
constexpr NitroRow kRows[] = {
    {"NitroChk",        Car::Bugatti,   Held,    3000, 700},
    {"NitroChkLafe",    Car::LaFerrari, Held,    1700, 700, true},
    {"NitroChkLykan",   Car::Lykan,     Held,    1700, 600, true},
    {"NitroChkVeneno",  Car::Veneno,    Shown,   1700, 700},
    {"NitroChkG70",     Car::G70,       Toggled, 1000, 500},
    {"NitroChkCamaro",  Car::Camaro,    Toggled, 1200, 500},
    {"NitroChkMclaren", Car::Mclaren,   Held,    1800, 500},
    {"NitroChkSian",    Car::Sian,      Held,    1800, 500, false, true},
};
// clang-format on

}  // namespace

std::optional<NitroRow> nitroRow(int car) {
    const auto row = std::ranges::find(kRows, car, &NitroRow::car);
    if (row == std::end(kRows)) return std::nullopt;
    return *row;
}

void NitroBoost::NitroChkUp() {
    if (row.needsCar && !imt) return;
    imt->NitroChk = 1;
    imt->maxTorque = row.onTorque;
    if (row.lingers) imt->SianNitroChk = 1;
}

void NitroBoost::NitroChkDown() {
    if (row.needsCar && !imt) return;
    imt->NitroChk = 0;
    // A fixed figure, not the torque from before the boost. Each row's equals the car's maxTorque
    // in vehicleRow, such as 700 for the Bugatti, so change both together.
    imt->maxTorque = row.offTorque;
    if (row.lingers) callAfter("DoorTime", kLinger, &NitroBoost::DoorTime);
}

void NitroBoost::NitroChk() {
    Nchk = Nchk == 0 ? 1 : 0;
    keyobject.show(Nchk == 1);
    if (Nchk == 1) {
        NitroChkUp();
    } else {
        NitroChkDown();
    }
}

void NitroBoost::onEnable() {
    if (row.trigger == Shown) NitroChkUp();
}

void NitroBoost::onDisable() {
    // Checks `imt` for every row, since NitroChkDown does so only where needsCar is set.
    if (row.trigger == Shown && imt) NitroChkDown();
}

}  // namespace kb
