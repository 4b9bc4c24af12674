/*
 * Starts tweens on objects in a scene, lets the game run, and checks where the objects end up and
 * how often the completion callback came. Tweens advance with the game's frames, so a test needs
 * no more than run() between starting one and looking at the result.
 */
#include "engine/animation/tween.h"

#include "engine/scene/scene.h"
#include "support/game_test.h"

namespace kb {
namespace {

class TweenTest : public GameTest {
protected:
    Object& box = scene().add("Box");
    int completions = 0;
    // Shared by several tweens in a test, so completions is the total over all of them.
    std::function<void()> count = [this] { ++completions; };
};

TEST_F(TweenTest, TakesItsStartValueWhenTheDelayEndsAndLandsExactly) {
    tweenLocalCoordinate(box, 0, 0.3f, 1).after(0.5f).ease(Ease::CubicIn).onComplete(count);
    tweenLocalCoordinate(box, 1, 2, 2).ease(Ease::Linear);
    run(0.25f);
    // Still within the delay, so the x tween must start from 8.3. Half a second into its run, the
    // cubic ease is at 0.5³ = 0.125 and x is 8.3 - 8 * 0.125 = 7.3. The y tween is already running
    // and simply writes its coordinate again.
    box.setLocalPosition({8.3f, 0, 0});
    run(0.75f);
    EXPECT_TRUE(near(box.localPosition(), {7.3f, 1, 0}));
    run(2);
    EXPECT_EQ(box.localPosition(), Vec3(0.3f, 2, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AYoyoComesBackAndItsCallbackMayStartTheNext) {
    // Two loops of 1 s each go out and back. The callback comes after both, at 2 s, and the
    // scaling it starts is over well before 2.5 s.
    tweenLocalRotation(box, euler(0, 90, 0), 1).ease(Ease::SineInOut).loops(2, LoopStyle::Yoyo).onComplete([&] {
        tweenLocalScale(box, kZero, 0.1f);
    });
    run(1);
    EXPECT_TRUE(near(box.forward(), kRight));
    run(1.5f);
    EXPECT_TRUE(near(box.forward(), kForward));
    EXPECT_EQ(box.localScale(), kZero);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhilePaused) {
    game.clock().timeScale = 0;
    tweenPosition(box, kUp, 0.1f);
    tweenLocalScale(box, kZero, 0.1f).unscaled();
    run(1);
    EXPECT_EQ(box.position(), kZero);
    EXPECT_EQ(box.localScale(), kZero);
}

TEST_F(TweenTest, KilledTweensAndThoseOfDestroyedObjectsNeverComplete) {
    Object& doomed = scene().add("Doomed");
    Object& stopped = scene().add("Stopped");
    const Ref<Tween> killed = tweenPosition(box, kUp, 1).ease(Ease::Linear).onComplete(count);
    const Ref<Tween> orphan = tweenPosition(doomed, kUp, 1).onComplete(count);
    tweenPosition(stopped, kUp, 1).onComplete(count);
    run(0.5f);
    killed->kill();
    doomed.destroy();
    killTweens(stopped);
    run(1);
    // Killing stops the tween where it is, half way up, without jumping to either end.
    EXPECT_TRUE(near(box.position(), {0, 0.5f, 0}));
    // References to tweens turn false both after a kill and after the object is destroyed.
    EXPECT_FALSE(killed || orphan);
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace kb
