// The course's row of stages, dragged by a finger.

#include <gmock/gmock.h>

#include "common/play_mode.h"
#include "common/scene_names.h"
#include "common/settings.h"
#include "engine/input/input.h"
#include "harness/playtest.h"
#include "menu/stage_carousel.h"

namespace kb {
namespace {

TEST(StageCarousel, FollowsADraggingFingerAndSnapsTheNearestStageToTheMiddleOnRelease) {
    Playtest play;
    play.game.store().set(keys::kPlayMode, int{PlayMode::CourseTest});
    play.load(scenes::kCourse);
    play.wait(1);
    ScrollRectSnap_CS& row = *play.game.scene().find<ScrollRectSnap_CS>();
    ASSERT_EQ(row.centred(), 0);
    const float pitch = row.bttn[1]->anchoredPosition().x - row.bttn[0]->anchoredPosition().x;
    // The row's positions are in canvas units but fingers move in screen pixels; this converts one
    // to the other.
    const float pixelsPerUnit = row.center->screenRect().size().x / row.center->size().x;

    const Vec2 from = play.centreOf("CanvasStages/scrollp/Stages");
    Input& input = play.game.input();
    input.fingerDown(0, from);
    play.frame();
    // A drag of 2.2 stages to the left is nearer to stage 2 than to 3, so the release has to pull
    // the row back from -2.2 to -2 pitches.
    const Vec2 to = from - Vec2(2.2f * pitch * pixelsPerUnit, 0);
    for (int step = 1; step <= 20; ++step) {
        input.fingerMove(0, mix(from, to, static_cast<float>(step) / 20));
        play.frame();
    }
    // The finger is still down during this wait, which shows that snapping holds off until the
    // release.
    play.wait(0.5f);
    EXPECT_NEAR(row.panel->anchoredPosition().x, -2.2f * pitch, 0.1f * pitch) << "held where the finger is";
    input.fingerUp(0, to);
    play.wait(1);
    EXPECT_EQ(row.centred(), 2);
    EXPECT_NEAR(row.panel->anchoredPosition().x, -2 * pitch, 0.02f * pitch);
    EXPECT_THAT(play.game.misses().entries(), testing::IsEmpty());
}

}  // namespace
}  // namespace kb
