// What the driver on foot carries, and what can be made of it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "onfoot/character.h"
#include "onfoot/inventory.h"

#include "onfoot/yard_fixture.h"

namespace kb {
namespace {

class Carrying : public OnFootYardTest {
protected:
    Inventory& inventory() { return *character().inventory; }
    Item& recipe(int index) { return *inventory().craftItems[index]; }
    /// As the craft button does it.
    bool craft(int index) {
        // Asks before adding, so a refusal returns with the inventory untouched.
        if (!recipe(index).canCraft(character())) return false;
        inventory().AddItem(recipe(index));
        return true;
    }
};

TEST_F(Carrying, TheStartingMaterialsMakeAnAxeAndThenAPickButNotASecondPick) {
    // Kept as the base for the sums below, which are written as changes from it.
    const float volume = inventory().occupiedVolume;
    ASSERT_EQ(recipe(0).GetDescription(), "Axe");
    EXPECT_FALSE(recipe(0).CheckAvailability(inventory()));
    EXPECT_TRUE(craft(0));
    EXPECT_TRUE(recipe(0).CheckAvailability(inventory()));
    // The driver starts with three flints and three twigs. The axe takes one of each and leaves
    // two, which is just what the pick needs.
    EXPECT_EQ(inventory().flints.count(), 2);
    EXPECT_EQ(inventory().twigs.count(), 2);
    EXPECT_TRUE(craft(1)) << "the pick takes two of each";
    EXPECT_EQ(inventory().flints.count(), 0);
    EXPECT_EQ(inventory().twigs.count(), 0);
    // Counted before the refused attempt, so that neither a new tool nor a lost material could go
    // unnoticed.
    const int carried = inventory().items.count();
    EXPECT_FALSE(craft(1)) << "nothing left to make another of";
    EXPECT_EQ(inventory().items.count(), carried);
    EXPECT_EQ(inventory().picks.count(), 1);
    // The tools' room in, the materials' out.
    EXPECT_NEAR(inventory().occupiedVolume, volume + 1.5f + 2 - 3 * (0.2f + 0.1f), 1e-4f);
    // Taken out again, a tool is no longer at hand.
    for (const int tool : {0, 1}) {
        inventory().RemoveItem(recipe(tool));
        EXPECT_FALSE(recipe(tool).CheckAvailability(inventory())) << recipe(tool).GetDescription();
    }
    // Taking the tools out frees their 3.5 of room but does not bring the materials back, so the
    // total stays 0.9 below the start.
    EXPECT_NEAR(inventory().occupiedVolume, volume - 3 * (0.2f + 0.1f), 1e-4f);
}

TEST_F(Carrying, EatsTheApplesAFifthAtATimeAndThenDrinks) {
    Inventory& carried = inventory();
    // Two apples and one bottle.
    ASSERT_EQ(carried.consumableItems.count(), 3);
    const Item* first = carried.selectedItem.get();
    EXPECT_EQ(first, carried.apples[0].get()) << "the first consumable added is the one selected";
    // A use takes a fifth of the item, so four leave 0.2 and the fifth removes it and moves the
    // selection on.
    for (int use = 1; use <= 4; ++use) carried.UseSelectedItem();
    EXPECT_EQ(carried.selectedItem.get(), first) << "four uses leave a fifth";
    carried.UseSelectedItem();
    EXPECT_EQ(carried.apples.count(), 1);
    EXPECT_EQ(carried.selectedItem.get(), carried.apples[0].get());
    // Five uses finish the second apple, and with no apple left the selection passes to the
    // bottle, whose visual index is 1.
    for (int use = 1; use <= 5; ++use) carried.UseSelectedItem();
    EXPECT_EQ(carried.selectedItem.get(), carried.bottles[0].get());
    EXPECT_EQ(carried.selectedItemVisualIndex, 1);
    // The bottle lasts five uses as well, and after it there is nothing left to select.
    for (int use = 1; use <= 5; ++use) carried.UseSelectedItem();
    EXPECT_FALSE(carried.selectedItem);
    EXPECT_EQ(carried.selectedItemVisualIndex, 1) << "the visual index keeps its value";
    EXPECT_EQ(carried.items.count(), 6) << "the flints and twigs stay";
}

TEST_F(Carrying, AThingOfNoKindCannotBeMadeIsAlwaysAtHandAndJoinsNoList) {
    // A bare Item, with none of the kinds' own behaviour: adding and removing it must both leave
    // the count as it was.
    Item& plain = scene().add("Plain").add<Item>();
    const int carried = inventory().items.count();
    EXPECT_FALSE(plain.canCraft(character()));
    EXPECT_TRUE(plain.CheckAvailability(inventory()));
    plain.AddToInventory(inventory());
    EXPECT_EQ(inventory().items.count(), carried);
    plain.RemoveFromInventory(inventory());
    EXPECT_EQ(inventory().items.count(), carried);
}

}  // namespace
}  // namespace kb
