// Handlers that the game's own menus bind to nothing, worked in the test scene that gives each a control.

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "harness/playtest.h"
#include "harness/test_scenes.h"
#include "menu/color_wheel.h"

namespace kb {
namespace {

class UnboundHandlers : public testing::Test {
protected:
    UnboundHandlers() {
        play.load(kGuiYard);
        play.frame();
    }
    // Runs after each test, so a test also fails if the game has recorded a miss on the way.
    void TearDown() override { EXPECT_THAT(play.game.misses().entries(), testing::IsEmpty()); }

    Playtest play;
};

TEST_F(UnboundHandlers, TheHaltButtonStopsTimeAndTheNitroButtonDoesNothing) {
    const Vec2 boost = play.centreOf("Handlers/Boost");
    // Down and up fall in separate frames, so the button is really held for one before time is
    // found still running at 1.
    play.game.input().fingerDown(0, boost);
    play.frame();
    play.game.input().fingerUp(0, boost);
    play.frame();
    EXPECT_EQ(play.game.clock().timeScale, 1);
    play.tap("Handlers/Halt");
    EXPECT_EQ(play.game.clock().timeScale, 0);
}

TEST_F(UnboundHandlers, SwatchesShrinkToNothingGrowBackAndTellWhenTheLastHasGone) {
    List<Ref<Object>> swatches;
    for (const auto& swatch : play.game.scene().find("Swatches")->children()) swatches.push_back(*swatch);
    const auto scales = [&] {
        std::vector<float> all;
        for (const Ref<Object>& swatch : swatches) all.push_back(swatch->localScale().x);
        return all;
    };
    ColorWheelAnim::SetBeginState(swatches);
    EXPECT_THAT(scales(), testing::Each(0.0f));
    ColorWheelAnim::PlayForward(swatches);
    // Growing back is complete after a single frame, whereas shrinking below is given half a
    // second.
    play.frame();
    EXPECT_THAT(scales(), testing::Each(1.0f));
    int done = 0;
    // The callback counts its calls: exactly 1 means that it runs once for the whole list, not
    // once for each swatch.
    ColorWheelAnim::PlayBackward(swatches, [&] { ++done; });
    play.wait(0.5f);
    EXPECT_THAT(scales(), testing::Each(0.0f));
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace kb
