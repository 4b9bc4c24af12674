/*
 * Feeds finger and mouse events into the game's input, steps frames, and checks where the camera
 * ends up. The orbit tests share one camera, its target and a switch that leaves dragging off
 * until a test calls EnableDrag. Each stage of a gesture gets a frame of its own, so that the
 * components see the finger land, move and lift in turn. The mouse test needs none of that and
 * uses an empty scene.
 */
#include "presentation/look_around.h"
#include "presentation/view_cameras.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"

namespace kb {
namespace {

class Orbit : public GameTest {
protected:
    // The orbit member is initialised before this body runs, so the camera is already in the scene
    // when it is given a target.
    Orbit() {
        orbit.target = scene().add("Target", Vec3(0, 0, 10));
        orbit.distance = 6;
        scene().add("Switch").add<DragCamera>();
        run(0.5f);  // the switch finds the orbit, which takes its first yaw
    }
    void drag(Vec2 from, Vec2 by) {
        Input& input = game.input();
        input.fingerDown(1, from);
        frames();
        input.fingerMove(1, from + by);
        frames();
        input.fingerUp(1, from + by);
        frames();
    }

    CameraMove& orbit = scene().add("Camera_Touch").add<CameraMove>();
};

TEST_F(Orbit, ADragTurnsItRoundTheTargetOnlyWhileItsSwitchIsOn) {
    const Vec3 before = orbit.object().position();
    drag({600, 300}, {50, 0});
    EXPECT_EQ(orbit.object().position(), before);

    scene().find("Switch")->get<DragCamera>()->EnableDrag(true);
    drag({600, 300}, {50, 0});
    // The drag adds 50 × 175 × 0.02 = 175 degrees to the first yaw of -15, which gives 160. Had
    // the drag with the switch off counted too, the sum would be 335.
    EXPECT_NEAR(orbit.x, -15 + 50 * 175 * 0.02f, 1e-3f);
    EXPECT_NEAR(distance(orbit.object().position(), orbit.target->position()), 6, 1e-3f);
    drag({600, 300}, {0, -500});  // far down: the pitch stops at its limit
    EXPECT_EQ(orbit.y, 80);
}

TEST_F(Orbit, SpreadingTwoFingersMovesItAwayAndPinchingBringsItBack) {
    scene().find("Switch")->get<DragCamera>()->EnableDrag(true);
    orbit.pinchSpeed = 1;
    Input& input = game.input();
    // Both fingers keep the same distance from x = 600, so spread(50, 150) widens the gap from 100
    // to 300 while its middle stays put. The result is the camera's distance after the fingers
    // have lifted.
    const auto spread = [&](float from, float to) {
        input.fingerDown(1, {600 - from, 300});
        input.fingerDown(2, {600 + from, 300});
        frames();
        input.fingerMove(1, {600 - to, 300});
        input.fingerMove(2, {600 + to, 300});
        frames();
        input.fingerUp(1, {600 - to, 300});
        input.fingerUp(2, {600 + to, 300});
        frames();
        return distance(orbit.object().position(), orbit.target->position());
    };
    const float spreadOut = spread(50, 150);
    EXPECT_GT(spreadOut, 6);
    // The pinch starts from where the spread left the camera, so the order of the two calls
    // matters.
    EXPECT_LT(spread(150, 50), spreadOut);
}

class FreeTurn : public GameTest {};

TEST_F(FreeTurn, TheMouseTurnsItsObjectAndAStillMouseLeavesIt) {
    Object& camera = scene().add("Camera");
    camera.add<RoatateCamera>();
    Input& input = game.input();
    // This first move only sets where the mouse starts. Its frame passes before the move that is
    // measured, which is then 50 along x.
    input.mouseMove({600, 300});
    frames();
    input.mouseMove({650, 300});  // 5 on the axis, at 5 degrees each
    frames();
    EXPECT_NEAR(eulerAngles(camera.rotation()).y, 25, 1e-3f);
    // If the axis kept its last value, each of these frames would turn the camera another 25
    // degrees.
    frames(3);
    EXPECT_NEAR(eulerAngles(camera.rotation()).y, 25, 1e-3f);
}

}  // namespace
}  // namespace kb
