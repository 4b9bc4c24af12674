/*
 * Carries the player by making their objects children of the ride's object on entering a trigger,
 * so that they move with it, and detaching them on leaving. The airplane also has a timed door and
 * changes the cameras' far clip. PlatformGate and ShedDoor use no triggers here: they check
 * positions at each step or frame and play their animations from that.
 */
#include "world/rides/rides.h"

#include "common/tags.h"
#include "engine/game.h"
#include "engine/physics/collider.h"

namespace kb {
namespace {

bool isPlayer(const Collider& other) {
    return tags::isPlayer(other.object().tag);
}

/// The first of them that is active, if any.
Ref<Object> firstActive(std::initializer_list<Ref<Object>> objects) {
    // The order of the list is the order of preference, and empty references are passed over.
    for (const Ref<Object>& object : objects) {
        if (object && object->activeSelf()) return object;
    }
    return {};
}

}  // namespace

void Airplane::onFrame() {
    // This is a squared distance, so kButtonWithin has to be in square metres.
    Cardistance = lengthSquared(MainCar->position() - Plane->position());
    PlaneDoorbutton->setActive(Cardistance <= kButtonWithin);
}

void Airplane::Door() {
    // Presses are ignored for the 7 s after one that was accepted.
    if (DoorTimeChk != 1) return;
    const bool opening = DoorChk == 0;
    DoorChk = opening;
    Doorobject->sprite = opening ? Dooron : Dooroff;
    anim->play(opening ? "airplaneDown" : "airplaneUp");
    DoorTimeChk = 0;
    callAfter("DoorTime", 7, &Airplane::DoorTime);
}

void Airplane::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    anotherColl->setActive(false);
    planesc->MoveInvoke();
    Audio1->play();
    // While ChildObject4 is active, ChildObject3 alone is attached and the far clip stays as it
    // is.
    if (ChildObject4->activeSelf()) {
        ChildObject3->setParent(ParentObject.get());
        return;
    }
    ChildObject->setParent(ParentObject.get());
    ChildObject2->setParent(ParentObject.get());
    cameras.setFarClip(300);
}

void Airplane::onTriggerExit(Collider& other) {
    if (!isPlayer(other)) return;
    anotherColl->setActive(true);
    if (ChildObject4->activeSelf()) {
        ChildObject3->setParent(nullptr);
        return;
    }
    for (const Ref<Object>& carried : {ChildObject, ChildObject2, ChildObject3}) carried->setParent(nullptr);
    cameras.setFarClip(170);
}

void MonorailUp::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    if (const Ref<Object> carried = firstActive({ChildObject, ChildObject2})) carried->setParent(ParentObject.get());
}

void MonorailUp::onTriggerExit(Collider& other) {
    if (!isPlayer(other)) return;
    if (const Ref<Object> carried = firstActive({ChildObject, ChildObject2})) carried->setParent(nullptr);
}

void PlatformGate::onStep() {
    // Both tests are needed: a ride passing the stop at speed, or standing elsewhere, does not
    // open the gate.
    const bool in = ride->MoveSpeed == 0 && distance(ride->object().position(), stop->position()) < kStanding;
    // As built, the barrier is up.
    if (in || gate->state() == "GateOpen") gate->play(in ? "GateOpen" : "GateShut");
    // The barrier blocks until the gate has fully opened: at a progress of 0.5 it is still on. It
    // is back as soon as the ride is no longer in.
    barrier->setEnabled(!in || gate->progress() < 1);
}

void ShedDoor::onFrame() {
    // Only the distance along the door's forward axis counts: a vehicle 3 m in front and 50 m to
    // the side is at 3 m.
    const bool near = std::abs(dot(vehicle->position() - object().position(), object().forward())) < reach;
    // The door is played only on a change, not afresh each frame.
    if (near == open_) return;
    open_ = near;
    door->play(near ? "DoorOpen" : "DoorShut");
}

void BoatMove::onFrame() {
    Boat->setPosition(Boat->position() + Boat->forward() * (Velocity * game().clock().frameTime()));
    // The end of the course is measured in the space of the boat's parent, but the boat is put
    // back by world position.
    if (Boat->localPosition().z >= kCourseEnd) Boat->setPosition(BoatOriginPosition->position());
}

void BoatMove::onTriggerEnter(Collider& other) {
    if (isPlayer(other) && ChildObject->activeSelf()) ChildObject->setParent(ParentObject.get());
}

void BoatMove::onTriggerExit(Collider& other) {
    if (isPlayer(other)) ChildObject->setParent(nullptr);
}

}  // namespace kb
