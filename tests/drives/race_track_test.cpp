// Laps of the race track, timed against the best.

#include <fmt/core.h>

#include "common/scene_names.h"
#include "content/race_track/track_layout.h"
#include "content/scenery/paths.h"
#include "engine/scene/scene.h"
#include "support/drive_test.h"
#include "world/race/lap_timer.h"

namespace kb {
namespace {

using namespace race_track;

class RaceTrack : public testing::Test {
protected:
    Drive drive{
        {.scene = scenes::kRaceTrack, .mode = PlayMode::RaceTrack, .framesPerSecond = 30, .prepare = [](Store& store) {
             store.set(keys::kTimeAttack, 1);
         }}};
    LapTimeJs& timer = *drive.play.game.scene().find<LapTimeJs>();

    /// Hundredths of a second.
    int best() {
        const Store& store = drive.play.game.store();
        return store.get(keys::kBestLapHundredths) + 100 * store.get(keys::kBestLapSeconds) +
               6000 * store.get(keys::kBestLapMinutes);
    }

    /// Round the loop from where the car is, past the start line, and on a little.
    void lap(float speed) {
        const Path path = race_track::drive(drive.position(), layout().length + 20);
        ASSERT_TRUE(drive.driver.drive({.path = path, .speed = speed, .stopAtEnd = false, .timeLimit = 400}));
    }
};

TEST_F(RaceTrack, AFasterLapIsTheNewBestASlowerOneOrAShortCutIsNot) {
    EXPECT_EQ(timer.Besttimertext->text(), "0:00:00");
    drive.driver.getReady();
    lap(70);  // from the grid, through the start line and round to it again
    lap(70);
    const int first = best();
    ASSERT_GT(first, 0);
    lap(120);
    const int faster = best();
    EXPECT_LT(faster, first);
    EXPECT_EQ(timer.Besttimertext->text(),
              fmt::format("{}:{:02}:{:02}", faster / 6000, faster / 100 % 60, faster % 100));
    lap(45);
    EXPECT_EQ(best(), faster);

    // Across the grass inside the hairpin, which misses its checkpoint, and on round to the line.
    const Layout& track = layout();
    const Corner& hairpin = track.corners[4];
    Path cut = race_track::drive(drive.position(), hairpin.from - 5 - alongOf(drive.position()));
    const Path rest = race_track::drive(paths::poseAt(track.middle, hairpin.to + 45).position,
                                        track.length + kStartLine + 30 - hairpin.to - 45);
    cut.insert(cut.end(), rest.begin(), rest.end());
    ASSERT_TRUE(drive.driver.drive({.path = cut, .speed = 60, .stopAtEnd = false, .timeLimit = 400}));
    EXPECT_EQ(best(), faster);
    EXPECT_EQ(timer.TrackChk, 2);  // the start line and the first corners
    EXPECT_NE(timer.Ptimertext->text(), "");

    drive.play.load(scenes::kRaceTrack);
    drive.play.frame();
    EXPECT_EQ(drive.play.game.scene().find<LapTimeJs>()->Besttimertext->text(),
              fmt::format("{}:{:02}:{:02}", faster / 6000, faster / 100 % 60, faster % 100));
}

}  // namespace
}  // namespace kb
