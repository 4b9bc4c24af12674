/*
 * Checks how limbs are bent towards goals, first with placeLimb() on a bare chain of three
 * objects, then through an Animator with a humanoid figure. In the second part the animator poses
 * the figure, asks the limb placers for goals and weights, and bends the limbs over that pose.
 * Goals last for one frame while weights persist, so a placer has to set its goal again each
 * frame.
 */
#include "engine/animation/animator.h"

#include "engine/stick_figure.h"
#include "support/game_test.h"

namespace kb {
namespace {

/// Holds each limb named in `goals` to its goal with the given weights, setting both every frame.
class Holder : public Component, public LimbPlacer {
public:
    // The defaults hold the position fully and leave the end's rotation to the pose.
    struct Hold {
        Limb limb;
        Pose goal;
        float positionWeight = 1;
        float rotationWeight = 0;
    };
    std::vector<Hold> holds;
    // Counts the frames in which this placer was asked, even when it holds nothing.
    int calls = 0;

private:
    void onLimbPlacement(Animator& animator) override {
        ++calls;
        for (const Hold& hold : holds) {
            animator.setLimbWeights(hold.limb, hold.positionWeight, hold.rotationWeight);
            animator.setLimbGoal(hold.limb, hold.goal.position, hold.goal.rotation);
        }
    }
};

class LimbTest : public GameTest {
protected:
    /// A leg from the origin down 1 m, its knee a little forward.
    LimbTest() { bent(); }
    // Sets all three local poses, because placing a limb turns its objects and the next case must
    // not start from the last result. Thigh, shin and foot end up at heights 1, 0.5 and 0, with
    // the knee at z = 0.02.
    void bent() {
        upper.setLocalPosition(kUp).setLocalRotation(kNoRotation);
        middle.setLocalPosition({0, -0.5f, 0.02f}).setLocalRotation(kNoRotation);
        end.setLocalPosition({0, -0.5f, -0.02f}).setLocalRotation(kNoRotation);
    }
    /// How far the knee stands out of the line through the leg, towards the front.
    float bend() const {
        // The knee's offset and the forward direction are both flattened onto the plane across the
        // leg, so the sign tells front from back whichever way the leg points. It is 0.02 for the
        // leg as built and negative for a knee bent backwards.
        const Vec3 line = normalized(end.position() - upper.position());
        return dot(projectOnPlane(middle.position() - upper.position(), line),
                   normalized(projectOnPlane(kForward, line)));
    }
    // The root of 0.5² + 0.02², as the knee lies 0.02 m out of the line.
    static constexpr float kLength = 0.5004f;  // of each bone

    Object& upper = scene().add("Thigh");
    Object& middle = upper.addChild("Shin");
    Object& end = middle.addChild("Foot");
};

TEST_F(LimbTest, ReachesAGoalInReachAndKeepsItsBendAndItsLengths) {
    // All goals lie within the full length of about 1.0 from the thigh at (0, 1, 0): the nearest
    // is 0.36 away and the farthest 0.92.
    const Vec3 goals[] = {{0.3f, 0.4f, 0.2f}, {0, 0.8f, -0.3f}, {-0.4f, 0.9f, 0.5f}, {0.2f, 0.1f, 0}};
    for (const Vec3 goal : goals) {
        bent();
        // The hint points backwards, against the bend the knee already has. An existing bend takes
        // precedence, so the knee must still stand to the front.
        placeLimb(upper, middle, end, {.position = goal, .positionWeight = 1}, -kForward);
        EXPECT_TRUE(near(end.position(), goal, 1e-4f)) << goal.x << " " << goal.y << " " << goal.z;
        EXPECT_GT(bend(), 0) << "the knee went over to the other side";
        EXPECT_NEAR(distance(upper.position(), middle.position()), kLength, 1e-4f);
        EXPECT_NEAR(distance(middle.position(), end.position()), kLength, 1e-4f);
    }
}

TEST_F(LimbTest, StretchesStraightTowardsAGoalOutOfReachAndNeverGivesNaN) {
    placeLimb(upper, middle, end, {.position = {0, -3, 4}, .positionWeight = 1}, kForward);
    // The goal is 5.7 m from the thigh and the leg 1.0 m long, so the foot ends on the line to the
    // goal at full length.
    EXPECT_TRUE(near(end.position(), kUp + normalized(Vec3(0, -4, 4)) * (2 * kLength), 1e-3f));

    // At the root itself, and with a straight limb that only the hint can bend.
    placeLimb(upper, middle, end, {.position = kUp, .positionWeight = 1}, kForward);
    for (const Vec3 place : {middle.position(), end.position()}) EXPECT_FALSE(glm::any(glm::isnan(place)));
    middle.setLocalPosition({0, -0.5f, 0}).setLocalRotation(kNoRotation);
    end.setLocalPosition({0, -0.5f, 0}).setLocalRotation(kNoRotation);
    // The earlier placements turned the thigh, so it is set back as well to make the leg straight.
    upper.setLocalRotation(kNoRotation);
    placeLimb(upper, middle, end, {.position = {0, 0.4f, 0}, .positionWeight = 1}, kForward);
    EXPECT_TRUE(near(end.position(), {0, 0.4f, 0}, 1e-4f));
    // The bones are 0.5 long and the goal is 0.6 from the thigh, so the knee stands out by the
    // root of 0.5² - 0.3², which is 0.4.
    EXPECT_GT(bend(), 0.3f);
}

TEST_F(LimbTest, TheWeightsBlendWithThePoseAndTheEndTakesTheGoalsRotation) {
    const Vec3 animated = end.position();
    const Vec3 goal(0.2f, 0.4f, 0.3f);
    const Quat turned = euler(30, 40, 0);
    // Position weight 0.5 takes the foot half way from the origin, to (0.1, 0.2, 0.15), while
    // rotation weight 1 gives it the goal's rotation in full.
    placeLimb(upper, middle, end, {goal, turned, 0.5f, 1}, -kForward);
    EXPECT_TRUE(near(end.position(), lerp(animated, goal, 0.5f), 1e-4f));
    EXPECT_LT(angleBetween(end.rotation(), turned), 0.01f);
}

class FigureLimbTest : public GameTest {
protected:
    // The order matters: the figure's bones are built under the root before the animator is given
    // them.
    Object& root = scene().add("Figure");
    Humanoid figure = stickFigure(root);
    Animator& animator = root.add<Animator>().setHumanoid(figure);
    Holder& holder = root.add<Holder>();
};

TEST_F(FigureLimbTest, PlacesTheWeightedLimbsAfterThePoseEveryFrameAndLeavesTheRest) {
    // Arms raised forward by the clip; the right hand then goes to a goal.
    const AnimationClip reach = AnimationClip()
                                    .turn("Bone0/Bone1/Bone2/Bone5", {{0, {-90, 0, 0}}})
                                    .turn("Bone0/Bone1/Bone2/Bone8", {{0, {-90, 0, 0}}});
    animator.addDefaultState("Reach", reach);
    const Vec3 goal(0.3f, 1.2f, 0.35f);
    holder.holds = {{Limb::RightHand, {goal, kNoRotation}}};
    run(0.1f);
    EXPECT_TRUE(near(figure[Bone::RightHand]->position(), goal, 1e-3f));
    const Vec3 leftHand = figure[Bone::LeftHand]->position();
    EXPECT_NEAR(leftHand.z, 0.56f, 1e-3f) << "the left arm was not left as posed";

    // The goal goes with the placer's frame; the weights stay when nobody sets them.
    const int calls = holder.calls;
    // The placer is still called but sets nothing. Last frame's goal must not linger, so the hand
    // goes back to the clip's pose although its weight is still 1.
    holder.holds.clear();
    run(0.1f);
    EXPECT_GT(holder.calls, calls);
    EXPECT_EQ(animator.limbGoal(Limb::RightHand).positionWeight, 1);
    EXPECT_NEAR(figure[Bone::RightHand]->position().z, 0.56f, 1e-3f) << "without a goal the pose should hold";
}

TEST_F(FigureLimbTest, APlacerElsewhereIsAskedTooWhileItRuns) {
    holder.setEnabled(false);
    Holder& other = scene().add("Rig").add<Holder>();
    // A placer on another object has to be listed, while one on the animator's own object is found
    // without that. No state is added here, so goals are also met without any clip playing.
    animator.limbPlacers.push_back(other);
    const Vec3 goal(-0.3f, 0.3f, 0.2f);
    other.holds = {{Limb::LeftFoot, {goal, kNoRotation}}};
    run(0.05f);
    EXPECT_TRUE(near(figure[Bone::LeftFoot]->position(), goal, 1e-3f));
    EXPECT_EQ(holder.calls, 0);
}

TEST_F(FigureLimbTest, EachFrameStartsFromTheBuiltPoseSoWhatPhysicsMovedGoesBack) {
    animator.addDefaultState("Stand", AnimationClip().turn("Bone0/Bone1", {{0, {10, 0, 0}}}));
    run(0.05f);
    // The clip has a single turn track, so it writes neither the hips' position nor the shin's
    // rotation. They return only because each frame begins from the built pose.
    figure[Bone::Hips]->setPosition({3, 0.2f, -1});
    figure[Bone::LeftShin]->setLocalRotation(euler(80, 0, 0));
    run(0.05f);
    EXPECT_TRUE(near(figure[Bone::Hips]->localPosition(), {0, 0.98f, 0}));
    EXPECT_LT(angleBetween(figure[Bone::LeftShin]->localRotation(), kNoRotation), 1e-3f);
}

}  // namespace
}  // namespace kb
