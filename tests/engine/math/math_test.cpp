/*
 * Pins down the signs, order and ranges of the engine's angle helpers on plain values, without a
 * fixture.
 */
#include "support/game_test.h"

namespace kb {
namespace {

TEST(Math, PositiveYawTurnsRightAndPositivePitchLooksDown) {
    EXPECT_TRUE(near(euler(0, 90, 0) * kForward, kRight));
    EXPECT_TRUE(near(euler(90, 0, 0) * kForward, -kUp));
    EXPECT_TRUE(near(euler(90, 90, 90) * kRight, kRight));  // roll takes it up, pitch forward, yaw right
}

TEST(Math, EulerAnglesGiveBackTheRotation) {
    // Rotations are compared and not angles, because at a pitch of 90 or -90 many yaw and roll
    // pairs give the same turn.
    for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(-80, -5, 170), Vec3(90, 40, 25), Vec3(-90, 300, 10)}) {
        EXPECT_LT(angleBetween(euler(eulerAngles(euler(angles))), euler(angles)), 0.05f);
    }
    // Angles come back between 0 and 360, so -10 returns as 350 and -90 as 270.
    EXPECT_TRUE(near(eulerAngles(euler(-10, -90, 5)), {350, 270, 5}, 0.01f));
}

TEST(Math, DegenerateDirectionsGiveNoNaN) {
    EXPECT_EQ(normalized(kZero), kZero);
    EXPECT_EQ(lookRotation(kZero), kNoRotation);
    EXPECT_TRUE(near(lookRotation(-kUp) * kForward, -kUp));
    EXPECT_TRUE(near(lookRotation({1, 0, 0}) * kUp, kUp));
}

TEST(Math, LerpClampsAndAnglesTakeTheShortWay) {
    EXPECT_EQ(lerp(2.0f, 4.0f, 7.0f), 4);
    // The short way from 350 to 10 is 20 forward, so halfway is 360, neither 180 nor wrapped to 0.
    EXPECT_FLOAT_EQ(lerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(deltaAngle(10, 350), -20);
}

}  // namespace
}  // namespace kb
