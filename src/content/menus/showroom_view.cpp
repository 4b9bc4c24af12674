#include <fmt/core.h>

#include "common/paint.h"
#include "content/menus/showroom_views.h"
#include "content/sounds/effects.h"
#include "engine/game.h"
#include "engine/platform/links.h"
#include "menu/gifts.h"

namespace kb::menus {
namespace {

constexpr float kSwatchSize = 46;
constexpr float kSwatchPitch = 53;
constexpr float kBarHeight = 76;
constexpr float kSideWidth = 340;  // of the confirm button and the hints

struct PartButtonSlot {
    std::string_view name;
    Ref<Object> DemoManager::*field;
    int row = 0;
};

constexpr PartButtonSlot kPartButtonSlots[] = {
    {"SpoilerBtn", &DemoManager::SpoilerBtn},
    {"OpenDoorBtnAven", &DemoManager::OpenDoorBtnAven},
    {"OpenDoorBtnR8", &DemoManager::OpenDoorBtnR8},
    {"OpenDoorBtn", &DemoManager::OpenDoorBtn},
    {"OpenDoorBtnLafe", &DemoManager::OpenDoorBtnLafe},
    {"LaferrariSpoilerBtn", &DemoManager::LaferrariSpoilerBtn, 1},
    {"OpenDoorBtnLykan", &DemoManager::OpenDoorBtnLykan},
    {"LykanSpoilerBtn", &DemoManager::LykanSpoilerBtn, 1},
    {"OpenDoorBtnVeneno", &DemoManager::OpenDoorBtnVeneno},
    {"LightBtnVeneno", &DemoManager::LightBtnVeneno, 1},
    {"OpenDoorBtnVeneno_Roadster", &DemoManager::OpenDoorBtnVeneno_Roadster},
    {"OpenDoorBtnG70", &DemoManager::OpenDoorBtnG70},
    {"OpenTrunkBtnG70", &DemoManager::OpenTrunkBtnG70, 1},
    {"BtnCamaro", &DemoManager::BtnCamaro},
    {"BtnMclaren", &DemoManager::BtnMclaren},
    {"BtnSian", &DemoManager::BtnSian},
};

/// The places at the top right that hold each vehicle's part buttons.
void addPartButtonSlots(Object& view, DemoManager& manager) {
    constexpr float kSize = 64;
    UiRect& slots = addRect(view, "PartButtons");
    for (const PartButtonSlot& slot : kPartButtonSlots) {
        const Place place = at(kTopRight, {-kMargin, -kMargin - slot.row * (kSize + 12)}, Vec2(kSize));
        manager.*slot.field = addRect(slots, slot.name, place).object().setActive(false);
    }
}

void addNamePlate(Object& view, DemoManager& manager) {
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

void addPalette(Object& view, DemoManager& manager) {
    constexpr float kPadding = 14;
    const Vec2 size(kSwatchCount * kSwatchPitch + 2 * kPadding, kBarHeight);
    Image& panel = addPanel(view, "Palette", at(kBottomLeft, Vec2(kMargin), size), kSolidPanel.rounded(18));
    addText(panel, "Caption", at(kTopLeft, {10, 30}, {200, 26}), term("menu.paint"), overStudio(18, true));
    for (int no = 0; no < kSwatchCount; ++no) {
        const Place place = around(kMiddleLeft, {kPadding + (no + 0.5f) * kSwatchPitch, 0}, Vec2(kSwatchSize - 4));
        Image& swatch = addShape(panel, fmt::format("Swatch{}", no), place,
                                 {kPalette[no], Shape::kRound, kWhite.withAlpha(0.3f), 1.5f});
        if (no == kFactorySwatch) addIcon(swatch, "Icon", inset(9), art(view, "icons/factory_paint"));
        Image& ring = addShape(swatch, "Chosen", inset(-6), {kClear, Shape::kRound, theme::kAccent, 3});
        showWhile(ring.object(),
                  [&manager, no] { return storedSwatch(manager.game().store(), manager.index()) == no; });

        auto& button = swatch.object().add<Button>();
        button.touchMargin = 5;
        button.onClick.add(manager, [&manager, no] { manager.changeColor(no); });
    }
    manager.colormenu = panel.object().setActive(false);
    manager.ChangeDealyI =
        addPanel(panel, "Drying", {}, {kNight.withAlpha(0.55f), theme::kPanel.radius}).object().setActive(false);
}

/// In the confirm button's place. `watch` is for a vehicle that the promotional film grants.
Object& addHint(Object& view, DemoManager& manager, std::string_view name, void (DemoManager::*watch)() = nullptr) {
    const float height = watch ? 172 : 124;
    Image& panel =
        addPanel(view, name, at(kBottomRight, {-kMargin, kMargin}, {kSideWidth, height}), kSolidPanel.rounded(18));
    addIcon(panel, "Lock", at(kTopLeft, {18, -16}, {26, 26}), art(view, "icons/lock"), theme::kAccent);
    addText(panel, "Title", at(kTopLeft, {52, -15}, {260, 30}), term("menu.locked"),
            {.size = 22, .bold = true, .align = kMiddleLeft, .color = theme::kAccent});
    Text& how = addText(panel, "Text", row(52, watch ? 34 : 60, 20), "", {.size = 20, .align = kTopLeft});
    manager.onVehicleShown.add(how, [&how](int car) {
        if (keys::gift(car)) how.setText(vehicleText(car, "hint"));
    });
    if (watch) {
        Button& button = addAccentButton(panel, "Watch", row(96, 60, 16), term("menu.promo.watch"));
        button.onClick.add(manager, watch);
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
    addPalette(choosing, manager);
    Button& confirm = addAccentButton(
        choosing, "Confirm", at(kBottomRight, {-kMargin, kMargin}, {kSideWidth, kBarHeight}), term("menu.confirm"));
    confirm.onClick.add(manager, &DemoManager::CarSelectok);
    confirm.onClick.add(sounds::addSource(choosing, SoundEffect::MenuConfirm), &AudioSource::play);
    confirm.object().add<KeyPress>(Key::Return);
    manager.CarSelectOkBtn = confirm.object().setActive(false);

    manager.GiftCarText = addHint(choosing, manager, "GiftHint");
    manager.LicenceCarText = addHint(choosing, manager, "LicenceHint");
    manager.PromoCarTextCamaro = addHint(choosing, manager, "PromoHint18", &DemoManager::GoPromo);
    manager.PromoCarTextLykan = addHint(choosing, manager, "PromoHint13", &DemoManager::GoPromo2);
    manager.PromoCarTextVeneno = addHint(choosing, manager, "PromoHint15", &DemoManager::GoPromo3);
}

}  // namespace kb::menus
