// The motorcyclist in the rider yard: hands and feet on the bike, each riding pose, and a throw that ends at rest.

#include <chrono>

#include <fmt/core.h>

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "harness/playtest.h"
#include "harness/rider_yard.h"
#include "support/game_test.h"

namespace kb {
namespace {

// Each test runs the rider yard at the frame rate given as its parameter, sets speed, steering or
// a throw, and then measures the rider's bones against the holds on the bike or the ground. The
// accessors look the rider up afresh on each call, so the scene must be loaded first, as SetUp
// does.
class RiderTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        play.load(kRiderYard);
        play.wait(0.3f);
    }
    // A miss logged at any point in a test fails it here, even if its own checks passed.
    void TearDown() override { EXPECT_TRUE(play.game.misses().entries().empty()); }

    Object& rider() { return *play.game.scene().find("BikerMan"); }
    RiderYardControl& control() { return *rider().get<RiderYardControl>(); }
    const Humanoid& bones() { return control().animator->humanoid(); }
    /// How far the limb's end is from the hold that it should be on.
    float offHold(Bone bone, const Ref<Object>& hold) { return distance(bones()[bone]->position(), hold->position()); }
    void press(Key key, int times = 1) {
        while (times-- > 0) play.press(key);
    }

    // GoogleTest sets the parameter before it builds the fixture, so GetParam can be used in a
    // member's initialiser.
    Playtest play{{}, GetParam()};
};

TEST_P(RiderTest, HandsAndFeetStayOnTheHoldsUprightAndLeaningEitherWay) {
    RiderYardControl& yard = control();
    press(Key::Up, 3);  // 80: the left foot is held too
    // These are key presses added to the steering so far: 0, then 2 to the right, then 4 to the
    // left, which leaves it 2 to the left of upright. The two presses to the right after the loop
    // bring it back to the middle.
    for (const int right : {0, 2, -4}) {
        press(right > 0 ? Key::Right : Key::Left, std::abs(right));
        play.wait(1);
        const std::string how = fmt::format("steering {}", yard.right);
        EXPECT_LT(offHold(Bone::RightHand, yard.rightHand), 0.005f) << how;
        EXPECT_LT(offHold(Bone::LeftHand, yard.leftHand), 0.005f) << how;
        EXPECT_LT(offHold(Bone::RightFoot, yard.rightFoot), 0.005f) << how;
        EXPECT_LT(offHold(Bone::LeftFoot, yard.leftFoot), 0.005f) << how;
    }
    // Below 30 the left foot is the pose's own, which was fitted to the peg.
    press(Key::Right, 2);
    press(Key::Down);
    play.wait(1);
    EXPECT_EQ(yard.animator->state(), "Ride");
    EXPECT_LT(offHold(Bone::LeftFoot, yard.leftFoot), 0.03f);
}

TEST_P(RiderTest, PutsTheLeftFootDownAtRestAndPaddlesBackwardsWithOneHandOnTheBar) {
    RiderYardControl& yard = control();
    play.wait(1);
    EXPECT_EQ(yard.animator->state(), "FootDown");
    const Vec3 foot = bones()[Bone::LeftFoot]->position();
    EXPECT_LT(foot.y, 0.2f) << "the left boot did not reach down";
    EXPECT_GT(foot.y, 0.05f) << "the left boot went into the ground";

    press(Key::Down);
    play.wait(1);
    EXPECT_EQ(yard.animator->state(), "Reverse");
    EXPECT_LT(offHold(Bone::LeftHand, yard.leftHand), 0.005f);
    EXPECT_GT(offHold(Bone::RightHand, yard.rightHand), 0.1f) << "the right hand should be off the bar";
    // Both start on the far side of what is expected: boots that stay a metre up leave lowest at
    // 1, which fails the check for reaching the ground.
    float lowest = 1, highest = 0;
    for (float time = 0; time < 1.3f; time += play.frameTime()) {
        play.frame();
        for (const Bone bone : {Bone::LeftFoot, Bone::RightFoot}) {
            lowest = std::min(lowest, bones()[bone]->position().y);
            highest = std::max(highest, bones()[bone]->position().y);
        }
    }
    EXPECT_GT(lowest, 0.04f);
    EXPECT_LT(lowest, 0.15f) << "the boots never reached the ground";
    EXPECT_GT(highest - lowest, 0.05f) << "the boots did not paddle";
}

TEST_P(RiderTest, AThrownRiderTumblesComesToRestAndIsSeatedAgain) {
    RiderYardControl& yard = control();
    const Vec3 start = bones()[Bone::Hips]->position();
    yard.throwOff();
    float lowest = 1;
    // Must end before kRestTime, while the rider still lies where he landed; the wait further down
    // then runs to 0.3 s past it, when he should be back on the bike.
    for (float time = 0; time < 4.6f; time += play.frameTime()) {
        play.frame();
        // Checked in each frame, so a bone that dips below the ground and comes up again is caught
        // too.
        for (const Ref<Object>& bone : bones().bones) lowest = std::min(lowest, bone->position().y);
    }
    EXPECT_GT(lowest, -0.02f) << "a bone went through the ground";
    const Vec3 landed = bones()[Bone::Hips]->position();
    EXPECT_GT(landed.z - start.z, 4) << "the rider did not fly on";
    EXPECT_LT(landed.y, 0.4f) << "the rider is not lying down";
    for (const RigidBody* body : rider().getAllBelow<RigidBody>()) {
        EXPECT_LT(body->speed(), 0.1f) << body->object().name << " is still moving";
    }

    play.wait(RiderYardControl::kRestTime - 4.6f + 0.3f);
    EXPECT_EQ(rider().parent(), yard.bike.get());
    EXPECT_LT(offHold(Bone::RightHand, yard.rightHand), 0.005f);
    // Kinematic bodies are not moved by forces, so the limbs follow the pose again instead of
    // tumbling.
    for (const RigidBody* body : rider().getAllBelow<RigidBody>()) EXPECT_TRUE(body->isKinematic());
}

TEST_P(RiderTest, StaysWithinItsTrianglesAndItsTime) {
    int triangles = 0;
    for (const MeshRenderer* renderer : rider().getAllBelow<MeshRenderer>())
        triangles += renderer->mesh->triangleCount();
    EXPECT_LE(triangles, 2500);

    // Not a budget that a test holds: the figure goes into the notes on performance. The animator's share is the
    // difference that switching it off makes.
    Animator& animator = *control().animator;
    // Gives the mean milliseconds a frame over 1200 frames. The steering follows a sine with a
    // period of about 126 frames, so the pose keeps changing; it is set with the animator off too,
    // so both timings carry the same extra work.
    const auto timeFrames = [&] {
        constexpr int kFrames = 1200;
        const auto begin = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrames; ++frame) {
            animator.setFloat("right", std::sin(frame * 0.05f));
            play.frame();
        }
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count() / kFrames;
    };
    const double posed = timeFrames();
    animator.setEnabled(false);
    const double still = timeFrames();
    animator.setEnabled(true);
    fmt::print("rider: {} triangles; its animation and limbs {:.4f} ms a frame\n", triangles, posed - still);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, RiderTest, testing::Values(30, 60));

}  // namespace
}  // namespace kb
