/*
 * Blinks the left, right and hazard lights by routines that watch an int flag: a switch clears the
 * flag, and the routine ends by itself at its next check. Both side switches go through
 * `toggleSignal`, which gets the two sides as `Signal` values whose references reach the
 * component's own fields. `dangerlight` outranks the sides: while it is set, their switches play
 * the button's sound and do no more. Delayed calls after a switch-off put the day lamps right.
 */
#include "drivescene/gear_swich.h"

namespace kb {
namespace {

constexpr float kBlinkHalf = 0.34f;  // seconds
// A flag cleared just after the routine's check costs one more round, 2 x 0.34 = 0.68 s, so a
// longer half needs a longer delay here.
constexpr float kRestoreDelay = 1;   // seconds, by which the last blink is over

}  // namespace

/// All that belongs to one side.
struct GearSwich::Signal {
    std::string_view routine;
    int& flag;
    const Telltale& arrow;
    const LampSet& lamps;
    const LampSet& selfBlinking;

    void light(bool on) const {
        lamps.set(on);
        arrow.show(on);
    }

    /// Always ends on a dark half.
    static Routine blink(const int& flag, std::vector<Signal> sides) {
        // The flag is read only after a dark half, so the first round runs whatever it holds.
        // `sides` is held by value because the routine outlives the call that starts it.
        do {
            for (const bool lit : {true, false}) {
                co_yield Wait{kBlinkHalf};
                for (const Signal& side : sides) side.light(lit);
            }
        } while (flag != 0);
    }
};

GearSwich::Signal GearSwich::leftSignal() {
    return {"allowlight", arrowlight1, arrow1, leftIndicators, R8ArrowLightL};
}

GearSwich::Signal GearSwich::rightSignal() {
    return {"allowlight2", arrowlight2, arrow2, rightIndicators, R8ArrowLightR};
}

void GearSwich::allowlightSW() {
    toggleSignal(leftSignal(), rightSignal());
}

void GearSwich::allowlightSW2() {
    toggleSignal(rightSignal(), leftSignal());
}

void GearSwich::toggleSignal(const Signal& own, const Signal& other) {
    Button1->play();
    if (dangerlight != 0) return;
    if (own.flag == 1) {
        own.selfBlinking.set(false);
        // The routine is not stopped, which could leave the lamps lit; it sees the 0 and ends
        // dark.
        own.flag = 0;
        own.arrow.show(false);
        ArrowSound->stop();
        callAfter("DangerlightoffMclaren", kRestoreDelay, &GearSwich::DangerlightoffMclaren);
    } else if (engineRunning()) {
        other.selfBlinking.set(false);
        own.selfBlinking.set(true);
        other.flag = 0;
        own.flag = 1;
        startBlinking(own.routine, own.flag, {own});
        own.arrow.show(true);
        other.arrow.show(false);
        ArrowSound->play();
    }
}

void GearSwich::dangerSW() {
    Button1->play();
    dangerlight = dangerlight == 0;
    const bool on = dangerlight == 1;
    R8ArrowLightL.set(on);
    R8ArrowLightR.set(on);
    dangerobject.show(on);
    if (on) {
        ArrowSound->play();
        // Ends a single side's routine too, and leaves both sides off once the hazard lights go
        // out.
        arrowlight1 = arrowlight2 = 0;
        startBlinking("dangerlightF", dangerlight, {leftSignal(), rightSignal()});
        arrow1.show(false);
        arrow2.show(false);
    } else {
        ArrowSound->stop();
        callAfter("DangerlightoffCamaro", kRestoreDelay, &GearSwich::DangerlightoffCamaro);
        callAfter("DangerlightoffMclaren", kRestoreDelay, &GearSwich::DangerlightoffMclaren);
    }
}

void GearSwich::startBlinking(std::string_view name, const int& flag, std::vector<Signal> sides) {
    stopRoutines(name);  // one that has not yet seen the switch go off would blink on, out of step
    startRoutine(Signal::blink(flag, std::move(sides)), name);
}

// Vehicles 18 to 20 blink with lamps that are otherwise lit, so those must be put back.

void GearSwich::DangerlightoffMclaren() {
    if (SaveData2 == Car::Sian) {
        leftIndicators.set(false);
        rightIndicators.set(false);
    }
    if (SaveData2 == Car::Mclaren || SaveData2 == Car::Sian) dayLamps.set(engineRunning());
}

void GearSwich::DangerlightoffCamaro() {
    if (SaveData2 == Car::Camaro && !engineRunning()) dayLamps.set(false);
}

}  // namespace kb
