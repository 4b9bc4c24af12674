#pragma once

// The driver's menus on foot: the interaction button and the list of what is within reach, the inventory and crafting
// window, the quality list, and play, quit, restart and full screen.

#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace kb {

class Character;
class CGUI;
class InteractiveObject;
class Item;

/// Marks an object as a pattern for copies: `make` builds one like it, under that parent, by that name, at that place.
class UiTemplate : public Component {
public:
    std::function<Object&(Object& parent, std::string_view name, const Place& place)> make;
};

/// The interaction button; the copies in the interaction menu each start the candidate at their index.
class InteractionButton : public Component {
public:
    Ref<CGUI> gui;
    int interactionIndex = 0;                        ///< Into the candidates; the button on its own starts the first.
    int SaveData2 = 0;                               ///< The car index.
    int SceneChk = 0;                                ///< The play mode.
    Ref<Object> CharBtn, MoveBtn, JumpBtn, MenuBtn;  ///< Hidden once it has started something; may be unset.
    /// In a free drive of a car whose driver begins beside it, it presses itself a moment after it first shows.
    bool pressesItself = false;
    Ref<Text> interactionName;  ///< Not written.

    void SetIndex(int index) { interactionIndex = index; }
    int GetIndex() const { return interactionIndex; }
    void SetText(std::string_view /*text*/) {}
    /// Bound to the click.
    void Interact();
    /// When the pointer comes over it.
    void OnPointerEnter();

private:
    void onCreate() override;
    void onStart() override;
};

/// A line of one of the bag's lists, which tells the menus when it is tapped.
class ListButton : public Component {
public:
    Ref<CGUI> ui;
    int itemIndex = 0;  ///< Into its list.
    Ref<Text> itemName;

    void SetIndex(int index) { itemIndex = index; }
    int GetIndex() const { return itemIndex; }
    void SetText(Words text) { itemName->setText(std::move(text)); }
    /// Bound to the click.
    virtual void Select() = 0;

private:
    void onCreate() override;
};

/// A line of the inventory's list: its index is into the inventory's items.
class ItemButton : public ListButton {
public:
    void Select() override;
};

/// A line of the craft list: its index is into the inventory's recipes.
class CraftItemButton : public ListButton {
public:
    void Select() override;
};

/// A line of the graphics quality list.
class QualityButton : public Component {
public:
    int index = 0;  ///< The quality level.
    Ref<Text> qualityName;

    void SetIndex(int level) { index = level; }
    void SetName(Words name) { qualityName->setText(std::move(name)); }
    /// Bound to the click.
    void ChangeQuality();

private:
    void onCreate() override;
};

/// The on-foot menus. Opening a window takes the keys and the view's turning from the driver; closing it gives them
/// back. Its keys are the character's `showMenu`, `hideMenu` and `showInventory`.
class CGUI : public Component {
public:
    static constexpr float kLineSpacing = 50;  // canvas units from one copy in a list to the next, downwards

    Ref<Character> character;
    bool showIneractionMenu = false, showInventory = false;
    bool showMainMenu = true;                              ///< Cleared at start.
    float screenCoefficientX = 1, screenCoefficientY = 1;  ///< The screen's size over 1280 × 720.
    Ref<InteractiveObject> activeInteractiveObject;        ///< The highlighted candidate.
    SharedClip failSound, buildSound;
    Ref<AudioSource> guiAudio;

    Ref<InteractionButton> interactionButtonTemplate;
    List<Ref<InteractionButton>> interactionButtons;
    Ref<ItemButton> itemButtonTemplate;
    Ref<CraftItemButton> craftItemButton;
    List<Ref<ItemButton>> itemButtons;
    List<Ref<CraftItemButton>> craftButtons;
    Ref<UiRect> selectInventoryButton, selectCraftButton;  ///< The two tabs.
    Ref<UiRect> inventoryCraftSelector;                    ///< The tabs' highlight.
    Ref<UiRect> inventoryButtonsParent, craftButtonsParent;
    Ref<Text> itemDescriptionText;
    Ref<Object> itemDescriptionPanel;
    Ref<UiRect> craftSelector, itemSelector;  ///< The lists' highlights.
    Ref<Object> inventoryAndCrafting;
    Ref<Object> equipButton;
    int selectedItemIndex = 0, selectedCraftItemIndex = 0;
    Ref<QualityButton> qualityButton;  ///< The pattern of the quality list.
    List<Ref<QualityButton>> qualityButtons;
    Ref<Object> mainMenuElements, gameplayElements;
    Ref<Text> currentFirearmText;
    Ref<Object> currentFirearmInfoPanel;

    // Bound to buttons
    void Play();
    void Exit();
    void Restart();
    void Fullscreen();
    void UpdateCraftMenu();
    void UpdateQualityMenu();
    void MoveInventoryCraftSelector(UiRect& target);
    void EquipConsumableItem();
    void CraftItem();

    void ShowIneractionMenu(bool show);
    void ShowInventory(bool show);
    void StartInteraction(int index);
    void SelectInteraction(int index);
    void SelectItem(UiRect& target, int index);
    void SelectCraftItem(UiRect& target, int index);
    void SwitchControl(bool on);
    /// Plays when an interaction will not have the driver.
    void PlayFailSound();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onAfterFrame() override;

    /// Opens or closes the interaction menu or the inventory, the other closing, and takes control away while one is
    /// open; false while the main menu is up, which keeps both shut.
    bool openWindow(bool inventory, bool show);
    void UpdateIteraction();
    void UpdateIndicators();
    void UpdateInteractions(bool show);
    void UpdateItems();
    void refresh();
    /// A copy of the pattern beside it, `line` lines lower.
    static Object& copyOf(Component& pattern, int line);
    /// A line copied from `pattern` for each of the items, named as it is.
    template <class Button>
    static void fillList(List<Ref<Button>>& lines, Button& pattern, const List<Ref<Item>>& items);
    static void drawLast(Object& object);
};

}  // namespace kb
