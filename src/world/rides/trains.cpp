/*
 * Moves trains by writing their positions each frame and puts them back at their start objects
 * once they pass a fixed local x. The first train's x also drives the crossing's lamps and barrier
 * animations, with turn remembering which state was last set. BarrierArm goes by the animation
 * instead: its collider can turn solid once "RailGateDown" has played to its end.
 */
#include "world/rides/trains.h"

#include "common/layers.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "world/props/world_props.h"

namespace kb {

void TrainMove::onFrame() {
    const float frameTime = game().clock().frameTime();
    if (moveon1 != 1) Train->setPosition(Train->position() - Train->right() * (Velocity * frameTime));
    if (moveon2 != 1) Train2->setPosition(Train2->position() - Train2->right() * (Velocity2 * frameTime));

    const float x = Train->localPosition().x;
    // turn lets this run once per closing; without it the flashing and the lowering would start
    // afresh each frame.
    if (x >= kClosesTo && x <= kClosesFrom && turn == 0) {
        TrainUpLight->setActive(true);
        TrainUpLight2->setActive(true);
        // Both calls repeat every 1.16 s, the second 0.58 s after the first, so left and right
        // alternate.
        repeat("allowlightL1", 0, kFlash, &TrainMove::allowlightL1);
        repeat("allowlightL2", kFlash / 2, kFlash, &TrainMove::allowlightL2);
        anim->play("RailGateDown");
        anim2->play("RailGateDown");
        turn = 1;
    }
    if (x <= kOpensBeyond && turn == 1) {
        for (const Ref<Object>& lamp :
             {TrainUpLight, TrainUpLight2, TrainLightLeft, TrainLightRight, TrainLightLeft2, TrainLightRight2})
            lamp->setActive(false);
        // Left running, these would light the lamps again after the loop above put them out.
        cancelTimedCall("allowlightL1");
        cancelTimedCall("allowlightL2");
        anim->play("RailGateUp");
        anim2->play("RailGateUp");
        turn = 0;
    }
    if (Train->localPosition().x <= kTrainEnd) {
        Train->setPosition(TrainOriginPosition->position());
        moveon1 = 1;
    }
    if (Train2->localPosition().x >= kTrain2End) {
        Train2->setPosition(TrainOriginPosition2->position());
        moveon2 = 1;
    }
    // A train at its start is held by its flag until the other arrives; then both leave on the
    // next frame.
    if (moveon1 == 1 && moveon2 == 1) moveon1 = moveon2 = 0;
}

void TrainMove::flash(bool left) {
    for (const Ref<Object>& lamp : {TrainLightLeft, TrainLightLeft2}) lamp->setActive(left);
    for (const Ref<Object>& lamp : {TrainLightRight, TrainLightRight2}) lamp->setActive(!left);
}

void BarrierArm::onStep() {
    // Once solid, the bar stays so until the gate leaves this state, as clear() is asked only
    // while it is off.
    const bool down = gate->state() == "RailGateDown" && gate->progress() >= 1;
    if (!down) {
        bar->setEnabled(false);
    } else if (!bar->enabled() && clear()) {
        bar->setEnabled(true);
    }
}

bool BarrierArm::clear() const {
    constexpr LayerMask kVehicles = layerMask(Layer::MainCar, Layer::CarPart, Layer::AICar, Layer::Person);
    PhysicsWorld& physics = scene().system<PhysicsWorld>();
    const Object& pivot = gate->object();
    // One ray at the pivot's height and one half a metre lower; a hit on either keeps the bar off.
    for (const float drop : kDrops) {
        const Vec3 from = pivot.position() - kUp * drop;
        if (physics.raycast(from, pivot.right(), reach, kVehicles)) return false;
    }
    return true;
}

void TrainMove_Airport::onFrame() {
    const float stride = Velocity * game().clock().frameTime();
    Train->setPosition(Train->position() + Train->forward() * stride);
    Train2->setPosition(Train2->position() - Train2->forward() * stride);
    if (Train2->localPosition().x >= kTrain2End) Train2->setPosition(TrainOriginPosition2->position());
    if (Train->localPosition().x <= kTrainEnd) Train->setPosition(TrainOriginPosition->position());
}

void TrainAccident::onTriggerEnter(Collider& other) {
    throwCar(other, *MainCar);
}

}  // namespace kb
