/*
 * Builds a plain scene in which a few interface components can be worked by themselves: a skin
 * preview, a steering wheel, a colour wheel with objects under it, and pause and nitro handlers
 * that are reached through buttons.
 */
#include <fmt/core.h>

#include "car/gui_steering_wheel.h"
#include "engine/game.h"
#include "engine/render/camera.h"
#include "engine/scene/assets.h"
#include "engine/ui/widgets.h"
#include "harness/test_scenes.h"
#include "menu/color_wheel.h"
#include "menu/show_skin.h"
#include "menu/small_menus.h"

namespace kb {

SceneBuild buildGuiYard(Scene& scene) {
    auto& camera = scene.add("Camera").add<Camera>();
    camera.background = Background::Plain;
    camera.backgroundColor = rgb(0x1b2436);

    Assets& assets = scene.game().assets();
    auto& preview = scene.add("SkinPreview").add<ShowSkin>();
    preview.testIcon = assets.art("menu/icons/settings");
    auto& wheel = scene.add("Wheel").add<DireksiyonAndroid>();
    wheel.direksiyonTexture = assets.art("hud/touch_wheel");

    // Handlers that no control of the game's own menus is bound to, each on a button of its own.
    UiParent canvas = addCanvas(scene.root(), "Handlers");
    auto& pause = scene.add("Pause").add<PauseStop>();
    addButton(canvas, "Halt", at(kBottomRight, {-110, 60}, {180, 64}), "Halt")
        .onClick.add(pause, &PauseStop::PauseStop2);
    auto& nitro = scene.add("Nitro").add<FirstSceneNitro>();
    Button& boost = addButton(canvas, "Boost", at(kBottomRight, {-110, 140}, {180, 64}), "Boost");
    // Press and release are bound apart, so the handler hears of both ends of a hold, which a
    // single click could not tell it.
    boost.onDown.add(nitro, &FirstSceneNitro::NitroChkDown);
    boost.onUp.add(nitro, &FirstSceneNitro::NitroChkUp);
    auto& swatches = scene.add("Swatches", {0, 0, 4}).add<ColorWheelAnim>();
    // Gives Swatch0, Swatch1 and Swatch2, at local x of 0, 1 and 2.
    for (int i = 0; i < 3; ++i) swatches.object().addChild(fmt::format("Swatch{}", i), {static_cast<float>(i), 0, 0});
    co_return;
}

}  // namespace kb
