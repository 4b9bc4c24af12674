/*
 * Sends key events and checks the touches that controls with key components make of them. A pad in
 * the middle of the screen writes its presses to the inherited log and its drags to a trail, so
 * the tests compare order in one and places in the other.
 */
#include "ui_test.h"

namespace kb {
namespace {

class KeyFingerTest : public UiTest {
protected:
    KeyFingerTest() {
        pad.onDrag.add(pad, [this](const Touch& touch) { trail.push_back(touch.position - Vec2(640, 360)); });
    }
    // No frame runs between the two events, so a key let go within one frame must still give a
    // whole press.
    void type(Key key) {
        input.keyDown(key);
        input.keyUp(key);
        run(0.5f);
    }

    Control& pad = watch(addTouchArea(canvas, "Pad", centred({200, 200})));
    std::vector<Vec2> trail;  ///< From the pad's middle.
};

TEST_F(KeyFingerTest, AKeyGoesToTheTopmostControlThatAFingerCouldReach) {
    pad.object().add<KeyPress>(Key::Escape);
    Button& resume = button(addCanvas(scene(), "Menu", 1), "Resume", at(kTopLeft, {0, 0}, {100, 100}));
    resume.object().add<KeyPress>(Key::Escape);
    resume.onClick.add(resume, [&] { resume.object().setActive(false); });
    type(Key::Escape);
    EXPECT_EQ(takeLog(), (Log{"Resume down", "Resume up", "Resume click"}));
    type(Key::Escape);
    EXPECT_EQ(takeLog(), (Log{"Pad down", "Pad up", "Pad click"}));
    // Added after the pad, the backdrop lies over it, and the key finds nothing that a finger
    // could reach.
    addBackdrop(canvas, "Backdrop");
    type(Key::Escape);
    EXPECT_EQ(takeLog(), Log{});
}

TEST_F(KeyFingerTest, AHeldPedalIsOnlyATouchAndResumesWhenShownAgain) {
    pad.object().add<KeyHold>(Key::Up);
    input.keyDown(Key::Up);
    run(0.5f);
    // The control takes the key for itself, so neither the key state nor the axis reports it as
    // well.
    EXPECT_FALSE(input.held(Key::Up));
    EXPECT_EQ(input.axis(Axis::Vertical), 0);

    pad.object().setActive(false);
    frames(2);
    EXPECT_TRUE(input.touches().empty());
    // The key is still down, so showing the pad must bring a second press without a new key event.
    pad.object().setActive(true);
    frames(2);
    input.releaseAll();
    frames(3);
    EXPECT_EQ(log, (Log{"Pad down", "Pad up", "Pad down", "Pad up"}));
}

TEST_F(KeyFingerTest, AStrokeVisitsEveryPointOfItsPath) {
    // Points are fractions of the pad from its bottom left: 0.125 of 200 is 25, which lies 75 left
    // of the middle.
    pad.object().add<KeyStroke>(Key::Digit1, std::vector<Vec2>{kMiddle, {0.125f, 0.5f}, {0.125f, 0.875f}});
    type(Key::Digit1);
    EXPECT_THAT(trail, testing::Contains(Vec2(-75, 0)));
    EXPECT_EQ(trail.back(), Vec2(-75, 75));
    EXPECT_EQ(log, (Log{"Pad down", "Pad up"}));
}

TEST_F(KeyFingerTest, ACircleTurnsSteadilyWhateverTheControlDoes) {
    pad.object().add<KeyCircle>(Key::Left, Key::Right, 180);
    input.keyDown(Key::Right);
    frames();
    // The finger must not turn with the pad. At 180 degrees a second, half a second is a quarter
    // turn and ends at (80, 0); a second the other way ends opposite.
    pad.object().setLocalRotation(euler(0, 0, -50));
    run(0.5f);
    EXPECT_TRUE(near({trail.back(), 0}, {80, 0, 0}, 0.1f));
    input.keyUp(Key::Right);
    input.keyDown(Key::Left);
    run(1);
    EXPECT_TRUE(near({trail.back(), 0}, {-80, 0, 0}, 0.1f));
    EXPECT_EQ(keysOf(pad.object()), "← →");
}

TEST_F(KeyFingerTest, PushesAddUp) {
    pad.object().add<KeyPush>(kMiddle, std::vector<KeyPush::Push>{{Key::Up, {0, 0.5f}}, {Key::Left, {-0.5f, 0}}}, 0.2f);
    input.keyDown(Key::Up);
    input.keyDown(Key::Left);
    run(0.5f);
    // Half the pad's 200 up and half to the left combine on one finger, hence the single press in
    // the log.
    EXPECT_EQ(trail.back(), Vec2(-100, 100));
    EXPECT_EQ(log, Log{"Pad down"});
}

}  // namespace
}  // namespace kb
