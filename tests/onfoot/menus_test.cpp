// The driver's menus on foot, worked by touches alone.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/layers.h"
#include "common/tags.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/input/key.h"
#include "engine/physics/collider.h"
#include "engine/render/quality.h"
#include "onfoot/camera_controller.h"
#include "onfoot/character.h"
#include "onfoot/gui.h"
#include "onfoot/input_manager.h"
#include "onfoot/interaction.h"
#include "onfoot/inventory.h"
#include "onfoot/skill.h"

#include "onfoot/yard_fixture.h"

namespace kb {
namespace {

constexpr std::string_view kGameplay = "Hud/CharUi/Gameplay/";
constexpr std::string_view kWindow = "Hud/CharUi/InventoryAndCrafting/";

class OnFootMenus : public OnFootYardTest {
protected:
    // Sound goes to a buffer, without which loudness() would have no recording to measure.
    OnFootMenus() : OnFootYardTest({.sound = SoundOutput::Buffer}) {}
    Inventory& inventory() { return *character().inventory; }
    CGUI& gui() { return *character().gui; }
    void tap(std::string_view prefix, std::string_view name) { play.tap(std::string(prefix) + std::string(name)); }
    // True only when both the keys and the camera obey the driver, so a menu that gives back just
    // one of them still reads as closed to control.
    bool controls() {
        return character().input->isCharacterControllable && character().cameraController->isControllable;
    }
    // Copies are named with a number, as in CharBtn(0). Only 0 to 7 are tried, so a longer list
    // also gives 8.
    int shownCopies(std::string_view pattern) {
        int shown = 0;
        for (int line = 0; line < 8; ++line) {
            const std::string name = std::string(pattern) + "(" + std::to_string(line) + ")";
            if (play.game.scene().find(name)) ++shown;
        }
        return shown;
    }

    /// Something beside the driver, listed within 3 m, reached from a spot 2.5 m on.
    InteractiveObject& addThing(Vec3 at) {
        Object& thing = play.game.scene().add("Thing", at).setLayer(Layer::MainCar);
        thing.tag = tags::kFreeJuhang;
        // Half of the 6 m width is the 3 m of reach; as a trigger the box does not block the
        // driver.
        thing.add<BoxCollider>(Vec3(6, 2, 6), Vec3(0, 1, 0)).setTrigger(true);
        auto& interactive = thing.add<InteractiveObject>();
        Object& spot = play.game.scene().add("Spot", at + Vec3(0, 0, 2.5f)).setLayer(Layer::MainCar);
        interactive.interactionStartCollider = spot.add<BoxCollider>(Vec3(0.5f, 2, 0.5f), Vec3(0, 1, 0));
        interactive.interactionStartCollider->setTrigger(true);
        interactive.animatorTriggerStart = "Wave";
        return interactive;
    }

    /// The loudest sample of what was heard since the last call.
    float loudness() {
        float loudest = 0;
        // Taking the recording also starts the next one, so a call whose result is dropped serves
        // to forget earlier sound. Samples swing both ways, hence the absolute value; with no
        // samples the result is 0.
        for (const float sample : play.game.audio().takeRecording().samples)
            loudest = std::max(loudest, std::abs(sample));
        return loudest;
    }
};

TEST_F(OnFootMenus, ListsWhatIsNearOnceHoweverOftenItIsOpenedAndStartsTheOneTapped) {
    EXPECT_FALSE(play.game.scene().find(std::string(kGameplay) + "CharBtn")) << "nothing within reach";
    addThing({2.4f, 0, 0});
    InteractiveObject& second = addThing({1.5f, 0, 0.5f});
    play.wait(0.2f);
    // Cleared by hand, as if a trigger had been left, so that the second thing can join the first
    // in the list.
    character().interaction->TriggerChk = 0;
    play.wait(0.1f);
    ASSERT_EQ(character().interaction->availableInteractiveObjects.count(), 2);
    EXPECT_TRUE(play.game.scene().find(std::string(kGameplay) + "CharBtn"));

    // One tap opens the list and the next closes it. The third, further down, opens it again, and
    // two lines, not four, show that the earlier ones were not kept.
    tap(kGameplay, "NearbyBtn");
    tap(kGameplay, "NearbyBtn");
    EXPECT_TRUE(controls()) << "the second tap closes the list";
    EXPECT_EQ(shownCopies("CharBtn"), 0);
    tap(kGameplay, "NearbyBtn");
    EXPECT_FALSE(controls());
    EXPECT_FALSE(play.game.scene().find(std::string(kGameplay) + "CharBtn")) << "the button gives way to its list";
    EXPECT_EQ(shownCopies("CharBtn"), 2);
    EXPECT_EQ(gui().interactionButtons.count(), 2);

    // The lines follow the order of listing, so number 1 is the thing that was added second.
    tap(kGameplay, "CharBtn(1)");
    EXPECT_FALSE(gui().showIneractionMenu);
    EXPECT_EQ(shownCopies("CharBtn"), 0);
    EXPECT_EQ(character().interaction->currentInteractiveObject.get(), &second);
    EXPECT_FALSE(character().canControl) << "the walk up to it has the driver now";
}

TEST_F(OnFootMenus, EatsAnAppleToTheEndByItsButton) {
    const Item* apple = inventory().selectedItem.get();
    ASSERT_EQ(apple, inventory().apples[0].get());
    for (int bite = 1; bite <= 5; ++bite) {
        tap(kGameplay, "UseItemBtn");
        // What is left before the bite: 1.0 for the first, 0.8 for the second, down to 0.2 for the
        // fifth. Waiting for 0.1 less than that catches a bite of 0.2 with room for rounding: the
        // first is done once the amount is under 0.9.
        const float before = bite == 5 ? 0.2f : 1.2f - 0.2f * static_cast<float>(bite);
        ASSERT_TRUE(
            play.waitUntil([&] { return inventory().apples.count() == 1 || apple->amountLeft < before - 0.1f; }, 8))
            << "bite " << bite;
        // Lets the driver finish eating before the button is tapped again.
        play.wait(0.5f);
    }
    EXPECT_EQ(inventory().apples.count(), 1) << "the first apple is eaten up";
    EXPECT_EQ(inventory().selectedItem.get(), inventory().apples[0].get()) << "and the next consumable is held";
}

TEST_F(OnFootMenus, MakesTheAxeAndIsRefusedThePickWhenShortOfMaterials) {
    tap(kGameplay, "BagBtn");
    EXPECT_FALSE(controls()) << "the open bag takes the keys and the view from the driver";
    // Nine things are carried at the start, three consumables and six materials, one more than
    // shownCopies() looks for.
    EXPECT_EQ(shownCopies("ItemLine"), 8) << "a line for each thing carried, up to the lines counted";
    tap(kWindow, "CraftTab");
    ASSERT_EQ(shownCopies("CraftLine"), 2);
    // The result is dropped on purpose: this forgets the sound of the taps so far, and the next
    // reading covers the making alone.
    loudness();
    tap(kWindow, "CraftList/Make");
    EXPECT_EQ(inventory().axes.count(), 1);
    play.wait(0.3f);
    EXPECT_GT(loudness(), 0.01f) << "making something is heard";
    // Tapped again without choosing a recipe. The second axe takes another flint and twig, which
    // leaves one of each.
    tap(kWindow, "CraftList/Make");
    EXPECT_EQ(inventory().axes.count(), 2) << "the first recipe stays chosen";
    EXPECT_EQ(inventory().flints.count(), 1);

    tap(kWindow, "CraftList/CraftLine(1)");
    EXPECT_EQ(gui().selectedCraftItemIndex, 1);
    const int carried = inventory().items.count();
    play.wait(1);  // the last one made dies away
    // Clears the recording again, now that the sound has died away; anything heard after this
    // would belong to the refusal.
    loudness();
    tap(kWindow, "CraftList/Make");
    play.wait(0.3f);
    EXPECT_EQ(inventory().picks.count(), 0) << "one flint and one twig make no pick";
    EXPECT_EQ(inventory().items.count(), carried);
    EXPECT_EQ(inventory().flints.count(), 1);

    EXPECT_LT(loudness(), 1e-3f) << "a refusal is silent";

    tap(kWindow, "Close");
    EXPECT_TRUE(controls()) << "closing the window gives control back";
    EXPECT_FALSE(play.game.scene().find("InventoryAndCrafting"));
}

TEST_F(OnFootMenus, HoldsTheBottleChosenInTheBagButNotAFlint) {
    tap(kGameplay, "BagBtn");
    tap(kWindow, "InventoryList/ItemLine(3)");
    EXPECT_FALSE(play.game.scene().find("Hud/CharUi/InventoryAndCrafting/InventoryList/Equip"))
        << "a flint is not held";
    tap(kWindow, "InventoryList/ItemLine(2)");
    // An apple is held at the start, so finding the bottle selected shows that the button made the
    // change.
    tap(kWindow, "InventoryList/Equip");
    EXPECT_EQ(inventory().selectedItem.get(), inventory().bottles[0].get());
}

TEST_F(OnFootMenus, ChangesTheQualityFromAListMadeOnceHoweverOftenItIsOpened) {
    tap(kGameplay, "MenuBtn");
    EXPECT_FALSE(controls());
    // The same button tapped twice: a list that was filled anew at each tap would hold six
    // buttons, not three.
    tap("Hud/CharUi/OnFootPause/Menu/", "Quality");
    tap("Hud/CharUi/OnFootPause/Menu/", "Quality");
    EXPECT_EQ(shownCopies("QualityLine"), 3);
    EXPECT_EQ(gui().qualityButtons.count(), 3) << "opened twice, the list holds one set of buttons";
    tap("Hud/CharUi/OnFootPause/Menu/", "QualityLine(0)");
    EXPECT_EQ(play.game.quality(), Quality::Low);
    // Escape works both ways, so it is pressed once to leave the pause menu and once to come back,
    // and the Play button is then tried as the other way out.
    play.press(Key::Escape);
    EXPECT_TRUE(controls()) << "the key that pauses plays on";
    play.press(Key::Escape);
    EXPECT_FALSE(controls());
    tap("Hud/CharUi/OnFootPause/Menu/", "Play");
    EXPECT_TRUE(controls());
}

TEST_F(OnFootMenus, StartsTheWalkAgainAndQuitsFromThePauseMenu) {
    // The reference goes empty when its object is destroyed, which is how the test knows that the
    // old driver went with the old scene.
    const Ref<Character> first = character();
    character().object().setPosition(character().object().position() + Vec3(3, 0, 0));
    tap(kGameplay, "MenuBtn");
    tap("Hud/CharUi/OnFootPause/Menu/", "FullScreen");
    tap("Hud/CharUi/OnFootPause/Menu/", "Restart");
    // The restart takes effect over a frame; the old driver is looked for only after it.
    play.frame();
    EXPECT_FALSE(first) << "a fresh scene";
    EXPECT_EQ(scene().name(), kOnFootYard);
    // The new scene has to begin unpaused, although the old one was left with its menu open.
    EXPECT_TRUE(controls());
    EXPECT_FALSE(play.game.quitting());
    tap(kGameplay, "MenuBtn");
    tap("Hud/CharUi/OnFootPause/Menu/", "Quit");
    EXPECT_TRUE(play.game.quitting());
}

TEST_F(OnFootMenus, TheRefusalSoundsOnTheMenusOwnSource) {
    // Checked first, so that the sound found playing afterwards can only be the one just asked
    // for.
    EXPECT_FALSE(gui().guiAudio->isPlaying());
    gui().PlayFailSound();
    EXPECT_TRUE(gui().guiAudio->isPlaying());
}

TEST_F(OnFootMenus, WhateverTheWeaponSideIsAskedTheDriverStaysUnarmedAndTheIndicatorHidden) {
    Skill& weapons = *character().weaponsController;
    Object& thing = scene().add("Firearm");
    // Three setters are given true, and the matching getters further down still have to answer
    // false.
    weapons.SetShootTrigger(true);
    weapons.SetIsAim(true);
    weapons.SetIsShootHold(true);
    weapons.PickUpFirearm(thing);
    weapons.SetCharacterToFirearm(thing, 1);
    weapons.AddMagazine("Rifle");
    // Both slots are drawn and put away, in that order, so neither step may leave a weapon in
    // hand.
    for (const int slot : {0, 1}) {
        weapons.WeaponSlot(slot);
        weapons.UnholsterWeapon(slot);
        weapons.HolsterWeapon(slot);
    }
    // The calls that take no argument and return nothing, gathered as member pointers and run in
    // turn on the same object; a further one of that form only needs adding to the list.
    for (void (Skill::*act)() :
         {&Skill::NextFireMode, &Skill::ReloadClipOut, &Skill::ReloadClipIn, &Skill::ReloadBreechMechanism,
          &Skill::PlayMeleeSound, &Skill::DropItemInHands, &Skill::ReloadWeapon, &Skill::ReloadFinish,
          &Skill::EngageArmPose, &Skill::Disarm, &Skill::StartGoToInteraction, &Skill::TakeNext, &Skill::ReloadClipDraw,
          &Skill::Shoot}) {
        (weapons.*act)();
    }
    // One frame for anything that the calls might have set going, before the state is read.
    play.frame();
    EXPECT_FALSE(weapons.GetShootTrigger() || weapons.GetIsAim() || weapons.GetIsArmed() || weapons.GetIsShootHold() ||
                 weapons.GetIsReloadWeapon() || weapons.MagazinePickUpCheck());
    EXPECT_EQ(weapons.GetMagazinesCount(0) + weapons.GetWeaponIndex() + weapons.FindWeaponIndex("Rifle"), 0);
    EXPECT_EQ(weapons.GetRightHandAim(), nullptr);
    EXPECT_EQ(weapons.GetLeftHandAim(), nullptr);
    EXPECT_EQ(weapons.GetCurrentFirearmLeftHandArmed(), nullptr);
    // Must stay true, or the weapon side could keep the driver from walking up to things.
    EXPECT_TRUE(weapons.CheckIfCanStartGoToInteraction());
    EXPECT_FALSE(gui().currentFirearmInfoPanel->activeSelf());
}

}  // namespace
}  // namespace kb
