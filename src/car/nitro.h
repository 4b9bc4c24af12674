#pragma once

#include <optional>
#include <string_view>

#include "car/car_controller.h"
#include "drivescene/hud_parts.h"

namespace kb {

/// How a vehicle's nitro is worked.
enum class NitroTrigger {
    Held,     ///< On while its button is held.
    Toggled,  ///< Each press switches it on or off.
    Shown,    ///< On while the component's object is active.
};

/// A vehicle's nitro. Torques are the car's base torque, N m.
struct NitroRow {
    std::string_view name;  ///< Of the kind, by the vehicle it is for.
    int car;
    NitroTrigger trigger;
    float onTorque;
    float offTorque;
    bool needsCar = false;  ///< Does nothing while `imt` is unset, where the others take it for granted.
    bool lingers = false;   ///< `SianNitroChk` stays set for a while after nitro goes off.
};

/// The vehicle's nitro, if it has one.
std::optional<NitroRow> nitroRow(int car);

/// Raises the player car's base torque while nitro is engaged, and tells the flame, the air brake, the backfire and the
/// flagship's rear spoiler that it is. Nothing is stored: nitro starts off with every scene.
class NitroBoost : public Component {
public:
    Ref<CarControleScriptAndroid> imt;
    NitroRow row{};
    Telltale keyobject;  ///< The toggle's picture; the other triggers leave it unset.

    void NitroChkUp();    ///< Switches on; twice is the same as once.
    void NitroChkDown();  ///< Switches off, whether or not it was on.
    void NitroChk();      ///< The toggle.

private:
    static constexpr float kLinger = 2;  // seconds

    void onEnable() override;
    void onDisable() override;
    /// Clears the lingering flag even if nitro has come on again meanwhile.
    void DoorTime() { imt->SianNitroChk = 0; }

    int Nchk = 0;  ///< The toggle is on.
};

}  // namespace kb
