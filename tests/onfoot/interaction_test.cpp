// The driver on foot coming near something, walking up to it, being set in place, and getting control back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/layers.h"
#include "common/tags.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "onfoot/character.h"
#include "onfoot/interaction.h"
#include "onfoot/inventory.h"

#include "onfoot/yard_fixture.h"

namespace kb {
namespace {

using State = CharacterInteraction::State;

class Interacting : public OnFootYardTest {
protected:
    CharacterInteraction& interaction() { return *character().interaction; }
    AnimatorEvents& events() { return *character().animator->object().get<AnimatorEvents>(); }

    /// Something beside the driver, reached from a spot `start` away: it lists itself within 3 m.
    InteractiveObject& addThing(Vec3 at, Vec3 start, bool lasting = false) {
        Object& thing = scene().add("Thing", at).setLayer(Layer::MainCar);
        thing.tag = tags::kFreeJuhang;
        // The box is 6 m wide and centred on the thing, which gives the reach of 3 m to each side.
        // As a trigger it notices the driver without standing in the way.
        thing.add<BoxCollider>(Vec3(6, 2, 6), Vec3(0, 1, 0)).setTrigger(true);
        auto& interactive = thing.add<InteractiveObject>();
        // The spot is turned by 90 degrees and, being a trigger too, can be walked into.
        Object& spot = scene().add("Spot", at + start, euler(0, 90, 0)).setLayer(Layer::MainCar);
        interactive.interactionStartCollider = spot.add<BoxCollider>(Vec3(0.5f, 2, 0.5f), Vec3(0, 1, 0));
        interactive.interactionStartCollider->setTrigger(true);
        interactive.animatorTriggerStart = "Wave";
        // Decides which state StartInteraction leads to: Interact when false, ContinuouslyInteract
        // when true.
        interactive.isInterruptable = lasting;
        return interactive;
    }
};

TEST_F(Interacting, WalksUpToTheNearestThingIsSetInPlaceAndGetsControlBack) {
    // From the origin the first lies 2.4 m away and the second about 1.58 m (1.5 across, 0.5
    // along), so nearness and order of listing disagree.
    InteractiveObject& far = addThing({2.4f, 0, 0}, {0, 0, 2.5f});
    InteractiveObject& near = addThing({1.5f, 0, 0.5f}, {0, 0, 2.5f});
    play.wait(0.2f);
    ASSERT_EQ(interaction().closestInteractiveObject.get(), &far) << "one listed at a time, until a trigger is left";
    // Clearing the flag stands in for leaving a trigger: the second thing can then be listed, and
    // the nearest is chosen from both.
    interaction().TriggerChk = 0;
    play.wait(0.1f);
    EXPECT_EQ(interaction().closestInteractiveObject.get(), &near);

    character().StartGoToInteraction(near);
    EXPECT_EQ(interaction().GetState(), State::WalkToInteraction);
    EXPECT_FALSE(character().canControl);
    EXPECT_FALSE(near.isAvailable);
    EXPECT_FALSE(interaction().closestInteractiveObject) << "the list is emptied as it sets off";
    ASSERT_TRUE(play.waitUntil([&] { return interaction().GetState() == State::ReachInteraction; }, 8));
    const Object& spot = near.interactionStartCollider->object();
    // The body is put exactly on the spot, and being kinematic from then on it is not pushed off
    // by physics.
    EXPECT_LT(distance(character().object().position(), spot.position()), 1e-4f);
    EXPECT_TRUE(character().rigidBody->isKinematic());
    // The visible model is a separate object that catches up with the body, hence the extra time
    // and the looser tolerance.
    play.wait(0.6f);
    EXPECT_LT(distance(character().animator->object().position(), spot.position()), 0.01f) << "the model settles";

    // The events are sent by hand and not left to an animation, so each change of state can be
    // checked on its own.
    events().receive("StartInteraction");
    EXPECT_EQ(interaction().GetState(), State::Interact);
    // Handing back has to undo everything the walk took: control, following physics, a body that
    // forces move, a solid capsule and the thing's being free to use.
    events().receive("RetrieveControlToCharacter");
    EXPECT_EQ(interaction().GetState(), State::Move);
    EXPECT_TRUE(character().canControl);
    EXPECT_TRUE(character().followPhysics);
    EXPECT_FALSE(character().rigidBody->isKinematic());
    EXPECT_FALSE(character().capsule->isTrigger());
    EXPECT_TRUE(near.isAvailable);
}

TEST_F(Interacting, EventsOutOfTurnChangeNothingAndAWalkCanBeCalledOff) {
    InteractiveObject& thing = addThing({1.5f, 0, 0}, {0, 0, 3}, true);
    play.wait(0.2f);
    // While the driver moves freely, the two events and an interruption must leave the state as it
    // is.
    events().receive("StartInteraction");
    events().receive("RetrieveControlToCharacter");
    interaction().InterruptInteraction();
    EXPECT_EQ(interaction().GetState(), State::Move);

    character().StartGoToInteraction(thing);
    play.wait(0.3f);
    // Called off on the way, before the spot is reached; the thing has to be free again or the
    // second walk below could not begin.
    character().InterruptInteraction();
    EXPECT_EQ(interaction().GetState(), State::Move);
    EXPECT_TRUE(character().canControl);
    EXPECT_TRUE(thing.isAvailable);

    // Setting off emptied the list, so the thing has to be listed afresh before the next walk.
    interaction().TriggerChk = 0;
    play.wait(0.1f);
    character().StartGoToInteraction(thing);
    ASSERT_TRUE(play.waitUntil([&] { return interaction().GetState() == State::ReachInteraction; }, 8));
    events().receive("StartInteraction");
    EXPECT_EQ(interaction().GetState(), State::ContinuouslyInteract) << "it lasts until interrupted";
    character().StartGoToInteraction(thing);
    EXPECT_EQ(interaction().GetState(), State::ContinuouslyInteract) << "a start outside free movement does nothing";
}

TEST_F(Interacting, TheUseKeyEatsABiteOfTheSelectedAppleShowingItInTheHand) {
    Inventory& carried = *character().inventory;
    // The model of the apple in the hand, separate from the item in the inventory whose amount
    // goes down.
    Object& apple = *character().ItemsInHand[0];
    play.press(Key::Backquote);
    // Seeing it appear comes first: the apple starts hidden, so waiting only for it to be gone
    // would succeed at once.
    ASSERT_TRUE(play.waitUntil([&] { return apple.activeSelf(); }, 1)) << "the apple comes out";
    ASSERT_TRUE(play.waitUntil([&] { return !apple.activeSelf(); }, 4)) << "and goes away";
    // One use takes a fifth, from 1 down to 0.8.
    EXPECT_NEAR(carried.selectedItem->amountLeft, 0.8f, 1e-5f);
    play.wait(0.5f);
    EXPECT_EQ(character().animator->state(), "Move");
}

}  // namespace
}  // namespace kb
