/*
 * Runs two-state vehicle parts from a button. For a moving part, press flips DoorChk, starts the
 * motion through setOff, and after the lockout DoorTime accepts presses again and calls arrive.
 * Subclasses hook into setOff and arrive, and both read DoorChk as the state being moved to.
 * Swapped parts skip the timing and change at once.
 */
#include "presentation/moving_part.h"

#include "drivescene/gear_swich.h"
#include "engine/scene/object.h"
#include "presentation/hovercraft.h"

namespace kb {

void MovingPart::press() {
    if (!DoorTimeChk) return;
    DoorTimeChk = false;
    // Flipped before the event and setOff, since setOff picks its direction from the new value.
    DoorChk = 1 - DoorChk;
    callAfter("DoorTime", lockout, &MovingPart::DoorTime);
    onSwitched.raise();
    setOff();
}

void MovingPart::setOff() {
    for (const Motion& motion : motions) {
        const bool reversible = motion.toZero.empty();
        // Without a closing clip, the opening clip serves both ways: speed 1 opens, -1 closes, and
        // arrive sets 0 to hold it still.
        if (reversible) motion.anim->setFloat("speed", DoorChk == 1 ? 1 : -1);
        motion.anim->play(DoorChk == 1 || reversible ? motion.toOne : motion.toZero);
    }
}

void MovingPart::arrive() {
    for (const Motion& motion : motions) {
        if (motion.toZero.empty()) motion.anim->setFloat("speed", 0);
    }
}

void MovingPart::DoorTime() {
    DoorTimeChk = true;
    arrive();
}

void FoldingRoof::setOff() {
    MovingPart::setOff();
    if (DoorChk == 1 && imt->DoorChk == 0) imt->press();
    // The delay counts from the press: a lockout of 5 s closes the windows after 3 s.
    if (DoorChk == 0 && imt->DoorChk == 1) callAfter("WindowClose", lockout - kWindowLead, &FoldingRoof::WindowClose);
}

void HoverSpoiler::setOff() {
    constexpr float kRaisedThrust = 40000, kLoweredThrust = 10000;  // N
    MovingPart::setOff();
    if (HvChk == 0) Hv->motorTorque = DoorChk == 1 ? kRaisedThrust : kLoweredThrust;
}

void MclarenBody::setOff() {
    // The base motion is not played here. Opening swaps the body for the engine at once, while
    // closing leaves the engine in view for 0.8 s.
    if (DoorChk == 1) {
        enginview();
    } else {
        callAfter("enginview", 0.8f, &MclarenBody::enginview);
    }
}

void MclarenBody::enginview() {
    engineobj->setActive(DoorChk == 1);
    M1->setEnabled(DoorChk == 0);
}

void SianTrunk::setOff() {
    MovingPart::setOff();
    // Shown for both directions, because the lining is visible while the lid moves; arrive hides
    // it again if the lid ended shut.
    TrunkIn->setActive(true);
    TrunkOutIn->setActive(true);
}

void SianTrunk::arrive() {
    TrunkIn->setActive(DoorChk == 1);
    TrunkOutIn->setActive(DoorChk == 1);
}

void SianOpen::onStart() {
    if (!imt2) return;
    Person = imt2->CarInPerson;
    OutPerson = imt2->CharPhy;
}

void SianOpen::setOff() {
    if (DoorChk == 1) {
        Mcanim1->play("SianOpenAni2");
        if (Person) Person->setActive(false);  // the roof sinks past the driver's head
    } else {
        Mcanim2->play("SianOpenAni");
    }
    // Pressing toggles, so the windows are pressed only when their state differs from the roof's.
    if (imtS->DoorChk != DoorChk) imtS->press();
}

void SianOpen::arrive() {
    constexpr float kRoofOverhead = 0.7f;  // seconds after the closing roof begins to rise
    // The objects are switched before the second clip starts, so that it plays on the one now
    // active.
    Mcanim1->object().setActive(DoorChk == 0);
    Mcanim2->object().setActive(DoorChk == 1);
    if (DoorChk == 1) {
        Mcanim2->play("SianOpenAniUp");
    } else {
        Mcanim1->play("SianOpenAniUp2");
    }
    if (!Person) return;
    if (DoorChk == 1) return DoorTime2();
    Person->setActive(false);
    callAfter("DoorTime2", kRoofOverhead, &SianOpen::DoorTime2);
}

void SwappedPart::press() {
    DoorChk = 1 - DoorChk;
    Openobject1->setActive(DoorChk == 1);
    if (Openobject2) Openobject2->setActive(DoorChk == 0);
    onSwitched.raise();
}

}  // namespace kb
