/*
 * Works the showroom camera with simulated fingers and checks what turns, grows or zooms as a
 * result. One test drags a single finger and reads the camera's yaw together with the size of the
 * overlay on each side; the other spreads and pinches two fingers and reads the camera's distance.
 * Both enter the showroom first and send the finger's path in small steps with a frame after each.
 * Every gesture is followed by a wait, so the values are read once the motion has had time to
 * settle.
 */
#include <fmt/core.h>

#include "common/event_center.h"
#include "engine/input/input.h"
#include "engine/ui/text_mesh.h"
#include "menu/menu_test.h"
#include "menu/mesh_anims.h"

namespace kb {
namespace {

class ShowroomOrbit : public MenuTest {
protected:
    static constexpr int kFinger = 3;

    /// A finger across the view, at a steady pace, and off.
    void drag(float pixels) {
        // The start lies on the side away from the travel, which leaves room for a long drag:
        // drag(-360) runs from x 1000 to 640, drag(720) from 280 to 1000.
        const Vec2 from{pixels < 0 ? 1000 : 280, 420};
        game.input().fingerDown(kFinger, from);
        play.frame();
        constexpr int kSteps = 30;
        for (int step = 1; step <= kSteps; ++step) {
            game.input().fingerMove(kFinger, from + Vec2(pixels * step / kSteps, 0));
            play.frame();
        }
        game.input().fingerUp(kFinger, from + Vec2(pixels, 0));
        play.wait(1.5f);
    }
    // A view turned to the other side has to read as 190 to 250 here, not as a negative angle, for
    // the bounds in the test below to hold.
    float yaw() { return eulerAngles(manager().Camera2->localRotation()).y; }

    /// How far each side's overlay has grown: its first arc's sweep and its title's size.
    std::pair<float, float> grown(std::string_view side) {
        const Ref<Object> window = game.scene().find(fmt::format("OrbitOverlay/{}", side));
        // Arcs may sweep either way, so the sign is dropped: an end angle of -180 counts as 180,
        // the full half circle.
        return {std::abs(window->find("Arcs/Rim")->get<RingMesh>()->AngleEnd()),
                window->find("Card/Words/Title")->localScale().x};
    }
};

TEST_F(ShowroomOrbit, DraggingTheViewRoundGrowsEachSidesOverlayInAndAway) {
    // Ten visits show up a listener that outlives its scene: one left behind by each would make
    // the count 10.
    for (int visit = 0; visit < 10; ++visit) openShowroom(Car::Accent);
    EXPECT_EQ(CameraEvent::CameraReachAngleEvent.size(), 1) << "one listener, however often the scene was entered";
    EXPECT_EQ(grown("Left"), std::pair(0.0f, 0.0f));

    drag(-360);  // leftwards, round to the first window
    EXPECT_GT(yaw(), 30);
    EXPECT_LT(yaw(), 90);
    EXPECT_EQ(grown("Left").first, 180);
    EXPECT_GT(grown("Left").second, 0.5f);
    EXPECT_TRUE(game.scene().find("OrbitOverlay/Left/Card/Words/Value")->get<TextMesh>()->text().ends_with(" m"));
    EXPECT_EQ(grown("Right"), std::pair(0.0f, 0.0f));

    // Twice the first distance the other way: 360 pixels undo the first drag and 360 more carry
    // the view as far past the start.
    drag(720);  // back past the start and on to the other side
    EXPECT_GT(yaw(), 190);
    EXPECT_LT(yaw(), 250);
    EXPECT_EQ(grown("Left"), std::pair(0.0f, 0.0f));
    EXPECT_EQ(grown("Right").first, 180);

    const float before = yaw();
    // The finger goes down on a swatch and then travels 400 pixels, more than the 360 that turned
    // the view by over 30 degrees above.
    const Vec2 palette = play.centreOf("Palette/Swatch3");
    game.input().fingerDown(kFinger, palette);
    play.frame();
    game.input().fingerMove(kFinger, palette + Vec2(400, 0));
    play.wait(0.5f);
    game.input().fingerUp(kFinger, palette + Vec2(400, 0));
    play.wait(0.5f);
    EXPECT_NEAR(yaw(), before, 0.5f) << "a drag from a control does not turn the camera";

    play.tap("Confirm");
    play.wait(kChangeOfView);
    EXPECT_FALSE(isShown("OrbitOverlay")) << "nor is the overlay seen from the title's camera";
}

TEST_F(ShowroomOrbit, TwoFingersSpreadBringTheCameraNearerAndPinchedTakeItBackNoFurtherThanItsLimits) {
    openShowroom(Car::Accent);
    const Object& camera = *manager().Camera2->find("Main Camera");
    // The camera sits at a negative local z, so the sign is turned to give a distance that grows
    // as it backs away.
    const auto away = [&] { return -camera.localPosition().z; };
    // The arguments are half the gap: from 50 to 400 takes the fingers from 100 to 800 pixels
    // apart. Both move equally about the middle, so no net drag is left to turn the view.
    const auto fingers = [&](float from, float to) {
        const Vec2 middle{640, 420};
        game.input().fingerDown(1, middle - Vec2(from, 0));
        game.input().fingerDown(2, middle + Vec2(from, 0));
        play.frame();
        for (int step = 1; step <= 20; ++step) {
            const float half = from + (to - from) * static_cast<float>(step) / 20;
            game.input().fingerMove(1, middle - Vec2(half, 0));
            game.input().fingerMove(2, middle + Vec2(half, 0));
            play.frame();
        }
        game.input().fingerUp(1, middle - Vec2(to, 0));
        game.input().fingerUp(2, middle + Vec2(to, 0));
        play.wait(2);
    };
    const float start = away(), facing = yaw();
    fingers(50, 400);
    EXPECT_NEAR(yaw(), facing, 0.5f) << "a pinch does not turn the view";
    EXPECT_LT(away(), start - 1);
    EXPECT_GE(away(), 6 - 0.1f);
    // Pinched twice, so that the second pinch pushes on towards the far limit of 14; the 0.1 is
    // slack.
    fingers(400, 20);
    fingers(400, 20);
    EXPECT_GT(away(), start);
    EXPECT_LE(away(), 14 + 0.1f);
}

}  // namespace
}  // namespace kb
