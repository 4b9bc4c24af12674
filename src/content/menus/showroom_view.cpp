/*
 * Lays out the showroom's two screens and hands their roots, buttons and hints to the DemoManager;
 * both roots start hidden. One root holds the name plate, the arrows and the part buttons, the
 * other the palette, the paint wheel, the confirm button and the lock hints. Clicks and keys call
 * the manager's methods, and onVehicleShown and onBuilt carry news back to listeners that rewrite
 * the texts and fill the part buttons. The manager's sportsCars must therefore hold a vehicle for
 * each index below kCarCount before addShowroomView runs.
 */
#include <fmt/core.h>

#include "content/parts/palette.h"
#include "content/parts/vehicle_parts.h"

#include "content/menus/showroom_views.h"
#include "content/sounds/effects.h"
#include "engine/game.h"
#include "engine/platform/links.h"
#include "menu/color_wheel.h"
#include "menu/gifts.h"

namespace kb::menus {
namespace {

constexpr float kBarHeight = kPaletteSize.y;
constexpr float kSideWidth = 340;  // of the confirm button and the hints

/// Holds the buttons of some of a vehicle's parts; the manager shows it with the vehicle.
struct PartButtonSlot {
    int car;
    std::string_view name;
    Ref<Object> DemoManager::*field;
    int first = 0, count = 1;  ///< Among the parts that are fitted.
};

// A vehicle may have several groups: LaFerrari's door group takes part 0 and its spoiler group
// part 1. Ranges of one vehicle must not overlap, since a part's index also sets its button's
// place. They count in the order in which fitParts returns the parts, so a change there moves
// buttons between groups.
constexpr PartButtonSlot kPartButtonSlots[] = {
    {Car::Bugatti, "SpoilerBtn", &DemoManager::SpoilerBtn},
    {Car::Aven, "OpenDoorBtnAven", &DemoManager::OpenDoorBtnAven},
    {Car::R8, "OpenDoorBtnR8", &DemoManager::OpenDoorBtnR8},
    {Car::Ferrari, "OpenDoorBtn", &DemoManager::OpenDoorBtn},
    {Car::LaFerrari, "OpenDoorBtnLafe", &DemoManager::OpenDoorBtnLafe},
    {Car::LaFerrari, "LaferrariSpoilerBtn", &DemoManager::LaferrariSpoilerBtn, 1},
    {Car::Lykan, "OpenDoorBtnLykan", &DemoManager::OpenDoorBtnLykan},
    {Car::Lykan, "LykanSpoilerBtn", &DemoManager::LykanSpoilerBtn, 1},
    {Car::Veneno, "OpenDoorBtnVeneno", &DemoManager::OpenDoorBtnVeneno},
    {Car::Veneno, "LightBtnVeneno", &DemoManager::LightBtnVeneno, 1},
    {Car::VenenoRoadster, "OpenDoorBtnVeneno_Roadster", &DemoManager::OpenDoorBtnVeneno_Roadster},
    {Car::G70, "OpenDoorBtnG70", &DemoManager::OpenDoorBtnG70},
    {Car::G70, "OpenTrunkBtnG70", &DemoManager::OpenTrunkBtnG70, 1},
    {Car::Camaro, "BtnCamaro", &DemoManager::BtnCamaro, 0, 3},
    {Car::Mclaren, "BtnMclaren", &DemoManager::BtnMclaren, 0, 6},
    {Car::Sian, "BtnSian", &DemoManager::BtnSian, 0, 5},
};

// Takes parts first to first + count - 1 for each group, so the model must yield at least that
// many: Sian needs five. The index runs on across groups, which keeps a vehicle's buttons in one
// row: part 0 sits at the right margin and part 1 sits 74 units further left, with a gap of 10
// between them.
void fillPartButtonSlots(DemoManager& manager, int car, Object& body) {
    constexpr float kSize = 64, kPitch = 74;
    const std::vector<FittedPart> parts = fitParts(body, car, PartSetting::Showroom);
    for (const PartButtonSlot& slot : kPartButtonSlots) {
        if (slot.car != car) continue;
        for (int i = slot.first; i < slot.first + slot.count; ++i) {
            const Place place = at(kTopRight, {-kMargin - i * kPitch, -kMargin}, Vec2(kSize));
            addPartButton(*(manager.*slot.field), place, parts[i]);
        }
    }
}

/// Each vehicle gets its buttons when its model is built.
void addPartButtonSlots(Object& view, DemoManager& manager) {
    UiRect& slots = addRect(view, "PartButtons");
    for (const PartButtonSlot& slot : kPartButtonSlots) {
        // These fields must be set before onBuilt fires, because fillPartButtonSlots dereferences
        // them.
        manager.*slot.field = addRect(slots, slot.name).object().setActive(false);
    }
    for (int car = 0; car < kCarCount; ++car) {
        manager.sportsCars[car]->onBuilt.add(
            manager, [&manager, car](Object& body) { fillPartButtonSlots(manager, car, body); });
    }
}

void addNamePlate(Object& view, DemoManager& manager) {
    // Counts down from the top edge, hence the minus sign. The number fills 24 to 50, the name 48
    // to 106 and the description 106 to 136, which leaves 14 units above the film button at 150.
    const auto line = [](float down, float height) { return at(kTopLeft, {kMargin + 8, -down}, {720, height}); };
    Text& number = addText(view, "Number", line(24, 26), "", overStudio(19, true, theme::kAccent));
    Text& name = addText(view, "Name", line(48, 58), "", overStudio(46, true));
    Text& about = addText(view, "Line", line(106, 30), "", overStudio(21));
    manager.onVehicleShown.add(name, [&](int car) {
        number.setText(fmt::format("{} / {}", car + 1, kCarCount));
        name.setText(vehicleText(car, "name"));
        about.setText(vehicleText(car, "line"));
    });

    Button& film = addIconButton(view, "Film", at(kTopLeft, {kMargin + 8, -150}, {60, 60}), art(view, "icons/channel"));
    film.onClick.add(manager, &DemoManager::YoutubeGo);
    // The condition asks the manager for the current link instead of capturing one, because the
    // vehicle on show changes.
    showWhile(film.object(), [&manager] { return isWebAddress(manager.vehicleLink()); });
}

Button& addArrow(Object& view, std::string_view name, Vec2 side, Key key) {
    const float inwards = side == kMiddleLeft ? kMargin : -kMargin;
    Button& arrow = addIconButton(view, name, at(side, {inwards, 10}, {80, 80}), art(view, "icons/next"),
                                  theme::kHudButton.rounded());
    arrow.object().get<Image>()->mirrored = side == kMiddleLeft;
    arrow.touchMargin = kMargin;
    arrow.object().add<KeyPress>(key);
    return arrow;
}

// The palette gets callbacks instead of values: one asks for the manager's current index, the
// other passes the picked number to changeColor.
void addPaintPanel(Object& view, DemoManager& manager) {
    Image& panel = addPalette(
        view, at(kBottomLeft, Vec2(kMargin), kPaletteSize), kSolidPanel.rounded(18),
        [&manager] { return manager.index(); }, [&manager](int no) { manager.changeColor(no); });
    addText(panel, "Caption", at(kTopLeft, {10, 30}, {200, 26}), term("menu.paint"), overStudio(18, true));
    manager.colormenu = panel.object().setActive(false);
    manager.ChangeDealyI =
        addPanel(panel, "Drying", {}, {kNight.withAlpha(0.55f), theme::kPanel.radius}).object().setActive(false);
}

/// The palette's colours round a ring, by hue and then the greys; the factory paint is left to the colour buttons.
constexpr int kWheelSwatches[] = {9, 12, 11, 8, 7, 6, 5, 4, 15, 14, 13, 10, 3, 2, 1};

/// A ring of swatches that sweeps a colour over the vehicle on show without keeping it, opened by a button at the end
/// of the colour buttons, and shown only for a vehicle that waves. It opens on the right, clear of the vehicle's nose,
/// where the wave starts, and of the tallest hint.
void addPaintWheel(Object& view, DemoManager& manager) {
    // The swatches reach out to 112 + 21 = 133 within the ring's radius of 145, and in to 91. The
    // caption's corners lie about 81 from the middle, so it stays clear of them.
    constexpr float kDiameter = 290, kRingRadius = 112, kSwatchSize = 42, kButtonSize = 60;
    // These repeat the arrow size in addArrow and the taller height in addHint. Change them
    // together, or the ring may cover the arrow or the hint.
    constexpr float kArrowWidth = 80, kTallestHint = 172;
    const Vec2 corner{-kMargin - kArrowWidth - 16, kMargin + kTallestHint + 12};

    Object& holder = addRect(view, "PaintWheel", at(kBottomRight, corner, Vec2(kDiameter))).object().setActive(false);
    auto& wheel = holder.add<ColorWheel>();
    Image& ring = addPanel(holder, "Ring", {}, kSolidPanel.rounded());
    wheel.rootTransform = ring.object();
    addText(ring, "Caption", centred({150, 60}), term("menu.paint_wheel"),
            {.size = 19, .bold = true, .align = kMiddle, .color = theme::kInk});
    AudioSource& spray = sounds::addSource(holder, SoundEffect::Paint);
    const Sprite gloss = art(view, "swatch");
    for (const int swatch : kWheelSwatches) {
        const int index = static_cast<int>(wheel.colors.size());
        // Fifteen swatches stand 24 degrees apart. The sine goes to x and the cosine to y, so
        // number 0 stands at the top and the rest follow clockwise: number 1 lands at about (46,
        // 102).
        const float angle = glm::radians(360.0f * index / std::size(kWheelSwatches));
        const Vec2 centre = kRingRadius * Vec2(std::sin(angle), std::cos(angle));
        Image& chip = addShape(ring, std::to_string(index), around(kMiddle, centre, Vec2(kSwatchSize)),
                               {kPalette[swatch], Shape::kRound, kWhite.withAlpha(0.3f), 1.5f});
        addIcon(chip, "Gloss", {}, gloss);
        auto& button = chip.object().add<Button>();
        button.touchMargin = 3;
        button.onClick.add(spray, &AudioSource::play);
        // The click above only plays the sound; ColorWheel gets its colours and their places here.
        // The two lists are parallel, so a swatch has to be added to both.
        wheel.colors.push_back(kPalette[swatch]);
        wheel.colorTfs.push_back(chip.object());
    }

    const Sprite closed = art(view, "icons/paint_wheel"), open = art(view, "icons/close");
    const Place place =
        at(kBottomLeft, {kMargin + kPaletteSize.x - kButtonSize, kMargin + kBarHeight + 10}, Vec2(kButtonSize));
    Button& button = addIconButton(view, "PaintWheelButton", place, closed, theme::kHudButton.rounded());
    clicks(button);
    // The toggle gets both pictures and the wheel's root. The button starts with the closed
    // picture, in step with the wheel, which starts hidden.
    auto& toggle = button.object().add<ColorBtn>();
    toggle.keyoff = closed;
    toggle.keyon = open;
    toggle.keyobject = button.object().get<Image>();
    toggle.ColorPal = holder;
    button.onClick.add(toggle, &ColorBtn::ColorChk);
    showWhile(button.object(), [&manager] { return hasPaintWave(manager.index()); });
}

/// In the confirm button's place. `watch` is for a vehicle that the promotional film grants.
Object& addHint(Object& view, DemoManager& manager, std::string_view name, void (DemoManager::*watch)() = nullptr) {
    // With a watch button the text runs from 52 to 86 and the button from 96 to 156, leaving 16
    // units below. Without one the text may run to 112, 12 units above the edge.
    const float height = watch ? 172 : 124;
    Image& panel =
        addPanel(view, name, at(kBottomRight, {-kMargin, kMargin}, {kSideWidth, height}), kSolidPanel.rounded(18));
    addIcon(panel, "Lock", at(kTopLeft, {18, -16}, {26, 26}), art(view, "icons/lock"), theme::kAccent);
    addText(panel, "Title", at(kTopLeft, {52, -15}, {260, 30}), term("menu.locked"),
            {.size = 22, .bold = true, .align = kMiddleLeft, .color = theme::kAccent});
    Text& how = addText(panel, "Text", row(52, watch ? 34 : 60, 20), "", {.size = 20, .align = kTopLeft});
    manager.onVehicleShown.add(how, [&how](int car) {
        // Each hint hears of every vehicle shown, not just its own. One for which keys::gift is
        // false leaves the previous text in place.
        if (keys::gift(car)) how.setText(vehicleText(car, "hint"));
    });
    if (watch) {
        Button& button = addAccentButton(panel, "Watch", row(96, 60, 16), term("menu.promo.watch"));
        button.onClick.add(manager, watch);
        // The confirm button answers to the same key in the same corner, so it must not be active
        // together with this hint.
        button.object().add<KeyPress>(Key::Return);
    }
    return panel.object().setActive(false);
}

}  // namespace

void addShowroomView(Canvas& canvas, DemoManager& manager) {
    Object& browsing = addRect(canvas, "Browse").object().setActive(false);
    manager.changebutton = browsing;
    addScrim(browsing, true, 240);
    addNamePlate(browsing, manager);
    addArrow(browsing, "Previous", kMiddleLeft, Key::Left).onClick.add(manager, &DemoManager::showPreviousCar);
    addArrow(browsing, "Next", kMiddleRight, Key::Right).onClick.add(manager, &DemoManager::showNextCar);
    addPartButtonSlots(browsing, manager);

    Object& choosing = addRect(canvas, "Choose").object().setActive(false);
    manager.Carok = choosing;
    addPaintPanel(choosing, manager);
    addPaintWheel(choosing, manager);
    Button& confirm = addAccentButton(
        choosing, "Confirm", at(kBottomRight, {-kMargin, kMargin}, {kSideWidth, kBarHeight}), term("menu.confirm"));
    confirm.onClick.add(manager, &DemoManager::CarSelectok);
    confirm.onClick.add(sounds::addSource(choosing, SoundEffect::MenuConfirm), &AudioSource::play);
    confirm.object().add<KeyPress>(Key::Return);
    // Hidden separately from its root, like the hints: activating the root alone shows neither
    // this button nor a hint.
    manager.CarSelectOkBtn = confirm.object().setActive(false);

    manager.GiftCarText = addHint(choosing, manager, "GiftHint");
    manager.LicenceCarText = addHint(choosing, manager, "LicenceHint");
    manager.PromoCarTextCamaro = addHint(choosing, manager, "PromoHint18", &DemoManager::GoPromo);
    manager.PromoCarTextLykan = addHint(choosing, manager, "PromoHint13", &DemoManager::GoPromo2);
    manager.PromoCarTextVeneno = addHint(choosing, manager, "PromoHint15", &DemoManager::GoPromo3);
}

}  // namespace kb::menus
