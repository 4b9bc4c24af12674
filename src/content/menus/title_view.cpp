/*
 * Builds the title screen and stores the parts that change later in the DemoManager. The logo, the
 * licence badges and the dialogues are given the canvas as parent, so hiding the main menu does
 * not hide them; the licence slots, the chosen vehicle's plate and the tool buttons hang from the
 * menu's root. The manager's Ginung must be set before addTitleView runs, since the language
 * dialogue takes it.
 */
#include "content/menus/showroom_views.h"
#include "engine/game.h"
#include "engine/platform/links.h"
#include "menu/languages.h"
#include "menu/small_menus.h"

namespace kb::menus {
namespace {

constexpr float kToolSize = 60;
constexpr float kAboveCards = 216;  // units from the bottom
constexpr Vec2 kBadgeSize{108, 68};

Object& addLogo(Canvas& canvas) {
    Image& logo =
        addIcon(canvas, "GameName", at(kTopLeft, {kMargin + 4, -kMargin + 2}, {396, 88}), art(canvas, "logo"));
    addText(logo, "Tagline", at(kBottomLeft, {98, -2}, {320, 24}), term("menu.tagline"), overStudio(16));
    if (const std::string link = canvas.game().links().address("logo"); isWebAddress(link)) {
        logo.object().add<YoutubeLogo>().youtubeurl = link;
    }
    return logo.object();
}

/// An empty place in the main menu, and over it the hidden badge, which stays when the menu goes.
Object& addLicence(Canvas& canvas, Object& menu, std::string_view name, int column, const std::string& kind) {
    // Column 0 is the rightmost; each further one lies 108 + 12 = 120 units to the left. The
    // height leaves 18 units below the row of tools.
    const Place place = at(kTopRight, {-kMargin - column * (kBadgeSize.x + 12), -kMargin - kToolSize - 18}, kBadgeSize);
    Image& slot = addShape(menu, std::string(name) + "Slot", place, theme::kPanel.rounded(10));
    addIcon(slot, "Icon", at(kTopMiddle, {0, -8}, {30, 30}), art(menu, "icons/licence"), theme::kFaintInk);
    addText(slot, "State", row(40, 20, 4), term("menu.not_passed"), {.size = 14, .color = theme::kFaintInk});
    TextStyle caption = overStudio(16, true);
    caption.align = kMiddle;
    // Starts 3 units below the slot, so the badge, which takes the slot's own place, leaves it
    // readable. `kind` names both this term and the badge's picture.
    addText(slot, "Name", row(kBadgeSize.y + 3, 24), term("menu." + kind), caption);
    return addImage(canvas, name, place.pivoted(kMiddle), art(menu, kind)).object().setActive(false);
}

void addChosenVehicle(Object& menu, DemoManager& manager) {
    constexpr float kHeight = 64;
    // As wide as the row of cards under it, on any screen.
    const auto placeAt = [](float side, float width) {
        // Counted from the middle of the screen, so a wider screen does not pull the two apart.
        // Taking off half the width puts their outer edges, not their middles, kMargin inside the
        // usual width.
        const float reach = Canvas::kUsualSize.x / 2 - kMargin - width / 2;
        return at(kBottomMiddle, {side * reach, kAboveCards}, {width, kHeight});
    };
    Image& plate = addShape(menu, "Vehicle", placeAt(-1, 264), theme::kPanel.rounded(12));
    addText(plate, "Caption", row(6, 22, 16), term("menu.your_vehicle"), overStudio(15, true, theme::kAccent));
    Text& name = addText(plate, "Name", row(26, 32, 16), "", overStudio(24, true));
    manager.onVehicleShown.add(name, [&name](int car) { name.setText(vehicleText(car, "name")); });

    Button& change = addAccentButton(menu, "Showroom", placeAt(1, 264), term("menu.showroom"));
    addIcon(change, "Icon", at(kMiddleLeft, {18, 0}, {34, 34}), art(menu, "icons/car"), theme::kInkOnAccent);
    // The icon ends at 18 + 34 = 52, so the label starts at 58 to clear it.
    change.object().find("Text")->get<UiRect>()->setPlace(inset(58, 2, 12, 2));
    change.onClick.add(manager, &DemoManager::CarSelect);
    change.object().add<KeyPress>(Key::Return);
}

/// From the right; a button that would open nothing is left out.
void addTools(Canvas& canvas, Object& menu, DemoManager& manager) {
    int column = 0;
    const auto addTool = [&](std::string_view name, std::string_view icon) -> Button& {
        // Each call takes the next place, 72 units further left, so the order of the calls below
        // is the order on screen, with quit in the corner.
        const Vec2 offset(-kMargin - column++ * (kToolSize + 12), -kMargin);
        return addIconButton(menu, name, at(kTopRight, offset, Vec2(kToolSize)), art(menu, icon));
    };
    Game& game = canvas.game();

    Button& quit = addTool("Quit", "icons/quit");
    quit.object().add<KeyPress>(Key::Escape);
    switches(quit, addQuitDialogue(canvas), true);
    manager.IphoneNoLang1 = quit.object();

    switches(addTool("Settings", "icons/settings"), addSettingsDialogue(canvas), true);

    // Has to come before the next line, which fetches the Languagemenu that this call puts on the
    // canvas.
    manager.Langmenu = addLanguageDialogue(canvas, *manager.Ginung);
    addTool("Language", "icons/language").onClick.add(*canvas.object().get<Languagemenu>(), &Languagemenu::language);

    if (!game.links().address("intro").empty()) {
        addTool("Intro", "icons/film").onClick.add(canvas, [&canvas] { playIntro(canvas); });
    }
    Button& store = addTool("Store", "icons/store");
    store.onClick.add(store.object().add<Exit>(), &Exit::Btn_Ads);
    manager.IphoneNoLang2 = store.object().setActive(isWebAddress(game.links().address("store")));
    // The store button is built even without a web address, because the manager keeps a reference
    // to it. Hidden, it gives its column back, and the channel button takes that place.
    if (!store.object().activeSelf()) --column;

    Button& channel = addTool("Channel", "icons/channel");
    channel.onClick.add(manager, &DemoManager::YoutubeGoMain);
    // The link depends on the language, so it is looked up within the condition. As the last of
    // the row, this button leaves no gap when hidden.
    showWhile(channel.object(), [&game] { return isWebAddress(linkInLanguage(game, "channel")); });
}

}  // namespace

void addTitleView(Canvas& canvas, DemoManager& manager) {
    Object& menu = addRect(canvas, "MainMenu").object();
    manager.mainmenu = menu;
    addScrim(menu, true, 200);
    addScrim(menu, false, 350);
    manager.GameName = addLogo(canvas);
    manager.DriverLicense1 = addLicence(canvas, menu, "CourseLicence", 1, "course_licence");
    manager.DriverLicense2 = addLicence(canvas, menu, "RoadLicence", 0, "road_licence");
    addChosenVehicle(menu, manager);
    addModeCards(canvas, manager);
    addTools(canvas, menu, manager);
}

}  // namespace kb::menus
