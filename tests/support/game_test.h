#pragma once

#include <gtest/gtest.h>

#include "engine/game.h"

namespace kb {

/// A game with an empty scene to put things in. The test fails if it leaves a miss on record.
class GameTest : public testing::Test {
protected:
    static constexpr float kFrameTime = 1.0f / 60;

    explicit GameTest(const GameOptions& options = {}) : game(options) {}
    void TearDown() override;

    Scene& scene() { return game.scene(); }
    void frames(int count = 1);
    /// Runs frames for that much unscaled time.
    void run(float seconds);

    Game game;
};

/// For EXPECT_TRUE(near(a, b)).
testing::AssertionResult near(Vec3 actual, Vec3 expected, float tolerance = 1e-4f);

}  // namespace kb
