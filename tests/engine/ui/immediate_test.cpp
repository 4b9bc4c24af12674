#include <functional>

#include "engine/input/input.h"
#include "engine/ui/immediate.h"
#include "support/game_test.h"

namespace kb {
namespace {

/// Runs whatever the test gives it as its pass.
class Pass : public GuiComponent {
public:
    std::function<void(Gui&)> draw = [](Gui&) {};

private:
    void onGui(Gui& gui) override { draw(gui); }
};

class ImmediateTest : public GameTest {
protected:
    /// In pixels from the bottom left; the screen is 1280 by 720.
    void press(Vec2 pixel) {
        input.fingerDown(0, pixel);
        frames();
    }
    void move(Vec2 pixel) {
        input.fingerMove(0, pixel);
        frames();
    }
    void lift(Vec2 pixel) {
        input.fingerUp(0, pixel);
        frames();
    }

    Input& input = game.input();
    Pass& pass = scene().add("Pass").add<Pass>();
};

TEST_F(ImmediateTest, AButtonClicksOnceWhenTheFingerThatPressedItIsLiftedOverIt) {
    int clicks = 0;
    // A tenth of the way down the screen, so that GUI and touch coordinates differ.
    pass.draw = [&](Gui& gui) { clicks += gui.button(guiRect(100, 72, 200, 60), "Go"); };
    const Vec2 inside{200, 720 - 100}, outside{200, 300};
    const std::vector<std::vector<Vec2>> ways = {
        {inside, inside, inside},    // held a while, then lifted
        {inside, outside, outside},  // dragged off before it was lifted
        {outside, inside, inside},   // came down elsewhere
        {inside, outside, inside},   // dragged off and back
    };
    const int expected[] = {1, 0, 0, 1};
    for (std::size_t way = 0; way < ways.size(); ++way) {
        press(ways[way][0]);
        move(ways[way][1]);
        frames(3);
        EXPECT_EQ(clicks, 0) << way;
        lift(ways[way][2]);
        frames(3);
        EXPECT_EQ(std::exchange(clicks, 0), expected[way]) << way;
    }

    press(inside);
    input.fingerCancel(0);
    frames(2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ImmediateTest, AFingerPressesOneControlAndAToggleFlipsOnItsClick) {
    bool on = false;
    int clicks = 0;
    pass.draw = [&](Gui& gui) {
        clicks += gui.button(guiRect(0, 0, 400, 400), "Under");
        on = gui.toggle(guiRect(100, 100, 100, 100), on, "Over");
    };
    press({150, 720 - 150});
    lift({150, 720 - 150});
    EXPECT_EQ(clicks, 1);  // the first asked takes the finger
    EXPECT_FALSE(on);
    press({350, 720 - 350});
    lift({350, 720 - 350});
    EXPECT_EQ(clicks, 2);

    pass.draw = [&](Gui& gui) { on = gui.toggle(guiRect(100, 100, 100, 100), on, "Alone"); };
    for (const bool expected : {true, false}) {
        press({150, 720 - 150});
        lift({150, 720 - 150});
        EXPECT_EQ(on, expected);
    }
}

TEST_F(ImmediateTest, TheMatrixTurnsAboutAPivotAndGroupsCountFromTheirCorner) {
    Vec2 turned{0, 0}, back{0, 0}, grouped{0, 0};
    int clicks = 0;
    pass.draw = [&](Gui& gui) {
        const glm::mat3 kept = gui.matrix();
        gui.rotateAroundPivot(90, {100, 100});
        turned = gui.toScreen({200, 100});  // a quarter turn clockwise takes it from the right of the pivot to below
        back = gui.fromScreen(turned);
        clicks += gui.button(guiRect(150, 90, 100, 20), "Turned");
        gui.setMatrix(kept);
        gui.beginGroup(guiRect(30, 20, 500, 500));
        grouped = gui.toScreen({10, 10});
        gui.endGroup();
    };
    frames();
    EXPECT_TRUE(near(Vec3(turned, 0), Vec3(100, 720 - 200, 0)));
    EXPECT_TRUE(near(Vec3(back, 0), Vec3(200, 100, 0)));
    EXPECT_EQ(grouped, Vec2(40, 720 - 30));

    // The button lies across the pivot's right; turned, it stands below it.
    press({100, 720 - 190});
    lift({100, 720 - 190});
    EXPECT_EQ(clicks, 1);
    press({190, 720 - 100});
    lift({190, 720 - 100});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace kb
