/*
 * Checks that the showroom sets two cube textures for its shaders and keeps its canvas size right
 * as the screen changes, and that neither is still there once the course has been loaded.
 */
#include "engine/render/shader_globals.h"
#include "menu/menu_test.h"
#include "menu/showroom_services.h"

namespace kb {
namespace {

using StudioServices = MenuTest;

TEST_F(StudioServices, TheShowroomSetsItsCubesAndKnowsItsCanvasSizeThroughResizes) {
    openTitle();
    const ShaderGlobals& globals = shaderGlobalsOf(game.scene());
    EXPECT_TRUE(globals.cubeTexture(ShaderGlobals::kCubeMap));
    EXPECT_TRUE(globals.cubeTexture(ShaderGlobals::kCubeMapBlur));

    // The canvas's reference is 720 high, whatever the screen.
    const std::pair<glm::ivec2, int> screens[] = {{{1280, 720}, 1280}, {{1024, 768}, 960}, {{2520, 1080}, 1680}};
    // The width follows the screen's shape: 1024 by 768 gives 720 * 1024 / 768 = 960, and 2520 by
    // 1080 gives 720 * 2520 / 1080 = 1680.
    for (const auto& [screen, width] : screens) {
        game.setScreenSize(screen);
        play.frame();
        ASSERT_TRUE(ScreenResize::Instance);
        EXPECT_EQ(ScreenResize::Instance->activeHeight(), 720);
        EXPECT_EQ(ScreenResize::Instance->activeWidth(), width) << screen.x;
    }

    play.load(scenes::kCourse);
    play.frame();
    EXPECT_FALSE(shaderGlobalsOf(game.scene()).cubeTexture(ShaderGlobals::kCubeMap));
    EXPECT_FALSE(ScreenResize::Instance);
}

}  // namespace
}  // namespace kb
