/*
 * Walks through the menus in two languages and three screen shapes and checks each stop for
 * overflowing text and for controls that are cut off or overlap. One helper judges whatever is on
 * screen, another makes the tour, and the test repeats it for six combinations.
 */
#include <fmt/core.h>

#include "engine/ui/inspection.h"
#include "engine/ui/screen_map.h"
#include "menu/menu_test.h"

namespace kb {
namespace {

class MenuLayout : public MenuTest {
protected:
    void expectTidy() {
        for (const ShownText& text : shownTexts(game.scene())) EXPECT_FALSE(text.overflows) << text.path;
        const std::vector<PressableControl> controls = pressableControls(game.scene());
        const Rect screen{{0, 0}, Vec2(game.screenSize())};
        for (auto one = controls.begin(); one != controls.end(); ++one) {
            EXPECT_TRUE(screen.contains(one->rect.min) && screen.contains(one->rect.max)) << one->path;
            // Stopping at the outer control compares each pair once and none with itself.
            for (auto other = controls.begin(); other != one; ++other) {
                EXPECT_FALSE(overlap(one->rect, other->rect)) << one->path << " and " << other->path;
            }
        }
    }

    void visitEveryMenu() {
        for (const char* button : {"MainMenu/Settings", "MainMenu/Language", "MainMenu/Quit", "Modes/FreeDrive"}) {
            play.tap(button);
            expectTidy();
            // Closes what the button opened, so that the next one can be reached.
            play.press(Key::Escape);
        }
        play.tap("MainMenu/Showroom");
        play.wait(kChangeOfView);
        // As many steps as there are cars, so the showroom's whole round is seen.
        for (int car = 0; car < kCarCount; ++car) {
            play.tap("Next");
            expectTidy();
        }
        for (const std::string& name : game.scenes().names()) {
            // Leaves out the driving scenes, among them the empty ones that the base class may
            // have added.
            if (!name.starts_with("MiddleScene") && name != scenes::kPromo && name != scenes::kShowroom) continue;
            play.load(name);
            expectTidy();
        }
    }
};

TEST_F(MenuLayout, NoTextOverflowsAndNoControlIsCutOffOrOverlapsInAnyLanguageOrShape) {
    for (const Language& language : {kEnglish, kKorean}) {
        for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
            SCOPED_TRACE(fmt::format("{} at {} x {}", language.name, size.x, size.y));
            // Stored before the title loads, so that the menu comes up in this language.
            speak(language);
            store.set(keys::kCar, Car::Bus);  // for the lines that replace the test buttons
            openTitle();
            game.setScreenSize(size);  // under the running scene, as when a window is resized
            // Lets the layout follow the new size before anything is tapped.
            play.frame();
            visitEveryMenu();
        }
    }
}

}  // namespace
}  // namespace kb
