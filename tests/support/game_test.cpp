#include "support/game_test.h"

#include <fmt/core.h>

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded to the end, or whatever its globals hold would be reported as leaked.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace kb {

void GameTest::TearDown() {
    EXPECT_EQ(game.misses().entries(), std::vector<std::string>{});
}

void GameTest::frames(int count) {
    while (count-- > 0) game.frame(kFrameTime);
}

void GameTest::run(float seconds) {
    frames(static_cast<int>(std::lround(seconds / kFrameTime)));
}

testing::AssertionResult near(Vec3 actual, Vec3 expected, float tolerance) {
    if (distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x,
                                                      actual.y, actual.z, tolerance, expected.x, expected.y,
                                                      expected.z);
}

}  // namespace kb
