#include "content/hud/onfoot_menus.h"

#include "content/hud/hud_kit.h"
#include "content/sounds/effects.h"
#include "engine/game.h"
#include "engine/scene/assets.h"
#include "engine/ui/key_finger.h"
#include "onfoot/character.h"
#include "onfoot/gui.h"
#include "onfoot/inventory.h"

namespace kb {
namespace {

// The list lines are as high as their spacing allows, and as wide as their longest word in either language.
constexpr Vec2 kLine{300, 46};
constexpr Vec2 kWindow{860, 660};
constexpr float kListTop = 104;     // of the window, down to the first line's top
constexpr float kListLeft = 32;     // of the window
constexpr float kTabWidth = 190;    // each of the two tabs
constexpr Vec2 kHudButton{96, 96};  // the round buttons down the right of the view
inline const Shape kLineShape = theme::kButton.rounded(10);
/// Drawn over the chosen line or tab: an accent frame that leaves its words readable.
inline const Shape kHighlight{theme::kAccent.withAlpha(0.18f), 10, theme::kAccent, 3};
constexpr TextStyle kLineText{.size = 22, .align = kMiddleLeft, .color = theme::kInk};
constexpr TextStyle kHudCaption{.size = 17, .bold = true, .color = theme::kInk, .outline = rgb(0x121822, 0.85f)};

/// The picture of each item, by the description that the items give of themselves.
Sprite itemPicture(UiParent anything, std::string_view description) {
    std::string name(description);
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return anything.object.scene().game().assets().art("onfoot/" + name);
}

/// Shows the picture of the item on the line it stands on, once the line knows its index.
class ItemLinePicture : public Component {
public:
    Ref<Image> picture;
    bool recipe = false;  ///< A line of the craft list.

private:
    void onStart() override {
        const Inventory& inventory = *object().tryGetAbove<CGUI>()->character->inventory;
        const int index = recipe ? object().get<CraftItemButton>()->itemIndex : object().get<ItemButton>()->itemIndex;
        const Item& item = recipe ? *inventory.craftItems[index] : *inventory.items[index];
        picture->sprite = itemPicture(object(), item.GetDescription());
        picture->color = kWhite;
    }
};

/// The button that eats or drinks what the driver holds shows that thing, and goes while there is nothing to hold.
class HeldItemButton : public Component {
public:
    Ref<Inventory> inventory;
    Ref<Object> button;
    Ref<Image> picture;

private:
    void onAfterFrame() override {
        const Ref<Item> held = inventory->selectedItem;
        button->setActive(static_cast<bool>(held));
        if (held) picture->sprite = itemPicture(object(), held->GetDescription());
    }
};

/// A line of a list: a flat button with a picture at its left and words beside it.
Button& addLine(Object& parent, std::string_view name, const Place& place, bool withPicture) {
    Button& line = addButton(parent, name, place, "", kLineShape, kLineText);
    Text& words = *line.object().find("Text")->get<Text>();
    const float indent = withPicture ? 58 : 18;
    words.object().get<UiRect>()->setPlace(inset(indent, 0, 12, 0));
    if (withPicture) {
        Image& picture = addIcon(line, "Picture", at(kMiddleLeft, {12, 0}, {36, 36}), {}, kClear);
        line.object().add<ItemLinePicture>().picture = picture;
    }
    return line;
}

template <class Kind>
Kind& addListLine(Object& parent, std::string_view name, const Place& place, CGUI& gui, bool withPicture) {
    Button& line = addLine(parent, name, place, withPicture);
    auto& kind = line.object().add<Kind>();
    kind.ui = gui;
    kind.itemName = line.object().find("Text")->get<Text>();
    return kind;
}

/// The pattern of a list's lines, hidden: the window shows its copies.
template <class Kind>
Kind& addListPattern(Object& parent, CGUI& gui, bool recipe) {
    const Place first = at(kTopLeft, {0, 0}, kLine);
    Kind& pattern = addListLine<Kind>(parent, recipe ? "CraftLine" : "ItemLine", first, gui, false);
    pattern.object().setActive(false);
    pattern.object().template add<UiTemplate>().make = [&gui, recipe](Object& under, std::string_view name,
                                                                      const Place& place) -> Object& {
        Kind& copy = addListLine<Kind>(under, name, place, gui, true);
        copy.object().template get<ItemLinePicture>()->recipe = recipe;
        return copy.object();
    };
    return pattern;
}

InteractionButton& addInteractionButton(Object& parent, std::string_view name, const Place& place, CGUI& gui) {
    Button& button =
        addButton(parent, name, place, term("onFoot.interact"), theme::kHudButton.rounded(14), theme::kButtonText);
    auto& interaction = button.object().add<InteractionButton>();
    interaction.gui = gui;
    interaction.interactionName = button.object().find("Text")->get<Text>();
    return interaction;
}

/// Frames the line of the quality level in force.
class CurrentQualityMark : public Component {
    void onAfterFrame() override {
        const bool current = static_cast<int>(game().quality()) == object().get<QualityButton>()->index;
        object().get<Image>()->shape = current ? kHighlight : kLineShape;
    }
};

QualityButton& addQualityLine(Object& parent, std::string_view name, const Place& place) {
    Button& line = addLine(parent, name, place, false);
    line.object().add<CurrentQualityMark>();
    auto& quality = line.object().add<QualityButton>();
    quality.qualityName = line.object().find("Text")->get<Text>();
    return quality;
}

/// A round button of the view's right edge, with its caption under it and a key that presses it.
Button& addHudButton(Object& parent, std::string_view name, const Place& place, std::string_view picture, Words caption,
                     Key key, std::string_view keyName, bool presses = false) {
    Button& button = addIconButton(parent, name, place, hud::art(parent, picture), theme::kHudButton.rounded());
    if (presses) button.object().add<KeyPress>(key);
    addText(button, "Caption", around(kBottomMiddle, {0, -14}, {160, 24}), std::move(caption), kHudCaption);
    hud::addKeyLegend(button, std::string(keyName));
    return button;
}

/// The window of what the driver carries and can make, with its two tabs.
void addInventoryWindow(Object& parent, CGUI& gui) {
    Image& window = addPanel(parent, "InventoryAndCrafting", centred(kWindow));
    gui.inventoryAndCrafting = window.object();
    window.object().setActive(false);

    Button& bag = addButton(window, "InventoryTab", at(kTopLeft, {kListLeft, -24}, {kTabWidth, 56}),
                            term("onFoot.inventory"), theme::kButton.rounded(12));
    Button& craft = addButton(window, "CraftTab", at(kTopLeft, {kListLeft + kTabWidth + 12, -24}, {kTabWidth, 56}),
                              term("onFoot.craft"), theme::kButton.rounded(12));
    gui.selectInventoryButton = bag.object().get<UiRect>();
    gui.selectCraftButton = craft.object().get<UiRect>();
    gui.inventoryCraftSelector =
        addShape(window, "TabHighlight", bag.object().get<UiRect>()->place(), kHighlight).object().get<UiRect>();

    Button& close = addIconButton(window, "Close", at(kTopRight, {-20, -20}, {60, 60}), hud::art(window, "close"),
                                  theme::kButton.rounded());
    close.onClick.add(gui, [&gui] {
        gui.ShowIneractionMenu(false);
        gui.ShowInventory(false);
    });
    hud::addKeyLegend(close, "X");

    // The two lists, each with its pattern line, its highlight and the button that acts on the chosen line.
    const Place lists = inset(kListLeft, 28, 28, kListTop);
    UiRect& items = addRect(window, "InventoryList", lists);
    UiRect& recipes = addRect(window, "CraftList", lists);
    gui.inventoryButtonsParent = items;
    gui.craftButtonsParent = recipes;
    recipes.object().setActive(false);
    gui.itemButtonTemplate = addListPattern<ItemButton>(items.object(), gui, false);
    gui.craftItemButton = addListPattern<CraftItemButton>(recipes.object(), gui, true);
    gui.itemSelector = addShape(items, "ItemHighlight", at(kTopLeft, {0, 0}, kLine), kHighlight).object().get<UiRect>();
    gui.craftSelector =
        addShape(recipes, "CraftHighlight", at(kTopLeft, {0, 0}, kLine), kHighlight).object().get<UiRect>();
    Button& equip = addAccentButton(items, "Equip", at(kBottomRight, {0, 0}, {230, 64}), term("onFoot.equip"));
    equip.onClick.add(gui, &CGUI::EquipConsumableItem);
    equip.object().add<KeyPress>(Key::Return);
    gui.equipButton = equip.object();
    Button& make = addAccentButton(recipes, "Make", at(kBottomRight, {0, 0}, {230, 64}), term("onFoot.make"));
    make.onClick.add(gui, &CGUI::CraftItem);
    make.object().add<KeyPress>(Key::Return);

    Image& about =
        addShape(window, "Description", at(kTopRight, {-28, -kListTop}, {470, 200}), theme::kButton.rounded(14));
    addText(about, "Text", inset(20), "", theme::kBody);
    gui.itemDescriptionText = about.object().find("Text")->get<Text>();
    gui.itemDescriptionPanel = about.object();

    bag.onClick.add(gui, [&gui] {
        gui.inventoryButtonsParent->object().setActive(true);
        gui.craftButtonsParent->object().setActive(false);
        gui.MoveInventoryCraftSelector(*gui.selectInventoryButton);
        gui.ShowInventory(true);
    });
    craft.onClick.add(gui, [&gui] {
        gui.inventoryButtonsParent->object().setActive(false);
        gui.craftButtonsParent->object().setActive(true);
        gui.MoveInventoryCraftSelector(*gui.selectCraftButton);
        gui.UpdateCraftMenu();
    });
}

/// The pause menu: play on, the quality list, full screen, start again, quit.
void addPauseMenu(Object& parent, CGUI& gui, Object& gameplay) {
    Image& backdrop = addBackdrop(parent, "OnFootPause");
    gui.mainMenuElements = backdrop.object();
    Image& menu = addPanel(backdrop, "Menu", centred({720, 444}));
    addText(menu, "Title", row(28, 48), term("onFoot.paused"), theme::kTitle);
    const Vec2 size{300, 64};
    Button& play = addAccentButton(menu, "Play", at(kTopLeft, {36, -104}, size), term("onFoot.play"));
    play.onClick.add(gui, &CGUI::Play);
    play.object().add<KeyPress>(Key::Return);
    play.object().add<KeyPress>(Key::Escape);
    Button& quality = addButton(menu, "Quality", at(kTopLeft, {36, -184}, size), term("onFoot.quality"));
    quality.onClick.add(gui, &CGUI::UpdateQualityMenu);
    Button& full = addButton(menu, "FullScreen", at(kTopLeft, {36, -264}, size), term("onFoot.fullScreen"));
    full.onClick.add(gui, &CGUI::Fullscreen);
    Button& again = addButton(menu, "Restart", at(kTopLeft, {36, -344}, size), term("onFoot.restart"));
    again.onClick.add(gui, &CGUI::Restart);
    Button& quit = addButton(menu, "Quit", at(kTopRight, {-36, -344}, size), term("onFoot.quit"));
    quit.onClick.add(gui, &CGUI::Exit);

    // The levels are listed beside the buttons, from the top down, when the quality button is pressed.
    QualityButton& level = addQualityLine(menu.object(), "QualityLine", at(kTopRight, {-36, -104}, {300, 46}));
    level.object().setActive(false);
    level.object().add<UiTemplate>().make = [](Object& under, std::string_view name, const Place& place) -> Object& {
        return addQualityLine(under, name, place).object();
    };
    gui.qualityButton = level;

    // The pause button of the view opens the menu; the menu's play button closes it.
    Button& pause = addHudButton(gameplay, "MenuBtn", at(kTopLeft, {28, -28}, kHudButton), "pause", term("onFoot.menu"),
                                 Key::Escape, "Esc", true);
    pause.onClick.add(gui, [&gui] {
        gui.showMainMenu = true;
        gui.SwitchControl(false);
        gui.gameplayElements->setActive(false);
        gui.mainMenuElements->setActive(true);
    });
}

}  // namespace

CGUI& addOnFootMenus(UiParent canvas, Character& character) {
    Object& root = addRect(canvas, "CharUi").object();
    root.add<AudioSource>();
    auto& gui = root.add<CGUI>();
    gui.character = character;
    character.gui = gui;
    Assets& assets = root.scene().game().assets();
    gui.buildSound = sounds::effect(assets, SoundEffect::MenuConfirm);
    gui.failSound = sounds::effect(assets, SoundEffect::MenuRefuse);

    UiRect& gameplay = addRect(root, "Gameplay");
    gui.gameplayElements = gameplay.object();
    // Down the right edge, above the jump button: what is within reach, the list of it, and the bag.
    InteractionButton& interact =
        addInteractionButton(gameplay.object(), "CharBtn", at(kMiddleRight, {-168, -40}, {260, 46}), gui);
    hud::addKeyLegend(interact, "E");
    interact.object().setActive(false);
    gui.interactionButtonTemplate = interact;
    interact.object().add<UiTemplate>().make = [&gui](Object& under, std::string_view name,
                                                      const Place& place) -> Object& {
        return addInteractionButton(under, name, place, gui).object();
    };
    Button& nearby = addHudButton(gameplay.object(), "NearbyBtn", at(kTopRight, {-28, -28}, kHudButton), "nearby",
                                  term("onFoot.nearby"), Key::C, "C");
    nearby.onClick.add(gui, [&gui] { gui.ShowIneractionMenu(!gui.showIneractionMenu); });
    Button& bag = addHudButton(gameplay.object(), "BagBtn", at(kTopRight, {-28, -156}, kHudButton), "bag",
                               term("onFoot.bag"), Key::Tab, "Tab");
    bag.onClick.add(gui, [&gui] { gui.ShowInventory(!gui.showInventory); });

    // Eats or drinks what is held; the use key does the same.
    Button& use =
        addIconButton(gameplay, "UseItemBtn", at(kTopRight, {-28, -284}, kHudButton), {}, theme::kHudButton.rounded());
    Image& held = addIcon(use, "Picture", centred({60, 60}), {});
    addText(held, "Caption", around(kBottomMiddle, {0, -32}, {160, 24}), term("onFoot.use"), kHudCaption);
    hud::addKeyLegend(use, "`");
    use.onClick.add(gui, [&character] { character.UseItem(); });
    auto& showing = gameplay.object().add<HeldItemButton>();
    showing.inventory = character.object().get<Inventory>();
    showing.button = use.object();
    showing.picture = held;

    // The weapon indicator: there are no weapons, so it never shows.
    Image& firearm = addPanel(gameplay, "CurrentFirearm", at(kTopMiddle, {0, -28}, {260, 56}));
    addText(firearm, "Text", inset(12), "");
    gui.currentFirearmText = firearm.object().find("Text")->get<Text>();
    gui.currentFirearmInfoPanel = firearm.object();
    firearm.object().setActive(false);

    addInventoryWindow(root, gui);
    addPauseMenu(root, gui, gameplay.object());
    return gui;
}

}  // namespace kb
