#include "car/gui_steering_wheel.h"
#include "engine/game.h"
#include "engine/render/camera.h"
#include "engine/scene/assets.h"
#include "harness/test_scenes.h"
#include "menu/show_skin.h"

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
    co_return;
}

}  // namespace kb
