// A window that is resized, or put to full screen and back, lays every screen out as one opened at that size would.

#include <fmt/core.h>

#include "common/car_index.h"
#include "common/scene_names.h"
#include "engine/ui/inspection.h"
#include "support/drive_test.h"

namespace kb {
namespace {

// The test lays each of these screens out twice through layoutAfter, once opened at 1280 by 720
// and then resized, once at the final size from the start, and compares the two lists of
// rectangles. Mode and car go into the store before the scene is loaded.
struct Screen {
    std::string_view scene;
    int mode, car;
};

/// Each control shown, with its rectangle in whole pixels.
std::vector<std::string> layoutAfter(const Screen& screen, glm::ivec2 openedAt, glm::ivec2 size) {
    Playtest play({.screenSize = openedAt}, 30);
    Store& store = play.game.store();
    store.set(keys::kLanguageName, std::string("English"));
    store.set(keys::kCar, screen.car);
    store.set(keys::kPlayMode, screen.mode);
    play.load(screen.scene);
    play.wait(0.5f);
    // Called even when the window already has this size, so both runs take the same steps and read
    // the layout after the same second of play.
    play.game.setScreenSize(size);
    play.wait(0.5f);
    EXPECT_THAT(play.game.misses().entries(), testing::IsEmpty());
    std::vector<std::string> layout;
    for (const PressableControl& control : pressableControls(play.game.scene())) {
        const glm::ivec2 min = glm::round(control.rect.min), max = glm::round(control.rect.max);
        layout.push_back(fmt::format("{} {} {} {} {}", control.path, min.x, min.y, max.x, max.y));
    }
    return layout;
}

TEST(Resizing, LaysOutTheMenuTheDriveTheBikeAndTheDriverOnFootAsIfOpenedAtTheNewSize) {
    constexpr glm::ivec2 kWindow{1280, 720};
    for (const Screen& screen : {Screen{scenes::kShowroom, PlayMode::Menu, Car::Accent},
                                 {scenes::kParking, PlayMode::Parking, Car::Accent},
                                 {scenes::kParking, PlayMode::Parking, Car::Motorbike},
                                 {scenes::kParking, PlayMode::Parking, Car::Aven}}) {
        // One shape narrower and one wider than the window at its own height, then the same 16:9
        // shape at 1.5 times the size.
        for (const glm::ivec2 size : {glm::ivec2{960, 720}, {1680, 720}, {1920, 1080}}) {
            SCOPED_TRACE(fmt::format("{} car {} at {}x{}", screen.scene, screen.car, size.x, size.y));
            const std::vector<std::string> resized = layoutAfter(screen, kWindow, size);
            // Two empty lists are equal, so the comparison alone would pass on a screen with no
            // controls.
            EXPECT_FALSE(resized.empty());
            EXPECT_EQ(resized, layoutAfter(screen, size, size));
        }
    }
}

}  // namespace
}  // namespace kb
