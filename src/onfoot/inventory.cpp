/*
 * Keeps the full list, the lists by kind, the volume and the selected consumable in step as items
 * are added, used up or spent on crafting.
 */
#include "onfoot/inventory.h"

#include <algorithm>

#include "onfoot/character.h"

namespace kb {
namespace {

constexpr float kUse = 0.2f;
constexpr float kUsedUp = 0.01f;

}  // namespace

bool takeMaterials(Character& character, int count) {
    Inventory& inventory = *character.inventory;
    // Both counts are checked before anything is taken, so 3 flints and 1 twig with a count of 2
    // fail and leave all four.
    if (inventory.flints.count() < count || inventory.twigs.count() < count) return false;
    // Each removal shifts the list, so index 0 is the next flint every time.
    for (int i = 0; i < count; ++i) inventory.RemoveItem(*inventory.flints[0]);
    for (int i = 0; i < count; ++i) inventory.RemoveItem(*inventory.twigs[0]);
    return true;
}

void Inventory::AddItem(Item& item) {
    occupiedVolume += item.volume;
    items.push_back(item);
    item.AddToInventory(*this);
    if (consumableItems.count() == 1) {
        selectedItem = item;
        selectedItemVisualIndex = item.visualIndex;
    }
}

void Inventory::RemoveItem(Item& item) {
    occupiedVolume -= item.volume;
    remove(items, item);
    item.RemoveFromInventory(*this);
}

void Inventory::UseSelectedItem() {
    Item& used = *selectedItem;
    used.amountLeft -= kUse;
    // Five uses of 0.2 may leave a tiny rest instead of exactly 0; the threshold of 0.01 still
    // counts the item as used up.
    if (used.amountLeft >= kUsedUp) return;
    RemoveItem(used);
    if (consumableItems.empty()) {
        selectedItem = {};
        return;
    }
    selectedItem = consumableItems[0];
    selectedItemVisualIndex = selectedItem->visualIndex;
}

void Inventory::remove(List<Ref<Item>>& list, const Item& item) {
    const auto found = std::ranges::find_if(list, [&](const Ref<Item>& entry) { return entry.get() == &item; });
    if (found != list.end()) list.erase(found);
}

}  // namespace kb
