/*
 * Feeds raw events to Input and checks what the game sees of them frame by frame. Events are
 * queued and take effect with the next frame, so each test sends some, calls frames() and then
 * reads touches, keys and axes. Fingers also act as the mouse and the mouse as a finger, which is
 * why tests read both sides.
 */
#include "engine/input/input.h"

#include "support/game_test.h"

namespace kb {
namespace {

class InputTest : public GameTest {
protected:
    /// The phases that a finger goes through in the next frames.
    std::vector<TouchPhase> phasesOf(int id, int frameCount) {
        // Frames in which the finger does not exist add nothing, so the list can be shorter than
        // frameCount.
        std::vector<TouchPhase> phases;
        while (frameCount-- > 0) {
            frames();
            if (const Touch* touch = input.touch(id)) phases.push_back(touch->phase);
        }
        return phases;
    }

    Input& input = game.input();
};

using enum TouchPhase;

TEST_F(InputTest, FingersReportTheirOwnPhaseAndMovement) {
    input.fingerDown(0, {10, 10});
    input.fingerDown(1, {50, 50});
    // The fingers are down already, but no frame has taken up the events yet.
    EXPECT_TRUE(input.touches().empty());
    frames();
    input.fingerMove(1, {55, 50});
    input.fingerMove(1, {70, 40});
    frames();
    EXPECT_EQ(input.touches()[0].phase, Stationary);
    EXPECT_EQ(input.touches()[1].phase, Moved);
    // Two moves within a frame are added up, from (50, 50) to (70, 40).
    EXPECT_EQ(input.touches()[1].delta, Vec2(20, -10));
    // The mouse goes with the middle of the fingers. One moves 20 pixels and the other rests, so
    // the middle moves 10, which at 0.1 a pixel gives 1.
    EXPECT_FLOAT_EQ(input.axis(Axis::MouseX), 1);
    EXPECT_TRUE(input.held(Key::MouseLeft));
}

TEST_F(InputTest, TapsWithinOneFrameAreAllSeen) {
    for (int i = 0; i < 2; ++i) {
        input.fingerDown(0, {10, 10});
        input.fingerUp(0, {10, 10});
    }
    // Four events sent in one frame are spread over four, one phase each, so no tap is lost; the
    // last two frames see no finger.
    EXPECT_EQ(phasesOf(0, 6), (std::vector{Began, Ended, Began, Ended}));

    input.keyDown(Key::B);
    input.keyUp(Key::B);
    frames();
    // The release waits for the next frame, so code that looks once a frame still finds the key
    // held.
    EXPECT_TRUE(input.pressed(Key::B) && input.held(Key::B));
    frames();
    EXPECT_TRUE(input.released(Key::B) && !input.held(Key::B));
    frames();
    EXPECT_FALSE(input.released(Key::B));
}

TEST_F(InputTest, TheMouseIsAFingerOnlyWhileItsButtonIsDown) {
    input.mouseMove({100, 100});
    input.mouseMove({120, 100});
    frames();
    EXPECT_TRUE(input.touches().empty());
    // The first position is just where the mouse appears. Only the 20 pixels after it count.
    EXPECT_FLOAT_EQ(input.axis(Axis::MouseX), 2);

    input.keyDown(Key::MouseLeft);
    frames();
    EXPECT_TRUE(input.pressed(Key::MouseLeft));
    input.mouseMove({120, 130});
    input.keyUp(Key::MouseLeft);
    frames();
    // The press was seen a frame earlier, so the release need not wait. The move sent just before
    // it is still included in the touch.
    EXPECT_EQ(input.touches()[0].phase, Ended);
    EXPECT_EQ(input.touches()[0].position - input.touches()[0].start, Vec2(0, 30));
    EXPECT_FLOAT_EQ(input.axis(Axis::MouseY), 3);
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    input.fingerDown(3, {10, 10});
    input.keyDown(Key::Up);
    run(1);
    EXPECT_EQ(input.axis(Axis::Vertical), 1);

    input.keyDown(Key::T);
    // T went down in this same frame and must not show up as held afterwards.
    input.releaseAll();
    // The finger is cancelled, not ended, so the game does not take it for a tap. It is seen
    // exactly once in 30 frames.
    EXPECT_EQ(phasesOf(3, 30), std::vector{Cancelled});
    EXPECT_FALSE(input.held(Key::Up) || input.held(Key::T) || input.held(Key::MouseLeft));
    EXPECT_EQ(input.axis(Axis::Vertical), 0);
}

TEST(KeyTest, NamesAndLabels) {
    const std::pair<std::string_view, std::optional<Key>> cases[] = {
        {"z", Key::Z},         {"6", digitKey(6)},           {"F12", Key::F12},  {",", Key::Comma},
        {"Comma", Key::Comma}, {"Right Alt", Key::RightAlt}, {"", std::nullopt}, {"Nonsense", std::nullopt},
    };
    // A key can be found by its sign or its name, as with the comma; an empty or unknown name
    // gives no key.
    for (const auto& [name, key] : cases) EXPECT_EQ(keyNamed(name), key) << name;
    EXPECT_EQ(keyLabel(Key::Escape), "Esc");
    EXPECT_EQ(keyLabel(Key::Semicolon), ";");
}

}  // namespace
}  // namespace kb
