/*
 * Runs a Game by a fixed time step, one frame() at a time, and offers touches, keys and questions
 * about the screen on top of that. The waits, taps and key presses all go through frame(), so
 * afterFrame runs for their frames too.
 */
#include "harness/playtest.h"

#include <fmt/core.h>

#include "app/set_up.h"
#include "common/settings.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/locale.h"
#include "engine/ui/inspection.h"
#include "harness/test_scenes.h"

namespace kb {

Playtest::Playtest(const GameOptions& options, int framesPerSecond)
    : game(options), frameTime_(1.0f / framesPerSecond) {
    setUpGame(game);
    addTestScenes(game);
}

void Playtest::load(std::string_view scene) {
    const std::vector<std::string> names = game.scenes().names();
    if (std::ranges::find(names, scene) == names.end()) throw PlaytestError(fmt::format("no scene \"{}\"", scene));
    game.locale().setLanguage(game.store().get(keys::kLanguageName));
    game.scenes().load(scene);
    game.scenes().advance();
}

void Playtest::frame() {
    game.frame(frameTime_);
    if (afterFrame) afterFrame();
}

void Playtest::wait(float seconds) {
    for (long count = std::lround(seconds / frameTime_); count > 0; --count) frame();
}

bool Playtest::waitUntil(const std::function<bool()>& condition, float limit) {
    // The condition comes before the count, so a limit of 0 still gives true if it holds already.
    // At 60 frames a second, a limit of 0.5 allows 30 frames.
    for (long count = std::lround(limit / frameTime_); !condition(); --count) {
        if (count <= 0) return false;
        frame();
    }
    return true;
}

Vec2 Playtest::centreOf(std::string_view path) {
    const std::optional<Vec2> centre = controlCentre(game.scene(), path);
    if (!centre) throw PlaytestError(fmt::format("no control \"{}\" is shown", path));
    return *centre;
}

void Playtest::tap(std::string_view path) {
    constexpr int kTappingFinger = kMouseFinger - 1;  // one that no script is likely to be holding down
    // Looked up once, because the press may hide or move the control, and a second look for the
    // release could then throw.
    const Vec2 centre = centreOf(path);
    game.input().fingerDown(kTappingFinger, centre);
    frame();
    game.input().fingerUp(kTappingFinger, centre);
    frame();
}

void Playtest::press(Key key) {
    game.input().keyDown(key);
    frame();
    game.input().keyUp(key);
    frame();
}

bool Playtest::canPress(std::string_view path) {
    const Ref<Object> control = game.scene().find(path);
    // Compares the found object's own path, since that is what the list of pressable controls
    // holds.
    return control && std::ranges::count(pressableControls(game.scene()), control->path(), &PressableControl::path) > 0;
}

bool Playtest::shows(std::string_view words) {
    return std::ranges::any_of(shownTexts(game.scene()),
                               [&](const ShownText& shown) { return shown.text.find(words) != std::string::npos; });
}

std::optional<Playtest::CarState> Playtest::car() {
    const Ref<Object> car = game.scene().find("Car");
    const RigidBody* body = car ? car->tryGet<RigidBody>() : nullptr;
    if (!body) return std::nullopt;
    // The factor is 3, not the 3.6 of km/h, and halves go to the even number: a speed of 1.5 gives
    // 4.5, shown as 4.
    return CarState{car->position(), eulerAngles(car->rotation()).y,
                    static_cast<int>(roundHalfEven(body->speed() * 3))};
}

void Playtest::shot(const std::filesystem::path& file) {
    if (!game.screenshot().save(file)) throw PlaytestError(fmt::format("cannot write {}", file.string()));
}

}  // namespace kb
