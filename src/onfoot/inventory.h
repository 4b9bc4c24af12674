#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace kb {

class Character;
class Inventory;

/// Something the driver carries: a consumable used up a fifth at a time, a material, or a tool made from materials.
class Item : public Component {
public:
    float amountLeft = 1;  ///< What is left of it; each use takes 0.2.
    int visualIndex = 0;   ///< Which of the hand's things shows while it is used, and the animator's "ItemIndex".
    float volume = 0;      ///< The room it takes.

    virtual std::string_view GetDescription() const { return {}; }
    virtual std::string_view GetDitailedDescription() const { return {}; }
    /// Whether the character has what it takes to make one; if so, that has been used up.
    virtual bool canCraft(Character& /*character*/) { return false; }
    /// Into the lists of its kind, and out of them.
    virtual void AddToInventory(Inventory& /*inventory*/) {}
    virtual void RemoveFromInventory(Inventory& /*inventory*/) {}
    virtual bool CheckAvailability(Inventory& /*inventory*/) { return true; }
};

/// What the driver carries: everything, each kind, the consumables, the selected one, and the recipes that can be
/// made. Nothing is picked up; crafting is the only way in.
class Inventory : public Component {
public:
    Ref<Character> character;
    float maxVolume = 0;  ///< Never compared with.
    float occupiedVolume = 0;
    int selectedItemVisualIndex = 0;
    Ref<Item> selectedItem;
    List<Ref<Item>> items, consumableItems, apples, bottles, flints, twigs, axes, picks;
    List<Ref<Item>> craftItems;  ///< The recipes that the craft menu offers.

    void AddItem(Item& item);
    void RemoveItem(Item& item);
    /// A use of the selected consumable; the next is selected once it is gone.
    void UseSelectedItem();

    /// Takes out the first occurrence of `item`.
    static void remove(List<Ref<Item>>& list, const Item& item);
};

/// The consumables, the materials and the tools. Each joins its lists when added and leaves them when removed.
template <List<Ref<Item>> Inventory::*... lists>
class ItemKind : public Item {
public:
    void AddToInventory(Inventory& inventory) override { ((inventory.*lists).push_back(*this), ...); }
    void RemoveFromInventory(Inventory& inventory) override { (Inventory::remove(inventory.*lists, *this), ...); }
};

class ItemApple : public ItemKind<&Inventory::consumableItems, &Inventory::apples> {
public:
    std::string_view GetDescription() const override { return "Apple"; }
    std::string_view GetDitailedDescription() const override { return "Reducing hunger"; }
};

class ItemBottle : public ItemKind<&Inventory::consumableItems, &Inventory::bottles> {
public:
    std::string_view GetDescription() const override { return "Bottle"; }
    std::string_view GetDitailedDescription() const override { return "Reducing thirst"; }
};

class ItemFlint : public ItemKind<&Inventory::flints> {
public:
    std::string_view GetDescription() const override { return "Flint"; }
    std::string_view GetDitailedDescription() const override { return "Could be used to make tools"; }
};

class ItemTwig : public ItemKind<&Inventory::twigs> {
public:
    std::string_view GetDescription() const override { return "Twig"; }
    std::string_view GetDitailedDescription() const override { return "Wooden stick"; }
};

/// Takes as many flints and as many twigs as `count` from the character's inventory, if there are that many of each.
bool takeMaterials(Character& character, int count);

/// A tool, made from as many flints and twigs as `materials`, and available once there is one.
template <List<Ref<Item>> Inventory::*list, int materials>
class ItemTool : public ItemKind<list> {
public:
    bool canCraft(Character& character) override { return takeMaterials(character, materials); }
    bool CheckAvailability(Inventory& inventory) override { return !(inventory.*list).empty(); }
};

class ItemAxe : public ItemTool<&Inventory::axes, 1> {
public:
    std::string_view GetDescription() const override { return "Axe"; }
    std::string_view GetDitailedDescription() const override {
        return "Tool for cutting down trees. Rrequires: 1xTwig, 1xFlint";
    }
};

class ItemPick : public ItemTool<&Inventory::picks, 2> {
public:
    std::string_view GetDescription() const override { return "Pick"; }
    std::string_view GetDitailedDescription() const override { return "Tool for mining. Requires: 2xTwig, 2xFlint"; }
};

}  // namespace kb
