/*
 * Runs the on-foot menus, from the key or button that opens a window to the action its lines
 * start. A window opens through openWindow, which sets the two window flags and switches the
 * driver's control; the lists are then rebuilt by copying a pattern once for each entry. A copy
 * knows only its index, and a click hands that back to CGUI, which checks it against the
 * character's current list before acting. Play has to clear the main menu first, since until then
 * the windows stay shut and the indicators are not updated.
 */
#include "onfoot/gui.h"

#include <algorithm>

#include "common/car_index.h"
#include "common/play_mode.h"
#include "common/settings.h"
#include "engine/game.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/render/quality.h"
#include "engine/scene/scene_loader.h"
#include "onfoot/character.h"
#include "onfoot/input_manager.h"
#include "onfoot/interaction.h"
#include "onfoot/inventory.h"
#include "onfoot/skill.h"

namespace kb {
namespace {

/// Destroys the copies at once as far as the player can tell: they go from sight and touch in this frame.
template <class Copy>
void destroyAll(List<Ref<Copy>>& copies) {
    for (const Ref<Copy>& copy : copies) {
        if (copy) copy->object().setActive(false).destroy();
    }
    copies.clear();
}

// Compares by identity, not by content: a second item of the same kind does not count as this one.
bool carries(const List<Ref<Item>>& list, const Item& item) {
    return std::ranges::any_of(list, [&](const Ref<Item>& each) { return each.get() == &item; });
}

}  // namespace

void InteractionButton::onCreate() {
    Control& control = Control::of(object());
    control.onClick.add(*this, &InteractionButton::Interact);
    control.onEnter.add(*this, &InteractionButton::OnPointerEnter);
}

void InteractionButton::onStart() {
    constexpr float kAutomaticGetIn = 1.2f;  // seconds
    const Store& store = game().store();
    SaveData2 = storedCar(store);
    SceneChk = store.get(keys::kPlayMode);
    // The timer runs once from onStart. If there is no candidate at the index when it fires,
    // Interact does nothing and does not try again.
    if (pressesItself && !isTest(SceneChk) && isWalkOutCar(SaveData2)) {
        callAfter("Interact", kAutomaticGetIn, &InteractionButton::Interact);
    }
}

void InteractionButton::Interact() {
    // With nothing at that place in the list, nothing happens and the controls stay.
    const bool listed = gui->character->interaction->availableInteractiveObjects.has(interactionIndex);
    // Whether the candidate was listed is read before this call, so the answer does not depend on
    // what starting it does to the list.
    gui->StartInteraction(interactionIndex);
    if (!listed) return;
    for (const Ref<Object>& control : {CharBtn, MoveBtn, JumpBtn, MenuBtn}) {
        if (control) control->setActive(false);
    }
}

void InteractionButton::OnPointerEnter() {
    gui->SelectInteraction(interactionIndex);
}

void ListButton::onCreate() {
    Control::of(object()).onClick.add(*this, &ListButton::Select);
}

void ItemButton::Select() {
    ui->SelectItem(*object().get<UiRect>(), itemIndex);
}

void CraftItemButton::Select() {
    ui->SelectCraftItem(*object().get<UiRect>(), itemIndex);
}

void QualityButton::onCreate() {
    Control::of(object()).onClick.add(*this, &QualityButton::ChangeQuality);
}

void QualityButton::ChangeQuality() {
    // The cast to Quality checks nothing, so an index outside the names is dropped here.
    if (index >= 0 && index < static_cast<int>(kQualityNames.size())) game().setQuality(static_cast<Quality>(index));
}

void CGUI::onCreate() {
    guiAudio = object().get<AudioSource>();
}

void CGUI::onStart() {
    Play();
}

void CGUI::Play() {
    showMainMenu = false;
    // An open window keeps control away from the driver until it closes, so control is given back
    // here only when neither is open.
    if (!showIneractionMenu && !showInventory) SwitchControl(true);
    gameplayElements->setActive(true);
    mainMenuElements->setActive(false);
}

void CGUI::Exit() {
    game().quit();
}

void CGUI::Restart() {
    game().scenes().load(scene().name());
}

void CGUI::Fullscreen() {
    game().window().setFullScreen(true);
}

void CGUI::onFrame() {
    const InputManager& input = *character->input;
    if (input.isAI) return;
    const Input& keys = game().input();
    if (keys.pressed(input.showMenu)) ShowIneractionMenu(true);
    if (keys.pressed(input.showInventory)) ShowInventory(true);
    // Tested last, so closing wins over an opening key pressed in the same frame. The first call
    // already clears both flags and returns control; the second also puts the inventory's own
    // sheets away.
    if (keys.pressed(input.hideMenu)) {
        ShowIneractionMenu(false);
        ShowInventory(false);
    }
    refresh();
}

// Again after the frame, so that what the frame changed (a candidate gone, a window opened) shows in its picture.
void CGUI::onAfterFrame() {
    if (!character->input->isAI) refresh();
}

void CGUI::refresh() {
    const glm::ivec2 screen = game().screenSize();
    // A screen of 1920 × 1080 gives 1.5 for both. They are kept up to date under the main menu
    // too, where the rest is skipped.
    screenCoefficientX = static_cast<float>(screen.x) / 1280;
    screenCoefficientY = static_cast<float>(screen.y) / 720;
    if (showMainMenu) return;
    UpdateIteraction();
    UpdateIndicators();
}

void CGUI::UpdateIteraction() {
    Object& button = interactionButtonTemplate->object();
    const Ref<InteractiveObject> closest = character->interaction->closestInteractiveObject;
    const bool shown = !showIneractionMenu && !showInventory && closest;
    button.setActive(shown);
    // While a window is open this is left alone, so the candidate picked by the pointer in the
    // menu is not replaced by the closest one.
    if (shown) activeInteractiveObject = closest;
}

void CGUI::UpdateIndicators() {
    currentFirearmText->setText(character->skillFirearmsVariables->currentFirearmIndicator);
    currentFirearmInfoPanel->setActive(character->weaponsController->GetIsArmed());
}

void CGUI::SwitchControl(bool on) {
    character->SwitchControl(on);
}

void CGUI::PlayFailSound() {
    guiAudio->playOneShot(failSound);
}

void CGUI::StartInteraction(int index) {
    CharacterInteraction& interaction = *character->interaction;
    if (!interaction.availableInteractiveObjects.has(index)) return;
    character->StartGoToInteraction(*interaction.availableInteractiveObjects[index]);
    // Closing returns control and destroys the menu's copies, perhaps the very one whose click led
    // here, so the candidate is handed over first.
    ShowIneractionMenu(false);
}

void CGUI::SelectInteraction(int index) {
    const CharacterInteraction& interaction = *character->interaction;
    if (interaction.availableInteractiveObjects.has(index))
        activeInteractiveObject = interaction.availableInteractiveObjects[index];
}

bool CGUI::openWindow(bool inventory, bool show) {
    // Beside a car the drive's hub shows and hides the menu's sheet itself.
    if (showMainMenu || mainMenuElements->activeSelf()) return false;
    // At most one flag is set after this. With `show` false both are cleared, whichever window was
    // named, so closing either closes both.
    showInventory = inventory && show;
    showIneractionMenu = !inventory && show;
    SwitchControl(!show);
    return true;
}

void CGUI::ShowIneractionMenu(bool show) {
    if (!openWindow(false, show)) return;
    UpdateInteractions(show);
    // The inventory's window goes with its flag.
    inventoryAndCrafting->setActive(false);
    // showInventory is false by now, so this clears the item lines and hides the tabs.
    UpdateItems();
}

Object& CGUI::copyOf(Component& pattern, int line) {
    Object& original = pattern.object();
    Place place = original.get<UiRect>()->place();
    place.position.y -= kLineSpacing * static_cast<float>(line);
    Object& copy =
        original.get<UiTemplate>()->make(*original.parent(), original.name + "(" + std::to_string(line) + ")", place);
    copy.setLocalRotation(kNoRotation).setLocalScale(kOne);
    // The copy takes over the pattern's own state, which may be hidden, so callers that want it
    // seen switch it on themselves.
    copy.setActive(original.activeSelf());
    return copy;
}

template <class Button>
void CGUI::fillList(List<Ref<Button>>& lines, Button& pattern, const List<Ref<Item>>& items) {
    // Lines are added to what the list holds, so callers empty it first. The index is the item's
    // place at this moment; the lines have to be made again once the items change.
    for (int i = 0; i < items.count(); ++i) {
        Object& copy = copyOf(pattern, i);
        copy.setActive(true);
        auto& button = *copy.get<Button>();
        // The item's description serves as the key of its wording: "Rope" would look up
        // "item.Rope".
        button.SetText(term(std::string("item.") + std::string(items[i]->GetDescription())));
        button.SetIndex(i);
        lines.push_back(button);
    }
}

void CGUI::drawLast(Object& object) {
    // Siblings are drawn in order, so the last lies on top: of four children it gets index 3.
    object.setSiblingIndex(static_cast<int>(object.parent()->children().size()) - 1);
}

void CGUI::UpdateInteractions(bool show) {
    destroyAll(interactionButtons);
    if (!show) return;
    const int candidates = character->interaction->availableInteractiveObjects.count();
    for (int i = 0; i < candidates; ++i) {
        Object& copy = copyOf(*interactionButtonTemplate, i);
        // The pattern hides while a window is open; its copies show.
        copy.setActive(true);
        auto& button = *copy.get<InteractionButton>();
        button.SetIndex(i);
        interactionButtons.push_back(button);
    }
}

void CGUI::ShowInventory(bool show) {
    if (!openWindow(true, show)) return;
    // Either way the interaction menu is closed now, so its copies go (they are not made again behind the window).
    UpdateInteractions(false);
    inventoryButtonsParent->object().setActive(show);
    craftButtonsParent->object().setActive(false);
    // The window opens on the inventory's tab, so the highlight goes back there even if crafting
    // was shown last.
    MoveInventoryCraftSelector(*selectInventoryButton);
    inventoryAndCrafting->setActive(show);
    UpdateItems();
}

void CGUI::MoveInventoryCraftSelector(UiRect& target) {
    inventoryCraftSelector->setAnchoredPosition(target.anchoredPosition());
    drawLast(inventoryCraftSelector->object());
}

void CGUI::UpdateItems() {
    const bool tabs = showInventory && !showIneractionMenu;
    // Tabs and item lines belong to the inventory window alone, so this also serves to clear them
    // when the interaction menu opens or a window closes.
    if (!tabs) destroyAll(itemButtons);
    selectInventoryButton->object().setActive(tabs);
    selectCraftButton->object().setActive(tabs);
    inventoryCraftSelector->object().setActive(tabs);
    if (!tabs) return;
    const Inventory& inventory = *character->inventory;
    destroyAll(itemButtons);
    fillList(itemButtons, *itemButtonTemplate, inventory.items);
    if (!itemButtons.empty()) {
        // Selecting the first line brings the description, the highlight and the equip button into
        // step with the new list. For an empty one the panel and highlight are hidden instead, but
        // selectedItemIndex keeps its old value, which is why its users check it.
        itemButtons[0]->Select();
    } else {
        itemDescriptionPanel->setActive(false);
        itemSelector->object().setActive(false);
    }
}

void CGUI::SelectItem(UiRect& target, int index) {
    const Inventory& inventory = *character->inventory;
    if (!inventory.items.has(index)) return;
    selectedItemIndex = index;
    itemSelector->object().setActive(true);
    itemSelector->setAnchoredPosition(target.anchoredPosition());
    drawLast(itemSelector->object());
    const Item& item = *inventory.items[index];
    itemDescriptionText->setText(term(std::string("item.") + std::string(item.GetDitailedDescription())));
    itemDescriptionPanel->setActive(true);
    // Only an item that is also among the consumables can be equipped; EquipConsumableItem makes
    // the same test again.
    equipButton->setActive(carries(inventory.consumableItems, item));
}

void CGUI::UpdateCraftMenu() {
    destroyAll(craftButtons);
    const Inventory& inventory = *character->inventory;
    fillList(craftButtons, *craftItemButton, inventory.craftItems);
    // The copies just made may come after the highlight among the siblings, so it is moved to the
    // end again.
    drawLast(craftSelector->object());
    if (!craftButtons.empty()) craftButtons[0]->Select();
}

void CGUI::SelectCraftItem(UiRect& target, int index) {
    const Inventory& inventory = *character->inventory;
    if (!inventory.craftItems.has(index)) return;
    craftSelector->setAnchoredPosition(target.anchoredPosition());
    drawLast(craftSelector->object());
    const Item& recipe = *inventory.craftItems[index];
    itemDescriptionText->setText(term(std::string("item.") + std::string(recipe.GetDitailedDescription())));
    itemDescriptionPanel->setActive(true);
    selectedCraftItemIndex = index;
}

void CGUI::EquipConsumableItem() {
    Inventory& inventory = *character->inventory;
    if (!inventory.items.has(selectedItemIndex)) return;
    Item& item = *inventory.items[selectedItemIndex];
    if (!carries(inventory.consumableItems, item)) return;
    inventory.selectedItem = item;
    // Character::UseItem passes this index to the animator, so it has to change together with
    // selectedItem.
    inventory.selectedItemVisualIndex = item.visualIndex;
    guiAudio->playOneShot(buildSound);
}

void CGUI::CraftItem() {
    Inventory& inventory = *character->inventory;
    if (!inventory.craftItems.has(selectedCraftItemIndex)) return;
    Item& recipe = *inventory.craftItems[selectedCraftItemIndex];
    if (!recipe.canCraft(*character)) return;
    // The recipe is itself the item handed over: AddItem gets the same object that stands in
    // craftItems.
    inventory.AddItem(recipe);
    guiAudio->playOneShot(buildSound);
}

void CGUI::UpdateQualityMenu() {
    // Opened again, the list is made anew rather than laid over the last.
    destroyAll(qualityButtons);
    for (int i = 0; i < static_cast<int>(kQualityNames.size()); ++i) {
        Object& copy = copyOf(*qualityButton, i);
        copy.setActive(true);
        auto& button = *copy.get<QualityButton>();
        // ChangeQuality casts this index straight to Quality, so kQualityNames has to keep the
        // order of that enumeration.
        button.SetIndex(i);
        button.SetName(term(std::string("quality.") + std::string(kQualityNames[i])));
        qualityButtons.push_back(button);
    }
}

}  // namespace kb
