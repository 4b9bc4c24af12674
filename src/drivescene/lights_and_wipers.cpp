/*
 * Switches the beams and the wipers, each press acting as a toggle that turns something on only
 * while the engine runs. Both beam switches go through setBeam, which keeps lamps, flags and
 * telltales in step. The wipers run as a chain of timed sweeps, and switching them off lets the
 * current sweep finish.
 */
#include "car/car_controller.h"
#include "drivescene/gear_swich.h"

namespace kb {
namespace {

constexpr float kLowRange = 50;  // metres
constexpr float kHighRange = 80;
constexpr float kLowIntensity = 2;
constexpr float kHighIntensity = 3;
constexpr float kSweepTime = 1.417f;  // seconds

}  // namespace

void GearSwich::lightSW() {
    Button1->play();
    const bool on = lightsw == 0 && engineRunning();
    setBeam(on ? Beam::Low : Beam::Off);
}

void GearSwich::lightupSW() {
    Button1->play();
    // From low beam this gives High, as lightupsw is still 0; a second press gives Off.
    const bool on = lightupsw == 0 && engineRunning();
    setBeam(on ? Beam::High : Beam::Off);
}

void GearSwich::setBeam(Beam beam) {
    for (const Ref<Light>& light : {headlightR, headlightL}) {
        light->setEnabled(beam != Beam::Off);
        light->range = beam == Beam::High ? kHighRange : kLowRange;
        light->intensity = beam == Beam::High ? kHighIntensity : kLowIntensity;
    }
    headLamps.set(beam != Beam::Off);
    lightsw = lightswnum = beam == Beam::Low;
    lightupsw = lightupswnum = beam == Beam::High;
    lightobject.show(beam == Beam::Low);
    lightupobject.show(beam == Beam::High);
}

void GearSwich::wiperSW() {
    Button1->play();
    const bool on = wipersw2 == 0;
    // wiperIvksw is 0 from a switch until the next Wiperivk, so a press in that time, about 1.4 s
    // at most, is ignored.
    if (wiperIvksw != 1 || (on && !engineRunning())) return;
    if (on) {
        WiperSound->play();
        imt->WiperSW->reset();
        sweep();
    }
    wipersw2 = on;
    wiperobject.show(on);
    DownCamera->nearClip = on ? kNearClipWithWipers : kNearClipWithoutWipers;
    wiperIvksw = 0;
}

void GearSwich::sweep() {
    imt->WiperSW->play("Wiper");
    callAfter("Wiperivk", kSweepTime, &GearSwich::Wiperivk);
}

void GearSwich::Wiperivk() {
    wiperIvksw = 1;
    imt->WiperSW->reset();
    // Switched off 0.5 s into a sweep, the sound goes on for the other 0.917 s.
    if (wipersw2 == 0) {
        WiperSound->stop();
    } else {
        sweep();
    }
}

}  // namespace kb
