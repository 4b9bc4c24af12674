/*
 * Opens a windowed game in a child process where no display can be reached, and checks its exit
 * code and error text. The child exits with 1 only through a caught DisplayError; if the window
 * opened, the function would return and the death test would fail.
 */
#include "engine/platform/window.h"

#include <cstdio>
#include <cstdlib>

#include "support/game_test.h"

namespace kb {
namespace {

void openWithoutDisplay(const char* runtimeFolder) {
    for (const char* name : {"DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"}) unsetenv(name);
    setenv("WAYLAND_DISPLAY", "none", true);
    if (runtimeFolder) setenv("XDG_RUNTIME_DIR", runtimeFolder, true);
    try {
        Game game({.display = Display::Window});
    } catch (const DisplayError& error) {
        std::fputs(error.what(), stderr);
        std::_Exit(1);
    }
}

TEST(WindowTest, WithoutADisplayItFailsWithOneLineInsteadOfDrawingUnseen) {
    // This style runs the test binary afresh for the child instead of only forking.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(openWithoutDisplay(nullptr), testing::ExitedWithCode(1), "^No display was found[^\n]*$");
    EXPECT_EXIT(openWithoutDisplay("/tmp"), testing::ExitedWithCode(1), "^No display was found[^\n]*$");
}

}  // namespace
}  // namespace kb
