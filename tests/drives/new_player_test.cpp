/*
 * Plays through the menus as a first-time player does, from the choice of language to quitting,
 * and then starts the game again to see what was kept. The two games share nothing but the
 * settings file in the scratch folder. The first one ends with its block, so it is gone before the
 * second opens that file.
 */
#include <gmock/gmock.h>

#include "common/car_index.h"
#include "common/paint.h"
#include "common/settings.h"
#include "engine/audio/audio.h"
#include "engine/render/mesh_renderer.h"
#include "harness/playtest.h"
#include "support/scratch_folder.h"

namespace kb {
namespace {

constexpr float kChangeOfView = 2.1f;  // seconds
constexpr int kPink = 14;

void start(Playtest& play) {
    play.game.scenes().load(0);
    play.wait(0.6f);
}

bool arrivesIn(Playtest& play, std::string_view scene) {
    return play.waitUntil([&] { return play.game.scene().name() == scene; }, 2);
}

/// Of the one vehicle that is shown under the object.
Color paintUnder(Object& object) {
    // Several vehicles may have a part of this name, so running() picks the one on show. Without
    // any, the result is kClear, which matches no paint asked for here.
    for (const MeshRenderer* part : object.getAllBelow<MeshRenderer>()) {
        if (part->object().name == "Body00" && part->running()) return part->materials[0]->mainColor;
    }
    return kClear;
}

TEST(NewPlayer, ChoosesAndPaintsACarParksGoesHomeAndFindsEverythingAsLeftAfterARestart) {
    const ScratchFolder folder;
    const GameOptions options{.storeFile = folder / "settings.db"};
    {
        Playtest play(options);
        start(play);
        play.tap("LanguageMenu/Panel/Korean");
        for (const char* control : {"MainMenu/Settings", "Sound/Switch", "FrameRate/Switch", "Driver/Switch",
                                    "Nitro/Switch", "Navigation/Switch", "SettingsMenu/Panel/Close"}) {
            play.tap(control);
        }

        play.tap("MainMenu/Showroom");
        play.wait(kChangeOfView);
        // Goes once round all the cars and five further, so the step from the last car back to the
        // first is covered too.
        for (int step = 0; step < kCarCount + 5; ++step) play.tap("Next");
        EXPECT_TRUE(play.shows("경형 해치백"));
        play.tap("Palette/Swatch14");
        play.tap("Confirm");
        play.wait(kChangeOfView);

        play.tap("Modes/Parking");
        ASSERT_TRUE(arrivesIn(play, "Parking"));
        play.wait(1);
        EXPECT_EQ(paintUnder(*play.game.scene().find("Car")), kPalette[kPink]);

        play.tap("PauseBTn");
        play.tap("HOMEButton");
        ASSERT_TRUE(arrivesIn(play, "New_first_Scene"));
        // Leaving from the pause menu must release both the clock and the sound, or the main menu
        // would stand still.
        EXPECT_FALSE(play.game.clock().paused() || play.game.audio().paused());
        play.tap("MainMenu/Quit");
        play.tap("QuitMenu/Panel/Quit");
        EXPECT_TRUE(play.game.quitting());
        EXPECT_THAT(play.game.misses().entries(), testing::IsEmpty());
    }

    Playtest play(options);
    start(play);
    EXPECT_TRUE(play.shows("경형 해치백"));
    EXPECT_EQ(paintUnder(*play.game.scene().find("AllThings")), kPalette[kPink]);
    EXPECT_EQ(play.game.audio().volume(), 0);
    EXPECT_EQ(play.game.frameRateCap(), 30);
    play.tap("MainMenu/Settings");
    // Each switch tapped above must show its other state. Damage was not touched, so it must still
    // show its default.
    for (const char* shown : {"Sound/Switch/Off", "FrameRate/Switch/Off", "Driver/Switch/Woman", "Nitro/Switch/On",
                              "Damage/Switch/On", "Navigation/Switch/Off"}) {
        EXPECT_TRUE(play.game.scene().find(shown)) << shown;
    }
}

}  // namespace
}  // namespace kb
