// What the pedals do to the outside of the car: tail lamps, nitro flame, air brake and backfire.

#include "car/car_controller.h"
#include "car/vehicle_table.h"
#include "engine/game.h"

namespace kb {
namespace {

constexpr float kAirBrakeSpeed = 60;
// seconds
constexpr float kShortestBangGap = 0.15f;
constexpr float kLongestBangGap = 0.3f;
constexpr float kGearChangeFlash = 0.3f;

}  // namespace

void CarControleScriptAndroid::showLamps(Lamps state) {
    const TailLamps kind = vehicleRow(SaveData).lamps;
    if (kind == TailLamps::None) return;
    if (kind == TailLamps::Textures) {
        CarMaterial->mainTexture = state == Lamps::Brake ? brakeLig : state == Lamps::Reverse ? reverseLig : idleLig;
    }
    const bool red = state == Lamps::Brake || (state == Lamps::Reverse && kind == TailLamps::Shared);
    for (const Ref<Object>& lamp : brakeLamps) lamp->setActive(red);
    if (state == Lamps::Brake && kind != TailLamps::Textures) return;
    for (const Ref<Object>& lamp : reverseLamps) lamp->setActive(state == Lamps::Reverse);
}

void CarControleScriptAndroid::showFlame() {
    if (NitroActive == 1 && flameFollowsAccelerator()) Nitro->setActive(true);
}

void CarControleScriptAndroid::hideFlame() {
    // Whether or not nitro is still engaged: one switched off while the accelerator was held lit the flame too.
    if (Nitro && vehicleRow(SaveData).flame != Flame::Never) Nitro->setActive(false);
}

bool CarControleScriptAndroid::flameFollowsAccelerator() const {
    const Flame flame = vehicleRow(SaveData).flame;
    return Nitro && (flame == Flame::Always || (flame == Flame::WithNitro && NitroChk == 1));
}

void CarControleScriptAndroid::raiseAirBrake() {
    const std::optional<AirBrakeStates> states = airBrakeStates(SaveData);
    if (!states || NitroChk != 1 || currentSpeed < kAirBrakeSpeed) return;
    SpoilerUp = 1;
    SpoilerAnim->play(states->up);
}

void CarControleScriptAndroid::lowerAirBrake() {
    const std::optional<AirBrakeStates> states = airBrakeStates(SaveData);
    // Whether or not nitro is still engaged, or a spoiler raised with it would stay up once it was switched off.
    if (!states || SpoilerUp != 1) return;
    SpoilerAnim->play(states->down);
    SpoilerUp = 0;
}

void CarControleScriptAndroid::bang() {
    BackfireMclarenS->setActive(true);
    BackfireSound->play();
}

void CarControleScriptAndroid::cancelBackfire() {
    cancelTimedCall("BackfireInvoke");
    cancelTimedCall("BackfireInvoke2");
}

void CarControleScriptAndroid::BackfireInvoke() {
    bang();
    callAfter("BackfireInvoke2", game().random().range(kShortestBangGap, kLongestBangGap),
              &CarControleScriptAndroid::BackfireInvoke2);
}

void CarControleScriptAndroid::BackfireInvoke2() {
    BackfireMclarenS->setActive(false);
    BackfireInvoke();
    BackfireActive = 0;
}

void CarControleScriptAndroid::BackfireInvokeG() {
    if (BackfireMclarenS->activeInScene()) return;
    bang();
    callAfter("BackfireInvoke3", kGearChangeFlash, &CarControleScriptAndroid::BackfireInvoke3);
}

void CarControleScriptAndroid::BackfireInvoke3() {
    BackfireMclarenS->setActive(false);
    BackfireActive = 0;
}

}  // namespace kb
