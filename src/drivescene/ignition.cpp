/*
 * Runs the ignition from a single key press, which either starts the engine or takes the stop
 * path. A start sets keyswnum at once and leaves EngineSoundG, the flame and the day lamps to
 * timed calls; a stop cancels those calls by name, so the names in both places must agree.
 * Stopping also puts the other switches back by running their own handlers with keyswnum at 0.
 */
#include "car/car_controller.h"
#include "drivescene/gear_swich.h"

namespace kb {
namespace {

// Seconds after the turn of the key.
constexpr float kCatchTime = 3;
constexpr float kFlameTime = 2.2f;
constexpr float kFlagshipLampTime = 1.2f;
constexpr float kRefusalTime = 2;

}  // namespace

void GearSwich::keysw() {
    Button1->play();
    Brakejunbi = imt->breakon == 1 && (!manual() || imt->cluchon == 1);
    // With keyswnum already 1 this fails, so a press while running stops the engine; a refused
    // start takes the same path.
    if (keyswnum == 0 && safeswnum == 1 && keyready == 1 && Brakejunbi == 1) {
        startEngine();
    } else {
        stopEngine();
    }
}

void GearSwich::startEngine() {
    cancelTimedCall("helptextClear");  // of a refusal, and would wipe the next instruction
    hideSwitchHints();
    SafebeltOff();
    keyobject.show(true);

    carenginAudio->play();
    if (SaveData2 != Car::Mclaren || Airhover == 0) {
        callAfter("EngineSoundOn", kCatchTime, &GearSwich::EngineSoundOn);
        // The flame shows at 2.2 s and EngineSoundOn hides it at 3 s, so it lasts 0.8 s.
        if (SaveData2 == Car::Mclaren) callAfter("EngineSoundOn11_2", kFlameTime, &GearSwich::EngineSoundOn11_2);
    }
    if (SaveData2 == Car::Sian) callAfter("EngineSoundOn12_2", kFlagshipLampTime, &GearSwich::EngineSoundOn12_2);

    keyswnum = 1;
    setLever(Lever::Park);
}

void GearSwich::stopEngine() {
    showHelp(Message::BrakeFirst);
    callAfter("helptextClear", kRefusalTime, &GearSwich::helptextClear);
    SafeBeltSound->stop();
    keyobject.show(false);

    // Without this, a key turned back within 3 s could still bring up the lamps and EngineSoundG.
    for (const char* call : {"EngineSoundOn", "EngineSoundOn11_2", "EngineSoundOn12_2"}) cancelTimedCall(call);
    showIfPresent(EngineSoundG, false);
    showIfPresent(BackfireMclaren, false);
    if (SaveData2 == Car::Sian) {
        leftIndicators.set(false);
        rightIndicators.set(false);
    }
    dayLamps.set(false);

    keyswnum = 0;
    imt->brakePower = kParkingBrakeTorque;
    resetSwitches();
}

void GearSwich::resetSwitches() {
    const int engine = std::exchange(keyswnum, 0);
    sidegearsw();
    lightSW();
    lightupSW();
    wiperSW();
    allowlightSW();
    allowlightSW2();
    keyswnum = engine;
}

void GearSwich::hideSwitchHints() {
    for (const Ref<Object>& hint : {pointer1, pointer2, pointer3, pointer4, pointer5, pointer6}) hint->setActive(false);
}

void GearSwich::EngineSoundOn() {
    if (SaveData2 != Car::Sian) dayLamps.set(true);
    showIfPresent(EngineSoundG, true);
    showIfPresent(BackfireMclaren, false);
}

void GearSwich::EngineSoundOn11_2() {
    BackfireMclaren->setActive(true);
}

void GearSwich::EngineSoundOn12_2() {
    dayLamps.set(true);
}

}  // namespace kb
