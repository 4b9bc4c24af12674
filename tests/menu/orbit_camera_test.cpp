/*
 * Drives a camera rig with simulated fingers and checks the angles it reaches. A drag moves
 * targetEulerAngle, and the rig's rotation catches up over later frames, so the target is read
 * right after a drag and the rotation after a wait. Crossings of the angle windows go out through
 * a static hub, which a listener in the scene records. The last test covers a timed lock that
 * takes a canvas's touches away and gives them back.
 */
#include "menu/orbit_camera.h"

#include <gmock/gmock.h>

#include "common/event_center.h"
#include "engine/input/input.h"
#include "engine/ui/widgets.h"
#include "menu/showroom_services.h"
#include "support/game_test.h"

namespace kb {
namespace {

/// Hears the camera hub.
class WindowLog : public Component {
public:
    // Window index with true for an entry and false for an exit, in the order announced.
    std::vector<std::pair<int, bool>> heard;

    // The hub is static and outlives the scene, so the listener added here is taken off in
    // onDestroy to keep it out of the next test.
    void onCreate() override { CameraEvent::CameraReachAngleEvent.add(*this, &WindowLog::hear); }
    void onDestroy() override { CameraEvent::CameraReachAngleEvent.remove(*this); }
    void hear(int window, bool reach) { heard.emplace_back(window, reach); }
};

class Orbit : public GameTest {
protected:
    Orbit() {
        pivot.addChild("Camera", {0, 0, -8});
        orbit.cameraRootTf = pivot;
        orbit.cameraTf = *pivot.find("Camera");
        orbit.freeOrbitParameter = {true, 0, 20, false, 0, 0, 5, 0.25f};
        orbit.eulerAngle = orbit.targetEulerAngle = {10, 0, 0};
        // Minimum and maximum pair up by index: window 0 runs from 30 to 90 degrees, window 1 from
        // 190 to 250.
        orbit.yMinAngles = {30, 190};
        orbit.yMaxAngles = {90, 250};
        Canvas& canvas = addCanvas(scene(), "Canvas");
        addButton(canvas, "Button", centred({200, 100}), "Go");
        frames();
    }

    /// A finger from `from`, moved by `by` pixels over as many frames as `steps`, then held there.
    void drag(int finger, Vec2 from, Vec2 by, int steps = 10) {
        game.input().fingerDown(finger, from);
        frames();
        for (int step = 1; step <= steps; ++step) {
            // Measured from the start and not from the last position, so rounding does not add up
            // and the final step lands on `from + by`. The finger stays down until lift is called.
            game.input().fingerMove(finger, from + by * (static_cast<float>(step) / steps));
            frames();
        }
    }
    void lift(int finger) {
        // Raised where it already is, so that lifting adds no movement of its own.
        game.input().fingerUp(finger, game.input().touch(finger)->position);
        frames();
    }
    float yaw() { return eulerAngles(pivot.localRotation()).y; }

    // Declaration order matters: orbit is added to pivot, and the constructor's body uses both.
    Object& pivot = scene().add("Pivot", kZero, euler(0, 140, 0));
    CameraOrbit& orbit = pivot.add<CameraOrbit>();
    WindowLog& log = scene().add("Log").add<WindowLog>();
};

TEST_F(Orbit, AnnouncesEachEntryAndExitOfAnOpenWindowOnce) {
    log.heard.clear();
    // The windows are open intervals: 30 and 90 count as outside, 30.01 and 89.99 as inside. So
    // window 0 is entered at 30.01 and left at 90, window 1 entered at 200 and left at 250.
    for (const float yAngle : {30.0f, 30.01f, 60.0f, 89.99f, 90.0f, 100.0f, 190.0f, 200.0f, 250.0f, 359.0f}) {
        orbit.FireEvent(yAngle);
    }
    using Heard = std::pair<int, bool>;
    EXPECT_THAT(log.heard, testing::ElementsAre(Heard{0, true}, Heard{0, false}, Heard{1, true}, Heard{1, false}));
}

TEST_F(Orbit, ADragTurnsTheRigAfterTheFingerAndEasesIntoTheLimitOfItsPitch) {
    drag(1, {200, 200}, {-200, 0});
    EXPECT_FLOAT_EQ(orbit.targetEulerAngle.y, -50) << "a quarter of a degree a pixel";
    const float halfway = yaw();
    frames(60);
    EXPECT_LT(yaw(), halfway) << "still catching up when the finger stops";
    // The orbit angle adds to the pivot's starting yaw: 140 - 50 = 90.
    EXPECT_NEAR(yaw(), 90, 0.1f);
    lift(1);

    drag(2, {200, 300}, {0, 400});  // upwards, which lowers the camera
    EXPECT_EQ(orbit.targetEulerAngle.x, 0) << "held at the limit";
    std::vector<float> pitches;
    for (int frame = 0; frame < 60; ++frame, frames()) pitches.push_back(orbit.eulerAngle.x);
    // Falling steadily and staying at or above 0 means the easing neither swings back nor
    // overshoots the limit.
    EXPECT_TRUE(std::ranges::is_sorted(pitches, std::greater()));
    EXPECT_GE(pitches.back(), 0);
    EXPECT_NEAR(pitches.back(), 0, 0.05f);
}

TEST_F(Orbit, TwoFingersHoldTheRigForGoodAndADragFromAControlLeavesItToTheControl) {
    drag(1, {300, 200}, {-100, 0}, 2);
    game.input().fingerDown(2, {100, 100});
    frames();
    // Taken with the second finger down, perhaps before the rig has caught up; the exact
    // comparison below shows that even the easing stops.
    const Quat held = pivot.localRotation();
    drag(1, {200, 200}, {-200, 0});
    frames(30);
    EXPECT_EQ(pivot.localRotation(), held);
    lift(2);
    frames(120);
    // Just the first drag counts: 100 pixels at a quarter of a degree take 25 from 140.
    EXPECT_NEAR(yaw(), 115, 0.1f) << "what the finger did while the other pinched does not count";
    lift(1);

    // The middle of the screen lies on the fixture's button, so this finger belongs to the
    // control.
    drag(3, Vec2(game.screenSize()) / 2.0f, {-300, 0});
    frames(30);
    EXPECT_NEAR(yaw(), 115, 0.01f);
}

TEST_F(Orbit, ALockLastsFourSecondsFromTheLatestLock) {
    auto& lock = scene().add("Lock").add<MouseLock>();
    Canvas& canvas = *scene().find("Canvas")->get<Canvas>();
    lock.raycaster = canvas;
    frames();
    EXPECT_EQ(MouseLock::Instance.get(), &lock);
    lock.Lock(0.8f);
    run(3);
    // Called 3 seconds into the first lock, so the wait starts afresh. The checks fall 3.5 and 4.1
    // seconds after this call; the first lock alone would have ended before either.
    lock.Lock(0.8f);
    run(3.5f);
    EXPECT_FALSE(canvas.takesFingers);
    run(0.6f);
    EXPECT_TRUE(canvas.takesFingers);
}

}  // namespace
}  // namespace kb
