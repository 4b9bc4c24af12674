/*
 * Answers the triggers that the car sets off in the world. Most handlers test the tag of what came
 * in and act at once. AutoDoor and TreeBillboard also keep flags and timed calls, because their
 * movement outlasts the event, and TwoPhaseBlinker runs on timed calls alone.
 */
#include "world/props/world_props.h"

#include "common/car_index.h"
#include "common/settings.h"
#include "common/tags.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace kb {
namespace {

bool isPlayer(const Collider& other) {
    return tags::isPlayer(other.object().tag);
}

constexpr float kDoorSeconds = 2;

}  // namespace

void throwCar(Collider& other, RigidBody& player) {
    constexpr Vec3 kUpwards{0.2f, 1, 0.2f}, kTumble{1, 1, 1};
    const std::string& tag = other.object().tag;
    if (tag == tags::kTraffic) {
        // Traffic without a body of its own is left as it is.
        if (RigidBody* body = other.body()) {
            body->addForce(kUpwards * 400000.0f);
            body->addTorque(kTumble * 600000.0f);
        }
    } else if (tags::isPlayer(tag)) {
        player.addForce(kUpwards * 1000000.0f);
        player.addTorque(kTumble * 1500000.0f);
    }
}

void AutoDoor::onTriggerEnter(Collider& other) {
    if (!isPlayer(other) || DoorChk != 0 || DoorTimeChk != 1) return;
    DoorChk = 1;
    run(1);
}

void AutoDoor::onTriggerExit(Collider& other) {
    if (!isPlayer(other) || DoorChk != 1 || DoorTimeChk != 1) return;
    DoorChk = 0;
    run(-1);
}

// One pair of states serves both ways: a speed of 1 runs them forwards and -1 backwards.
// DoorTimeChk stays 0 for the 2 s of movement, in which entries and exits are ignored.
void AutoDoor::run(float speed) {
    DoorTimeChk = 0;
    anim1->setFloat("speed", speed);
    anim2->setFloat("speed", speed);
    anim1->play("DoorAutoL");
    anim2->play("DoorAutoR");
    callAfter("DoorTime", kDoorSeconds, &AutoDoor::DoorTime);
}

void AutoDoor::DoorTime() {
    DoorTimeChk = 1;
    anim1->setFloat("speed", 0);
    anim2->setFloat("speed", 0);
}

void PlayOnEntry::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) anim->play(in_);
}

void PlayOnEntry::onTriggerExit(Collider& other) {
    if (isPlayer(other)) anim->play(out_);
}

void schoolRing::onTriggerEnter(Collider& other) {
    // A second entry while the bell rings does not start it over.
    if (isPlayer(other) && !SchoolSound->isPlaying()) SchoolSound->play();
}

void PuppyCollider::onTriggerEnter(Collider& other) {
    if (isPlayer(other) || other.object().tag == tags::kTraffic) Puppy->setActive(true);
}

void HorseEnter::onTriggerEnter(Collider& /*other*/) {
    // Read at each entry and not once at the start, so the vehicle stored at that moment decides.
    SaveData2 = storedCar(game().store());
    if (SaveData2 != Car::Truck) return;
    Horse_Truck->setActive(true);
    Horse_Island->setActive(false);
}

void CarMovePoint::onStart() {
    SaveData = storedCar(game().store());
}

void CarMovePoint::onTriggerEnter(Collider& other) {
    Object& moved = SaveData == Car::Motorbike ? other.object() : *MainCar;
    moved.setPosition(Position->position()).setRotation(Position->rotation());
}

void WaterJumpCol::onTriggerEnter(Collider& other) {
    Flybtn->setActive(true);
    throwCar(other, *MainCar);
}

void TreeBillboard::onTriggerStay(Collider& other) {
    if (!isPlayer(other)) return;
    // It turns to face the car only while upright. Turning when bent would lose the lean that the
    // steps back have to undo.
    if (hitCount == 0) {
        Vec3 towards = other.object().position() - object().position();
        towards.y = 0;
        if (lengthSquared(towards) > 0) object().setRotation(lookRotation(normalize(towards), kUp));
    }
    // Each tilt is relative, so the lean is the sum of the counts so far: three steps give 3 + 6 +
    // 9 = 18 degrees. The count last rises from 36 to 39 and then stops.
    if (hitCount >= 0 && hitCount <= kMost) {
        hitCount += kStep;
        tilt(-static_cast<float>(hitCount));
    }
    // onetime lets a push start the swing back once, even while the car is still inside;
    // Bongreturn clears it when the count is back at 0.
    if (hitCount <= kMost && onetime == 0) {
        swingBack();
        onetime = 1;
    }
}

void TreeBillboard::onTriggerExit(Collider& /*other*/) {
    swingBack();
}

void TreeBillboard::swingBack() {
    // A pending step is dropped first, so that two chains of steps never run together.
    cancelTimedCall("Bongreturn");
    callAfter("Bongreturn", kBack, &TreeBillboard::Bongreturn);
}

void TreeBillboard::Bongreturn() {
    if (hitCount == 0) onetime = 0;
    // Takes off the same amounts in reverse, 9, 6 and 3 after three steps, which brings it back
    // exactly upright. Changing the step on one side only would leave it leaning.
    tilt(static_cast<float>(hitCount));
    if (hitCount > 1) {
        hitCount -= kStep;
        callAfter("Bongreturn", kBack, &TreeBillboard::Bongreturn);
    }
}

void TreeBillboard::tilt(float degrees) {
    // About its own right axis, which is what its pitch is while it stands upright but for its heading.
    object().setRotation(object().rotation() * euler(degrees, 0, 0));
}

void TwoPhaseBlinker::onEnable() {
    repeat("Sign1P", 0, period_, &TwoPhaseBlinker::Sign1P);
    // Starting half a period late keeps the two calls alternating: with a period of 1.16 s they
    // come 0.58 s apart.
    repeat("Sign2P", period_ / 2, period_, &TwoPhaseBlinker::Sign2P);
}

void TwoPhaseBlinker::onDisable() {
    cancelTimedCall("Sign1P");
    cancelTimedCall("Sign2P");
}

void CurveSign::Sign1P() {
    Sign1->setActive(true);
    Sign2->setActive(false);
}

void CurveSign::Sign2P() {
    Sign1->setActive(false);
    Sign2->setActive(true);
}

}  // namespace kb
