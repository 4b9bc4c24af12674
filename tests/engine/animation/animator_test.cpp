/*
 * Drives an Animator through whole game frames and reads the result back from the scene. The
 * fixture builds a car with a door and a window. A test gives the animator states made from clips,
 * lets game time pass with run(), and then checks the window's pose, the state's name or what
 * callbacks have recorded. Expected heights follow from the clip's slope of 1 m a second, so
 * seconds played and metres risen are the same number.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"

namespace kb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimatorTest : public GameTest {
protected:
    /// Raises the window by 1 m in 1 s.
    static AnimationClip rise() { return AnimationClip().move("Door/Window", {{0, kZero}, {1, kUp, Ease::Linear}}); }
    // The window is built at y = 2, so this is its rise above the built pose: 0 at rest, 1 at the
    // end of rise().
    float height() const { return window.localPosition().y - 2; }

    // Members are initialised in this order: the window hangs under the car, and the animator
    // joins a car whose Door/Window path already exists.
    Object& car = scene().add("Car");
    Object& window = car.addChild("Door").addChild("Window", {0, 2, 0}, euler(0, 90, 0));
    Animator& animator = car.add<Animator>();
};

TEST_F(AnimatorTest, PlaysHoldsTheEndAndResetsToTheBuiltPose) {
    // The window is built with a yaw of 90 degrees. A turn of 90 about X takes up to forward, and
    // the built yaw then takes forward to right, so kRight below shows that clip turns are applied
    // in the window's own built frame.
    AnimationClip open = rise().turn("Door/Window", {{0, kZero}, {1, {90, 0, 0}}});
    open.active("Door", {{0, true}, {0.75f, false}});
    // The reversed copy is made after the Door track was added, so "Shut" contains that track too.
    animator.addState("Open", open).addState("Shut", open.reversed());
    animator.play("Open");
    run(0.5f);
    EXPECT_NEAR(height(), 0.5f, 1e-4f);
    EXPECT_TRUE(window.activeInScene());
    // Playing the current state again must not restart it. The time reaches 1.1 s, past the end
    // and past the door's switch at 0.75 s; a restart would give a height of 0.6.
    animator.play("Open");  // goes on
    run(0.6f);
    EXPECT_EQ(height(), 1);
    EXPECT_TRUE(near(window.up(), kRight));
    EXPECT_FALSE(window.activeInScene());

    animator.play("Shut");
    run(0.2f);
    EXPECT_NEAR(height(), 0.8f, 1e-4f);
    // The reset must also stop the state. If "Shut" played on, the next 0.2 s would bring the
    // window to 0.6 instead of leaving it at 0.
    animator.reset();
    run(0.2f);
    EXPECT_EQ(height(), 0);
    EXPECT_TRUE(near(window.up(), kUp));
    EXPECT_TRUE(window.activeInScene());
}

TEST_F(AnimatorTest, ASpeedParameterFreezesAndReversesWithoutRunningPastTheEnds) {
    animator.addState("Window", rise(), "speed");
    // The rows build on each other, as the state is never left. Two seconds forwards from 0.5 must
    // stop at time 1, so that a quarter second backwards gives 0.75; a clock that ran on to 2.5
    // would still show 1. The last row checks the same at the start of the clip.
    const struct {
        float speed, seconds, height;
    } steps[] = {{1, 0.5f, 0.5f}, {0, 1, 0.5f}, {1, 2, 1}, {-1, 0.25f, 0.75f}, {-1, 2, 0}, {1, 0.25f, 0.25f}};
    for (const auto& step : steps) {
        animator.setFloat("speed", step.speed);
        animator.play("Window");
        run(step.seconds);
        EXPECT_NEAR(height(), step.height, 1e-4f);
    }
}

TEST_F(AnimatorTest, EventsComeOncePerLoopInOrderAndMayChangeTheState) {
    std::string heard;
    // Events are added out of order and must be sorted by time. In 2.25 s two full loops give
    // "abc" each, with the event at the very end heard before the next loop's first, and the third
    // loop has only reached 'a'.
    AnimationClip loop = rise().loop().event(0.5f, [&] { heard += 'b'; }).event(0, [&] { heard += 'a'; });
    animator.addDefaultState("Loop", loop.event(1, [&] { heard += 'c'; }));
    run(2.25f);
    EXPECT_EQ(heard, "abcabca");

    // Both events lie at 0.1 s, and the first one leaves the state. The second belongs to a state
    // that is over by then, so no '!' may be heard.
    animator.addState("Leave", rise().event(0.1f, [&] { animator.play("Rest"); }).event(0.1f, [&] { heard += '!'; }));
    animator.addState("Rest", {}).play("Leave");
    run(1);
    EXPECT_EQ(animator.state(), "Rest");
    EXPECT_EQ(heard, "abcabca");
}

TEST_F(AnimatorTest, TransitionsFollowParametersAndClipEnds) {
    animator.addDefaultState("Idle", {}).addState("Jump", rise()).addState("Run", rise().loop());
    // A trigger is used up by the transition it causes. If "jump" stayed set, the transition from
    // any state would take Idle straight back to Jump.
    animator.addTransition(Animator::kAnyState, "Jump", {{"jump"}}).addTransitionAtEnd("Jump", "Idle");
    animator.addTransition("Idle", "Run", {{"pace", Condition::Above, 2}, {"tired", Condition::Unset}});
    run(0.1f);
    animator.setTrigger("jump");
    run(0.9f);
    EXPECT_EQ(animator.state(), "Jump");
    // Both conditions of Idle to Run must hold. With pace 3 above 2 but tired set, the animator
    // has to stay in Idle after Jump ends at 1 s.
    animator.setInt("pace", 3);
    animator.setBool("tired", true);
    run(0.5f);
    EXPECT_EQ(animator.state(), "Idle");
    animator.setBool("tired", false);
    frames();
    EXPECT_EQ(animator.state(), "Run");
}

TEST_F(AnimatorTest, StandsStillWhileDisabledOrPausedAndStartsOverWhenShownAgain) {
    animator.addDefaultState("Rise", rise());
    run(0.25f);
    // Disabling the component keeps its time, so neither this second nor the paused one below adds
    // to the 0.25 s already played.
    animator.setEnabled(false);
    run(1);
    animator.setEnabled(true);
    game.clock().timeScale = 0;
    run(1);
    EXPECT_NEAR(height(), 0.25f, 1e-4f);
    animator.unscaledTime = true;
    run(0.25f);
    EXPECT_NEAR(height(), 0.5f, 1e-4f);
    // Unlike disabling the component, hiding the whole object starts the state over: 0.1 s later
    // the height is 0.1, not 0.6.
    car.setActive(false).setActive(true);
    run(0.1f);
    EXPECT_NEAR(height(), 0.1f, 1e-4f);
}

TEST_F(AnimatorTest, FarFromTheCameraItKeepsTimeButPosesOnlyOnceTheCameraComesNear) {
    animator.poseRange = 40;
    animator.addDefaultState("Rise", rise());
    run(0.1f);
    EXPECT_NEAR(height(), 0.1f, 1e-4f);  // without a camera, everything is near
    Object& eye = scene().add("Eye", {0, 0, 50});
    eye.add<Camera>();
    // The camera is 50 m away, beyond the range of 40. Time goes on to 0.25 s while the window
    // keeps its old pose; another 0.25 s with the camera at 30 m then gives 0.5.
    run(0.15f);
    EXPECT_NEAR(height(), 0.1f, 1e-4f);
    eye.setPosition({0, 0, 30});
    run(0.25f);
    EXPECT_NEAR(height(), 0.5f, 1e-4f);
    eye.setPosition({0, 0, 50});
    run(1);  // past the clip's end
    EXPECT_NEAR(height(), 0.5f, 1e-4f);
    // The clip ended while the camera was far off, so its last pose is still owed. An animator
    // that stops writing after the end has to write this one first.
    eye.setPosition({0, 0, 30});
    run(0.1f);
    EXPECT_EQ(height(), 1);
}

TEST_F(AnimatorTest, LeavesItsObjectsAloneOnceTheClipIsOver) {
    int writes = 0;
    animator.addDefaultState("Fade", AnimationClip().value([&](float) { ++writes; }, {{0, 0}, {0.1f, 1}}));
    run(0.5f);
    // The exchange reads the count and sets it back to 0, so the second half counts just the
    // writes made after the clip is over.
    EXPECT_GT(std::exchange(writes, 0), 0);
    run(0.5f);
    EXPECT_EQ(writes, 0);
}

TEST_F(AnimatorTest, UnknownStatesAndPathsAreRecordedAndTheRestPlaysOn) {
    animator.addDefaultState("Rise", rise().scale("Boot", {{0, kOne}}));
    // An unknown name must leave the current state playing, hence the 0.5 m after half a second.
    animator.play("Fly");
    run(0.5f);
    EXPECT_NEAR(height(), 0.5f, 1e-4f);
    window.destroy();
    run(0.5f);
    // Exactly two entries: the missing path is recorded once and not every frame, and the window
    // destroyed in mid-clip adds none.
    EXPECT_THAT(game.misses().entries(), ElementsAre(HasSubstr("Fly"), HasSubstr("Boot")));
    game.misses().clear();
}

TEST_F(AnimatorTest, ABlendStateMixesTheClipsEitherSideOfItsParameter) {
    const auto at = [](float height, float turn) {
        return AnimationClip().move("Door/Window", {{0, kUp * height}}).turn("Door/Window", {{0, {0, turn, 0}}});
    };
    animator.addBlendState("Lean", "right", {{-1, at(-1, -40)}, {0, at(0, 0)}, {1, at(2, 40)}});
    animator.play("Lean");
    // A parameter of 0.5 lies half way between the clips at 0 and 1, giving height 1 and yaw 20. A
    // value of -0.25 takes a quarter of the clip at -1. Beyond the outer clips, 3 and -3 give the
    // same as 1 and -1.
    const struct {
        float right, height, yaw;
    } cases[] = {{0, 0, 0}, {0.5f, 1, 20}, {-0.25f, -0.25f, -10}, {1, 2, 40}, {3, 2, 40}, {-3, -1, -40}};
    for (const auto& [right, expectedHeight, yaw] : cases) {
        animator.setFloat("right", right);
        run(0.05f);
        EXPECT_NEAR(height(), expectedHeight, 1e-4f) << right;
        EXPECT_LT(angleBetween(window.localRotation(), euler(0, 90 + yaw, 0)), 0.05f) << right;
    }
}

TEST_F(AnimatorTest, ACrossFadeGivesWayFromTheOldPoseToTheNew) {
    const AnimationClip low = AnimationClip().move("Door/Window", {{0, kZero}});
    const AnimationClip high = AnimationClip().move("Door/Window", {{0, kUp * 2.0f}});
    animator.addDefaultState("Low", low).addState("High", high);
    animator.addTransition("Low", "High", {{"up"}}, 1).addTransition("High", "Low", {{"up", Condition::Unset}});
    run(0.1f);
    animator.setBool("up", true);
    run(0.5f);
    // Half of a 1 s fade between heights 0 and 2. The tolerance covers a frame more or less, which
    // is worth about 0.033.
    EXPECT_NEAR(height(), 1, 0.05f) << "half way through the fade";
    run(0.6f);
    EXPECT_EQ(height(), 2);
    animator.setBool("up", false);
    run(1.0f / 60);
    EXPECT_EQ(height(), 0) << "a transition without a fade is at once";
    // The parameter has to be set first, or the transition from High to Low would undo the fade.
    // The fade of 0.5 s must win over the transition's own of 1 s, which would have reached only
    // about 0.5 here.
    animator.setBool("up", true);
    animator.crossFade("High", 0.5f);
    run(0.25f);
    EXPECT_NEAR(height(), 1, 0.1f);
}

TEST_F(AnimatorTest, TravelIsReportedAcrossLoopsAlongTheObjectsAxesAndMixedAsThePoseIs) {
    const auto walk = [](float metres) {
        return AnimationClip().travel({{0, kZero}, {1, kForward * metres, Ease::Linear}}).loop();
    };
    // Sums the travel of each frame. It is not registered anywhere: being a component on the
    // animator's object is enough to be called.
    struct Taker : Component, MotionTaker {
        Vec3 moved = kZero;
        void onAnimatorMove(Animator& animator) override { moved += animator.deltaPosition(); }
    };
    auto& taker = car.add<Taker>();
    // Forward now points along +x, so travel along the clip's z must come out in x.
    car.setRotation(euler(0, 90, 0));
    animator.addBlendState("Go", "speed", {{0, walk(1.5f)}, {1, walk(3)}});
    animator.play("Go");
    run(2.5f);
    EXPECT_NEAR(taker.moved.x, 3.75f, 0.1f) << "1.5 m a second through two loop ends, turned with the object";
    EXPECT_NEAR(taker.moved.z, 0, 1e-3f);
    EXPECT_EQ(car.position(), kZero) << "nothing is moved unless asked";
    // Half way between walks of 1.5 and 3 m a second is 2.25 m a second, so one second moves the
    // car by 2.25 m.
    animator.setFloat("speed", 0.5f);
    animator.applyRootMotion = true;
    run(1);
    EXPECT_NEAR(car.position().x, 2.25f, 0.1f);
}

TEST_F(AnimatorTest, CurvesAreKeptInParametersAndFadeWithTheirClips) {
    const AnimationClip step = AnimationClip().curve("FootstepCurve", {{0, 1}, {1, 1}}).loop();
    animator.addDefaultState("Stand", {}).addState("Walk", step);
    run(0.1f);
    EXPECT_EQ(animator.getFloat("FootstepCurve"), 0);
    animator.crossFade("Walk", 1);
    run(0.5f);
    EXPECT_NEAR(animator.getFloat("FootstepCurve"), 0.5f, 0.05f) << "half way through the fade";
    run(0.6f);
    EXPECT_EQ(animator.getFloat("FootstepCurve"), 1);
    animator.play("Stand");
    run(0.1f);
    EXPECT_EQ(animator.getFloat("FootstepCurve"), 0) << "a state without the curve gives 0";
}

}  // namespace
}  // namespace kb
