/*
 * Lays out a row of cards, one per play mode, along the foot of the main menu. A press calls the
 * LoadingScreen method in the card's table entry, except that free drive first opens the start
 * position dialogue, which is handed that call for its own start button. The buttons of tests also
 * go to the manager, and a notice stands in for each while it is hidden.
 */
#include <fmt/core.h>

#include "common/play_mode.h"
#include "content/menus/showroom_views.h"
#include "menu/mode_routes.h"
#include "menu/small_menus.h"

namespace kb::menus {
namespace {

struct ModeCard {
    std::string_view name;
    std::string_view texts;  ///< Its table of terms under "mode".
    std::string_view picture;
    int mode;
    void (LoadingScreen::*press)();
};

constexpr ModeCard kCards[] = {
    {"CourseTest", "course", "course", PlayMode::CourseTest, &LoadingScreen::Pu1},
    {"RoadTest", "road", "road", PlayMode::RoadTest, &LoadingScreen::Pu2},
    {"FreeDrive", "free", "free", PlayMode::FreeDrive, &LoadingScreen::Pu4},
    {"Parking", "parking", "parking", PlayMode::Parking, &LoadingScreen::Pu12},
    {"Playground", "playground", "playground", PlayMode::Playground, &LoadingScreen::Pu11},
    {"RaceTrack", "race", "race", PlayMode::RaceTrack, &LoadingScreen::Pu9},
    {"OpenCity", "city", "city_day", PlayMode::OpenCity, &LoadingScreen::Pu20},
};
constexpr Vec2 kCardSize{167.4f, 180};
constexpr float kCardGap = 10;
constexpr float kPictureHeight = 107;
constexpr TextStyle kCardName{.size = 22, .bold = true, .color = theme::kInk, .wraps = false};
constexpr TextStyle kCardLine{.size = 16, .color = theme::kFaintInk, .wraps = false};

Words textOf(const ModeCard& card, std::string_view which) {
    return term(fmt::format("mode.{}.{}", card.texts, which));
}

Button& addCard(UiParent cards, const ModeCard& card, const Place& place) {
    const bool playable = isPlayable(cards.object.scene().game(), card.mode);
    auto& button = addShape(cards, card.name, place, kSolidPanel.rounded(14)).object().add<Button>();
    button.setEnabled(playable);
    // The disabled tint is plain white because the faded picture and name already show that the
    // mode cannot be played.
    button.disabledTint = kWhite;
    addImage(button, "Picture", row(6, kPictureHeight, 6), art(cards, fmt::format("modes/{}", card.picture)),
             playable ? kWhite : kWhite.withAlpha(0.3f));
    addText(button, "Name", row(118, 30, 6), textOf(card, "name"), kCardName).color.a = playable ? 1 : 0.5f;
    addText(button, "Line", row(147, 24, 6), playable ? textOf(card, "line") : term("menu.unavailable"), kCardLine);
    return button;
}

/// Takes a test's place while its button is hidden.
void addTestNotice(UiParent cards, const ModeCard& card, const Place& place, Object& button) {
    Image& notice = addShape(cards, fmt::format("{}Notice", card.name), place, kSolidPanel.rounded(14));
    addText(notice, "Name", row(14, 30, 6), textOf(card, "name"), kCardName);
    addText(notice, "Text", inset(12, 12, 12, 48), term("menu.test_hidden"), theme::kCaption);
    // Looks at the button's own switch, so hiding the whole menu does not count as hiding the
    // button.
    showWhile(notice.object(), [button = Ref(button)] { return !button->activeSelf(); });
}

}  // namespace

void addModeCards(Canvas& canvas, DemoManager& manager) {
    constexpr float kPitch = kCardSize.x + kCardGap;
    // The last card has no gap after it: seven cards take 7 * 177.4 - 10 = 1231.8 units.
    UiRect& cards = addRect(*manager.mainmenu, "Modes",
                            at(kBottomMiddle, {0, kMargin}, {std::size(kCards) * kPitch - kCardGap, kCardSize.y}));
    for (const ModeCard& card : kCards) {
        // The index comes from the card's address, so the loop must go through kCards by
        // reference; the second card starts at 177.4.
        const Place place = at(kBottomLeft, {(&card - kCards) * kPitch, 0}, kCardSize);
        Button& button = addCard(cards, card, place);
        // The LoadingScreen is looked up at the press, so it may join the canvas after the cards,
        // but must be there by then.
        const auto start = [&canvas, press = card.press] { (*canvas.object().get<LoadingScreen>().*press)(); };

        if (card.mode == PlayMode::FreeDrive) {
            auto& subMenu = button.object().add<FreeJuhangmenu>();
            subMenu.ButtonSound = clickOf(canvas);
            subMenu.FreeJuhangMenu = addStartPositionDialogue(canvas, start);
            button.onClick.add(subMenu, &FreeJuhangmenu::FreeJuhang);
        } else {
            button.onClick.add(button, start);
        }
        // Any test other than CourseTest goes to Juhang, so a further one would replace the one
        // before it.
        if (isTest(card.mode)) {
            (card.mode == PlayMode::CourseTest ? manager.Ginung : manager.Juhang) = button.object();
            addTestNotice(cards, card, place, button.object());
        }
    }
}

}  // namespace kb::menus
