/*
 * Turns a finished test's score into a verdict, stores what a pass has earned, and hands the
 * result to gamjumwin, which shows it and halts the clock.
 */
#include "common/play_mode.h"
#include "common/settings.h"
#include "drivescene/course_faults.h"
#include "drivescene/gear_swich.h"
#include "engine/game.h"
#include "judging/road/scene_juhang.h"

namespace kb {
namespace {

constexpr int kRoadPassMark = 70;
constexpr int kCoursePassMark = 80;

}  // namespace

void GearSwich::EndInvoke() {
    Store& store = game().store();
    const bool onRoad = checkScene == TestKind::Road;
    const bool passed = onRoad ? imt4->score >= kRoadPassMark : score >= kCoursePassMark;
    if (passed && onRoad) {
        SceneChk = store.get(keys::kPlayMode);
        if (SceneChk == PlayMode::RoadTest) store.set(keys::kRoadLicence, 1);
    } else if (passed) {
        SaveData = store.get(keys::kCourseStage);
        // Passing section 3 with stage 3 open stores 4; passing section 1 after that leaves the 4
        // alone, so a replay never closes a stage.
        if (SaveData <= Buttoncheck) store.set(keys::kCourseStage, Buttoncheck + 1);
        if (endboxc == 1) store.set(keys::kCourseLicence, 1);
    }
    gamjumwin(passed ? CourseFault::Passed : CourseFault::Failed);
}

}  // namespace kb
