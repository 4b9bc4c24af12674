/*
 * Loads the cockpit at three screen widths and in two languages, and checks that texts fit and
 * that controls are large, apart and on the screen. The constructor stores width and language
 * before a test calls getIn, and both tests end in expectClean, which inspects the scene after one
 * more frame.
 */
#include "cockpit_test.h"
#include "engine/platform/locale.h"
#include "engine/ui/inspection.h"

namespace kb {
namespace {

class Layout : public CockpitTest, public testing::WithParamInterface<std::tuple<int, const char*>> {
protected:
    static constexpr float kThumb = 56;  // units
    static constexpr int kLastSlot = 124;

    Layout() {
        game.setScreenSize({std::get<0>(GetParam()), 720});
        game.store().set(keys::kLanguageName, std::string(std::get<1>(GetParam())));
    }

    void expectTextsFit() {
        for (const ShownText& text : shownTexts(game.scene())) EXPECT_FALSE(text.overflows) << text.text;
    }

    void expectClean() {
        play.frame();
        expectTextsFit();
        const std::vector<PressableControl> controls = pressableControls(game.scene());
        for (auto control = controls.begin(); control != controls.end(); ++control) {
            const Rect& rect = control->rect;
            EXPECT_TRUE(rect.min.x >= 0 && rect.min.y >= 0 && rect.max.x <= game.screenSize().x &&
                        rect.max.y <= game.screenSize().y)
                << control->path;
            // Rects are in pixels, and dividing by the canvas scale gives units: at scale 2, a
            // side of 112 pixels is 56 units and passes.
            EXPECT_GE(std::min(rect.size().x, rect.size().y) / hub->CanvasCar->scale(), kThumb - 0.1f) << control->path;
            // Stopping at control visits each pair once. Rects overlap only if the shared extent
            // is positive on both axes, so touching edges pass.
            for (auto other = controls.begin(); other != control; ++other) {
                const Vec2 shared = glm::min(rect.max, other->rect.max) - glm::max(rect.min, other->rect.min);
                EXPECT_FALSE(shared.x > 0.1f && shared.y > 0.1f) << control->path << " on " << other->path;
            }
        }
    }
};

TEST_P(Layout, ControlsAreLargeApartAndOnTheScreen) {
    for (const int vehicle : {Car::Sian, Car::Truck}) {
        for (const int pedals : {PedalStyle::Touch, PedalStyle::Slide}) {
            game.store().set(keys::kPlayMode, int{PlayMode::RoadTest});
            game.store().set(keys::kPedalStyle, pedals);
            getIn(vehicle);
            // Switched on by hand so that their places are checked too.
            hub->AudioSkip->setActive(true);
            hub->PersonBtn->setActive(true);
            expectClean();
            tap("PauseBTn");
            expectClean();
            tap("CONTINUEButton");
        }
    }
}

TEST_P(Layout, EveryMessageFitsWhereItIsShown) {
    getIn();
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        // The NoParkingBrake slot is passed as code 202, not as its own number.
        if (slot < Message::BrakeFirst || slot == 77) {
            hub->gamjumwin(slot == Message::NoParkingBrake ? 202 : slot);
        } else {
            hub->showHelp(slot);
        }
        expectClean();
    }
}

// Over the height of 720, 960 gives 4:3 and 1680 gives 21:9; with two languages each test runs six
// times.
INSTANTIATE_TEST_SUITE_P(From4By3To21By9, Layout,
                         testing::Combine(testing::Values(960, 1280, 1680), testing::Values("English", "Korean")));

}  // namespace
}  // namespace kb
