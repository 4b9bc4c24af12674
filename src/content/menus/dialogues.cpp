/*
 * Builds the hidden dialogues for settings, quitting, language and the start position, and the
 * intro film that covers a canvas. The dialogue builders share one path: addDialogue gives a
 * hidden root and its panel, the builder fills the panel and ties its buttons to a menu component,
 * and the root goes back to the caller. Keys work through a KeyPress on a button's object. The
 * parent must already be on a canvas with a click source, because the click is looked up while the
 * dialogue is built.
 */
#include <array>

#include <fmt/core.h>

#include "common/settings.h"
#include "common/start_position.h"
#include "content/menus/showroom_views.h"
#include "engine/game.h"
#include "menu/films.h"
#include "menu/languages.h"
#include "menu/main_setting.h"
#include "menu/small_menus.h"

namespace kb::menus {
namespace {

constexpr float kPadding = 32;
constexpr float kButtonHeight = 64;

/// One of two buttons side by side along the bottom of a panel.
Place footer(int column) {
    // A column is half the panel wide; the size takes 40 off that, and the offset moves the button
    // 12 towards the middle. On a panel 620 wide, column 0 runs from 32 to 302 and column 1 from
    // 318 to 588, which leaves margins of 32 and a gap of 16.
    return {{column * 0.5f, 0},
            {column * 0.5f + 0.5f, 0},
            kBottomMiddle,
            {(column ? -1 : 1) * (kPadding - 8) / 2, kPadding},
            {-kPadding - 8, kButtonHeight}};
}

/// A tile of the settings panel, with a pictogram, a name and a note.
Image& addOptionTile(UiParent panel, std::string_view name, int slot, const std::string& texts, std::string_view icon) {
    constexpr Vec2 kSize{460, 92};
    const int column = slot / 3, line = slot % 3;
    const Vec2 offset(kPadding + static_cast<float>(column) * (kSize.x + 16),
                      -96 - static_cast<float>(line) * (kSize.y + 12));
    Image& tile = addShape(panel, name, at(kTopLeft, offset, kSize), {kWhite.withAlpha(0.06f), 14});
    addIcon(tile, "Icon", at(kMiddleLeft, {20, 0}, {36, 36}), art(panel, fmt::format("icons/{}", icon)),
            theme::kAccent);
    addText(tile, "Name", at(kTopLeft, {74, -16}, {290, 32}), term("menu.settings." + texts),
            leftAligned(theme::kButtonText));
    addText(tile, "Note", at(kTopLeft, {74, -50}, {290, 26}), term("menu.settings." + texts + "_note"),
            leftAligned(theme::kCaption));
    return tile;
}

Object& addDriverPreview(UiParent toggle, std::string_view name, const std::string& who) {
    Image& button = addShape(toggle, name, at(kMiddleRight, {0, 0}, {160, 64}), theme::kButton.rounded());
    addIcon(button, "Face", at(kMiddleLeft, {6, 0}, {52, 52}), art(toggle, who));
    addText(button, "Text", inset(62, 0, 12, 0), term("menu.settings." + who), {.size = 20, .bold = true});
    return button.object();
}

}  // namespace

Object& addSettingsDialogue(UiParent parent) {
    const auto [root, panel] = addDialogue(parent, "SettingsMenu", {1000, 520}, term("menu.settings.title"));
    auto& settings = root.add<MainSetting>();
    const Store& store = root.scene().game().store();
    // Adds the handler to a toggle that already has its starting state, so building the panel does
    // not report that state as a change.
    const auto bind = [&](Toggle& toggle, void (MainSetting::*handler)(bool)) -> Toggle& {
        toggle.onChange.add(settings, handler);
        toggle.touchMargin = 6;
        clicks(toggle);
        return toggle;
    };
    // The key of the tile's texts is also the name of its icon, so a new switch needs an icon of
    // the same name.
    const auto addSwitch = [&, &panel = panel](std::string_view name, int slot, const std::string& texts,
                                               bool on) -> Toggle& {
        return addToggle(addOptionTile(panel, name, slot, texts, texts), "Switch", inset(20, 6, 20, 6), "", on);
    };
    settings.m_audio = bind(addSwitch("Sound", 0, "sound", true), &MainSetting::DisableAudioButton);
    settings.m_FPS = bind(addSwitch("FrameRate", 1, "frame_rate", true), &MainSetting::FPSButton);
    settings.m_Nitro = bind(addSwitch("Nitro", 3, "nitro", false), &MainSetting::NitroButton);
    // These two start as stored, because after a course test the panel does not read them.
    settings.m_Damage =
        bind(addSwitch("Damage", 4, "damage", store.get(keys::kDamage) == 1), &MainSetting::DamageButton);
    settings.m_Navi =
        bind(addSwitch("Navigation", 5, "navigation", store.get(keys::kNavigation) == 1), &MainSetting::NaviButton);

    // The driver tile takes slot 2, which the switches leave free. Its toggle sits on a bare
    // rectangle, and the two previews show its state instead of a drawn switch.
    auto& driver = addRect(addOptionTile(panel, "Driver", 2, "driver", "person"), "Switch", inset(20, 6, 14, 6))
                       .object()
                       .add<Toggle>();
    // On goes with the man's preview shown and the woman's hidden, so these three starting states
    // have to change together.
    driver.setOn(true);
    settings.m_Person = bind(driver, &MainSetting::DisablePersonButton);
    settings.PersonMan = addDriverPreview(driver, "Man", "man");
    settings.PersonWoman = addDriverPreview(driver, "Woman", "woman").setActive(false);

    Button& close =
        addAccentButton(panel, "Close", at(kBottomMiddle, {0, kPadding}, {300, kButtonHeight}), term("menu.close"));
    // Hides the root and not just the panel, so that the backdrop goes with it.
    switches(close, root, false);
    close.object().add<KeyPress>(Key::Return);
    close.object().add<KeyPress>(Key::Escape);
    return root;
}

Object& addQuitDialogue(UiParent parent) {
    const auto [root, panel] = addDialogue(parent, "QuitMenu", {620, 260}, term("menu.quit.title"));
    addText(panel, "Note", row(86, 40, kPadding), term("menu.quit.note"), {.size = 21, .color = theme::kFaintInk});

    Button& quit = addAccentButton(panel, "Quit", footer(0), term("menu.quit.yes"));
    quit.onClick.add(root.add<Exit>(), &Exit::Btn_Close);
    quit.object().add<KeyPress>(Key::Return);
    Button& stay = addButton(panel, "Stay", footer(1), term("menu.quit.no"));
    switches(stay, root, false);
    stay.object().add<KeyPress>(Key::Escape);
    return root;
}

Object& addLanguageDialogue(UiParent parent, Object& courseTestButton) {
    const auto [root, panel] = addDialogue(parent, "LanguageMenu", {620, 330}, term("menu.language.title"));
    // Goes on the parent because the root starts hidden, and a component there would be hidden
    // with it.
    auto& menu = parent.object.add<Languagemenu>();
    menu.ButtonSound = clickOf(parent);
    menu.LanguageMenu = root;
    menu.GinungButton = courseTestButton;
    addIcon(panel, "Globe", at(kTopMiddle, {0, -92}, {72, 72}), art(panel, "icons/language"), theme::kAccent);

    // Each language is named in itself, whatever the current one is.
    const auto addLanguage = [&menu, &panel = panel](const Language& language, const char* label,
                                                     int column) -> Object& {
        Place place = footer(column);
        place.size.y = 104;
        Button& button = addButton(panel, language.name, place, label, theme::kButton, theme::kTitle);
        button.onClick.add(menu, [&menu, language] {
            menu.buttonclick(language.button);
            menu.buttonclick2(language.name);
        });
        return button.object();
    };
    addLanguage(kEnglish, "English", 0).add<KeyPress>(Key::Return);
    addLanguage(kKorean, "한국어", 1);

    Button& close = addButton(panel, "Close", at(kTopRight, {-16, -16}, {52, 52}), "×", theme::kButton.rounded());
    switches(close, root, false);
    close.object().add<KeyPress>(Key::Escape);
    // On a first run the close button is hidden, which leaves the two languages as the buttons to
    // press. Escape hangs on the same object, so it is hidden too.
    showWhile(close.object(), [&store = menu.game().store()] { return !isFirstRun(store); });
    return root;
}

Object& addStartPositionDialogue(UiParent parent, std::function<void()> go) {
    const auto [root, panel] = addDialogue(parent, "FreeDriveMenu", {860, 510}, term("menu.start.title"));
    // The test grounds, the city centre, the school zone and the ring road.
    static constexpr std::array<const char*, kStartPositionCount> kPictures{"course", "road", "school_zone", "free"};
    const int chosen = storedIndex(root.scene().game().store(), keys::kStartPosition, kStartPositionCount);
    const auto pictureOf = [&panel = panel](int place) {
        return art(panel, fmt::format("modes/{}", kPictures[place]));
    };
    Image& picture = addImage(panel, "Picture", at(kTopLeft, {kPadding, -100}, {390, 286}), pictureOf(chosen));

    UiRect& places = addRect(panel, "Places", at(kTopRight, {-kPadding, -100}, {390, 286}));
    // After the loop this holds the last row's FreePosition, which Back uses below. Any row would
    // do, as each gets the same FreePosWin, but there must be at least one.
    Ref<FreePosition> position;
    for (int index = 0; index < kStartPositionCount; ++index) {
        // Rows are 64 high and 74 apart, so four of them end at 3 * 74 + 64 = 286, level with the
        // foot of the picture.
        Toggle& choice = addChoice(places, fmt::format("Place{}", index), row(index * 74, kButtonHeight),
                                   term(fmt::format("menu.start.place{}", index)), index == chosen);
        position = choice.object().add<FreePosition>();
        position->FreePosNum = index;
        position->FreePosWin = root;
        choice.onClick.add(*position, &FreePosition::FreePo);
        // The sprite is fetched while the dialogue is built and kept in the handler, so a click
        // only swaps it.
        choice.onClick.add(picture, [&picture, sprite = pictureOf(index)] { picture.sprite = sprite; });
        clicks(choice);
    }

    Button& start = addAccentButton(panel, "Start", footer(0), term("menu.start.go"));
    start.onClick.add(start, std::move(go));
    start.object().add<KeyPress>(Key::Return);
    Button& back = addButton(panel, "Back", footer(1), term("menu.back"));
    back.onClick.add(*position, &FreePosition::FreeWinClose);
    clicks(back);
    back.object().add<KeyPress>(Key::Escape);
    return root;
}

void playIntro(Canvas& canvas) {
    Object& cinema = addBackdrop(canvas, kIntroFilm, kBlack).object();
    cinema.add<Control>();
    cinema.add<KeyPress>(Key::Escape);
    cinema.add<KeyPress>(Key::Return);

    auto& screen = cinema.add<FilmScreen>();
    screen.player = cinema.add<VideoPlayer>();
    screen.picture = addImage(cinema, "Picture", centred({0, 0}), {});
    screen.waiting = addText(cinema, "Waiting", centred({400, 40}), term("menu.loading"), theme::kHudText).object();
    screen.unscaled = true;

    auto& movie = cinema.add<IntroMovie>();
    movie.player = screen.player;
    // Added last, so that the black cover lies over the picture and the waiting text.
    movie.BeforeIntro = addBackdrop(cinema, "Cover", kBlack).object();
}

}  // namespace kb::menus
