/*
 * Builds the screens between the menu and a drive, in two kinds: one that shows a picture and a
 * tip while the drive loads, and one that offers two cards to choose from. Both start from
 * addRelayCanvas and take their words and pictures from the mode's name. Moving on is left to a
 * SceneMove component, added to its own object.
 */
#include <fmt/core.h>

#include "common/settings.h"
#include "content/menus/menu_kit.h"
#include "content/scenes/menu_scenes.h"
#include "engine/game.h"
#include "menu/scene_moves.h"

namespace kb {
namespace {

using namespace menus;

// For example, "race" and "first_line" give the term "mode.race.first_line".
Words modeText(std::string_view mode, std::string_view which) {
    return term(fmt::format("mode.{}.{}", mode, which));
}

Canvas& addRelayCanvas(Scene& scene) {
    static constexpr Color kGlow = rgb(0x24365f);
    Canvas& canvas = addMenuCanvas(scene);
    // One pixel wide is enough, since the colour changes only with uv.y; the image is stretched
    // over the canvas.
    const auto gradient = std::make_shared<Texture>(
        Picture::generate(1, 64, [](Vec2 uv) { return lerp(kNight, kGlow, smoothstep(0, 1, uv.y)); }));
    addImage(canvas, "Background", {}, gradient);
    addIcon(canvas, "Logo", at(kBottomLeft, Vec2(kMargin), {216, 48}), art(canvas, "logo"));
    return canvas;
}

/// A picture of the mode and a word of advice, to look at while its drive loads.
template <class Move>
SceneBuild buildWaitingRelay(Scene& scene, std::string_view mode) {
    // This coroutine still reads mode after its yield, and a string_view does not keep its
    // characters alive, so callers must pass literals or other lasting text. The same goes for the
    // names in Choice.
    Canvas& canvas = addRelayCanvas(scene);
    co_yield 0.5f;
    addImage(canvas, "Picture", centred({524, 360}, {0, 110}), art(canvas, fmt::format("modes/{}", mode)));
    addText(canvas, "Title", centred({800, 56}, {0, -118}), modeText(mode, "name"), {.size = 44, .bold = true});
    addText(canvas, "Tip", centred({1100, 64}, {0, -182}), modeText(mode, "tip"), {.color = theme::kFaintInk});
    addText(canvas, "Loading", at(kBottomRight, {-kMargin - 8, kMargin}, {300, 48}), term("menu.loading"),
            {.bold = true, .align = kMiddleRight, .color = theme::kAccent});
    // Added last, once the picture and the words are in place.
    scene.add("SceneMove").add<Move>();
}

struct Choice {
    std::string_view name;
    std::string_view picture;
    void (SceneMove_Racing::*press)();
};

SceneBuild buildChoosingRelay(Scene& scene, std::string_view mode, Choice first, Choice second) {
    Canvas& canvas = addRelayCanvas(scene);
    co_yield 0.5f;
    addText(canvas, "Title", centred({800, 56}, {0, 270}), modeText(mode, "name"), {.size = 44, .bold = true});
    auto& move = scene.add("SceneMove").add<SceneMove_Racing>();
    // The words come from the card's position, not from the Choice: the left card reads "first"
    // and "first_line". Swapping two choices therefore means swapping their texts as well. Centres
    // at -256 and 256 with a width of 480 leave a gap of 32.
    const auto addCard = [&](const Choice& choice, const std::string& texts, float x) -> Button& {
        auto& card = addShape(canvas, choice.name, centred({480, 440}, {x, -10}), kSolidPanel).object().add<Button>();
        addImage(card, "Picture", row(12, 313, 12), art(canvas, fmt::format("modes/{}", choice.picture)));
        addText(card, "Name", row(338, 46, 12), modeText(mode, texts), theme::kTitle);
        addText(card, "Line", row(386, 32, 12), modeText(mode, texts + "_line"),
                {.size = 21, .color = theme::kFaintInk});
        card.onClick.add(move, choice.press);
        return card;
    };
    // Return presses the first card, so the choice passed first is also the keyboard's default.
    addCard(first, "first", -256).object().add<KeyPress>(Key::Return);
    addCard(second, "second", 256);
    addWayHome(canvas);
}

}  // namespace

SceneBuild buildCourseRelay(Scene& scene) {
    return buildWaitingRelay<SceneMove_Gi>(scene, "course");
}

SceneBuild buildTestCityRelay(Scene& scene) {
    // Not a coroutine itself, so the play mode is read at the call. The result selects the
    // picture, the title and the tip together.
    return buildWaitingRelay<SceneMove_Ju>(scene,
                                           isFreeDrive(scene.game().store().get(keys::kPlayMode)) ? "free" : "road");
}

SceneBuild buildParkingRelay(Scene& scene) {
    return buildWaitingRelay<SceneMove_Pa>(scene, "parking");
}

SceneBuild buildPlaygroundRelay(Scene& scene) {
    return buildWaitingRelay<SceneMove_Play>(scene, "playground");
}

SceneBuild buildRaceTrackRelay(Scene& scene) {
    return buildChoosingRelay(scene, "race", {"FreeRun", "race", &SceneMove_Racing::Freejuhang},
                              {"TimeAttack", "time_attack", &SceneMove_Racing::TimeAttack});
}

SceneBuild buildOpenCityRelay(Scene& scene) {
    return buildChoosingRelay(scene, "city", {"Day", "city_day", &SceneMove_Racing::NewCityDay},
                              {"Night", "city_night", &SceneMove_Racing::NewCityNight});
}

}  // namespace kb
