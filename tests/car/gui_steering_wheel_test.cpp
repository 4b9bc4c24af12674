// The touch wheel of the immediate-mode interface, turned by a finger in its test scene.

#include "car/gui_steering_wheel.h"
#include "engine/input/input.h"
#include "harness/playtest.h"
#include "harness/test_scenes.h"
#include "support/game_test.h"

namespace kb {
namespace {

class GuiSteeringWheelTest : public testing::Test {
protected:
    // At 1280 by 720 the wheel spans 124..380 across and 10..266 up.
    static constexpr Vec2 kMiddle{252, 138};

    void SetUp() override {
        play.load(kGuiYard);
        play.frame();
    }
    void TearDown() override { EXPECT_TRUE(play.game.misses().entries().empty()); }

    float angle() { return play.game.scene().find<DireksiyonAndroid>()->EgimiAl(); }
    /// A point `reach` pixels from the middle, `clockwise` degrees round from straight up.
    static Vec2 onDial(float clockwise, float reach = 80) {
        return kMiddle + reach * Vec2(std::sin(radians(clockwise)), std::cos(radians(clockwise)));
    }
    /// Puts a finger down at the first point and draws it through the rest, a frame each; it stays down.
    void drag(const std::vector<Vec2>& points) {
        input.fingerDown(1, points.front());
        play.frame();
        for (const Vec2 point : points) {
            input.fingerMove(1, point);
            play.frame();
        }
    }
    void roundTheRim(float clockwise, float from = 0) {
        std::vector<Vec2> points;
        const int steps = static_cast<int>(std::ceil(std::abs(clockwise) / 10));
        for (int step = 0; step <= steps; ++step) points.push_back(onDial(from + clockwise * step / steps));
        drag(points);
    }
    void lift() {
        input.fingerUp(1, input.touch(1)->position);
        play.frame();
    }

    Playtest play;
    Input& input = play.game.input();
};

TEST_F(GuiSteeringWheelTest, AFingerRoundTheRimTurnsItTheOtherWayInSignUpToItsLock) {
    // Some start off the vertical, so that the finger crosses straight up and straight down between frames.
    const std::tuple<float, float, float> cases[] = {{90, 0, -90},   {-200, 0, 200}, {450, 0, -450}, {360, 5, -360},
                                                     {-300, 3, 300}, {720, 0, -500}, {-800, 7, 500}};
    for (const auto& [clockwise, from, expected] : cases) {
        SetUp();
        roundTheRim(clockwise, from);
        EXPECT_NEAR(angle(), expected, 0.5f) << clockwise;
        lift();
    }
}

TEST_F(GuiSteeringWheelTest, AFingerThatComesDownOutsideItNeverTakesIt) {
    drag({kMiddle + Vec2(140, 0), onDial(0), onDial(45), onDial(90), onDial(135)});
    EXPECT_EQ(angle(), 0);
}

TEST_F(GuiSteeringWheelTest, CloseToTheMiddleAFingerTurnsNothingButIsFollowed) {
    // Straight up, then a little left of the middle, then far out to the left: all that way the direction is 90°
    // from where it was close in, so the wheel turns by none of it.
    drag({onDial(0), kMiddle + Vec2(-12, 0)});
    EXPECT_EQ(angle(), 0);
    input.fingerMove(1, onDial(-90));
    play.frame();
    EXPECT_NEAR(angle(), 0, 0.01f);
}

TEST_F(GuiSteeringWheelTest, LetGoItSpringsBackAtTwoHundredDegreesASecond) {
    roundTheRim(100);
    ASSERT_NEAR(angle(), -100, 0.5f);
    lift();
    play.wait(0.25f);
    EXPECT_NEAR(angle(), -50, 200 * play.frameTime());
    play.wait(0.25f);
    EXPECT_EQ(angle(), 0);
}

}  // namespace
}  // namespace kb
