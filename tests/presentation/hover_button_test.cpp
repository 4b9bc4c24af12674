/*
 * Holds a finger on a hovercraft button and follows its input up to 1 and back to 0.
 */
#include "engine/ui/ui_test.h"
#include "presentation/hovercraft_kit.h"

namespace kb {
namespace {

class HoverKitButton : public UiTest {};

TEST_F(HoverKitButton, ItsInputRisesWhileItsControlIsHeldAndFallsBackWhenLetGo) {
    game.clock().timeScale = 1;  // it counts in game time
    Button& gas = button(canvas, "Gas", at(kBottomLeft, {0, 0}, {100, 100}));
    auto& held = gas.object().add<Ovra_HovercraftUIButton>();
    frames();

    input.fingerDown(0, gas.rect().screenPoint());
    run(0.2f);
    EXPECT_NEAR(held.input, 0.6f, 0.06f);  // 3 a second
    // By now 0.7 s at 3 a second would make 2.1, so this checks the cap at 1.
    run(0.5f);
    EXPECT_EQ(held.input, 1);
    input.fingerUp(0, gas.rect().screenPoint());
    run(0.5f);
    EXPECT_EQ(held.input, 0);
}

}  // namespace
}  // namespace kb
