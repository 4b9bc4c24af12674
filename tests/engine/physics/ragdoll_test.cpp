/*
 * Tests a single ball joint first and then whole figures made of jointed bodies. The figure tests
 * build a stick figure, give it a ragdoll, run at least a frame, and only then make it limp, after
 * which physics alone moves the bones. They look for lost sockets, broken limits, sinking through
 * the ground, bodies that never settle, and motion lost at the moment of going limp.
 */
#include "engine/physics/ragdoll.h"

#include "engine/physics/ball_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_test.h"
#include "engine/stick_figure.h"

namespace kb {
namespace {

class RagdollTest : public PhysicsTest {};

TEST_F(RagdollTest, ABallJointHoldsItsSwingAndTwistLimits) {
    struct Case {
        Vec3 spin;    ///< rad/s, about the world's axes
        float limit;  ///< degrees
        bool twisting;
    };
    // Each limit is different, so a joint that mixed up its axes would stop at the wrong angle. A
    // spin of 8 rad/s about y is about 9 degrees per 0.02 s step, so an unlimited bar would pass
    // the 15 degree twist limit in its second step.
    for (const auto& [spin, limit, twisting] :
         {Case{{8, 0, 0}, 30, false}, Case{{0, 0, 8}, 20, false}, Case{{0, 8, 0}, 15, true}}) {
        // A bar hanging from the world by its top, which is the joint.
        RigidBody& bar = addBox("Bar", {0, 4, 0}, {0.1f, 1, 0.1f}).add<RigidBody>(5);
        bar.useGravity = false;
        BallJoint& ball = bar.object().add<BallJoint>();
        // The bar is 1 m long and centred at y = 4, which puts the socket at y = 4.5.
        ball.anchor = {0, 0.5f, 0};
        ball.axis = -kUp;
        ball.swingAxis = kForward;
        ball.twistLimits = {-15, 15};
        ball.swingLimits = {-20, 20};       // about z
        ball.otherSwingLimits = {-30, 30};  // about x
        bar.setAngularVelocity(spin);
        float widest = 0;
        for (int step = 0; step < 60; ++step) {
            steps(1);
            const Object& object = bar.object();
            EXPECT_LT(distance(object.pointToWorld(ball.anchor), Vec3(0, 4.5f, 0)), 0.02f) << "the socket gave way";
            // Twist turns the bar about its own length and leaves up() where it was, so it has to
            // be read from right(). Swing is read from the direction in which the bar hangs.
            widest =
                std::max(widest, twisting ? angleBetween(object.right(), kRight) : angleBetween(-object.up(), -kUp));
        }
        EXPECT_NEAR(widest, limit, 3) << spin.x << spin.y << spin.z;
        bar.object().destroy();
        frames();
    }
}

TEST_F(RagdollTest, AFigureDroppedOnTheGroundComesToRestAboveItAndSleeps) {
    addGround();
    Object& root = scene().add("Figure", {0, 0.6f, 0}, euler(20, 30, 10));
    const Humanoid figure = stickFigure(root);
    addRagdoll(figure, {});
    float mass = 0;
    for (const RigidBody* body : root.getAllBelow<RigidBody>()) mass += body->mass;
    // The total is shared out among the bones' bodies, so a change to one share must be made up by
    // the others.
    EXPECT_NEAR(mass, 75, 0.01f);

    frames();
    setLimp(root, true);
    figure[Bone::Spine]->get<RigidBody>()->setAngularVelocity({3, 0, 2});
    for (int step = 0; step < 400; ++step) {
        steps(1);
        for (const Ref<Object>& bone : figure.bones) {
            // A NaN would fail the height check as well, since comparisons with it are false;
            // testing for it first names the right cause. Both are assertions so that the test
            // ends at the first bad step.
            ASSERT_FALSE(glm::any(glm::isnan(bone->position())));
            ASSERT_GT(bone->position().y, -0.02f) << bone->name << " went through the ground at step " << step;
        }
    }
    for (const RigidBody* body : root.getAllBelow<RigidBody>()) {
        EXPECT_TRUE(body->isSleeping()) << body->object().name << " " << body->speed();
    }
    EXPECT_LT(figure[Bone::Head]->position().y, 0.5f) << "it did not fall down";
}

TEST_F(RagdollTest, GoingLimpKeepsTheMotionThatTheFigureHad) {
    addGround();
    Object& carrier = scene().add("Carrier", {0, 1, 0});
    Object& root = carrier.addChild("Figure");
    const Humanoid figure = stickFigure(root);
    addRagdoll(figure, {});
    constexpr float kSpeed = 16;  // m/s, along z
    for (int frame = 0; frame < 10; ++frame) {
        // The carrier moves 16 * 0.02 = 0.32 m before each step. Nobody sets a velocity on the
        // bodies, so the one expected below has to come from this movement.
        carrier.setPosition(carrier.position() + kForward * (kSpeed * game.clock().stepTime));
        steps(1);
    }
    // Once it has left the carrier, only the bodies' own velocity can take the figure further.
    root.setParent(nullptr);
    setLimp(root, true);
    const Ref<RigidBody> hips = figure[Bone::Hips]->get<RigidBody>();
    EXPECT_NEAR(hips->velocity().z, kSpeed, 0.1f);
    const float before = figure[Bone::Hips]->position().z;
    steps(10);
    // Ten steps last 0.2 s, so the hips should travel about 3.2 m.
    EXPECT_NEAR(figure[Bone::Hips]->position().z - before, kSpeed * 0.2f, 0.3f) << "it stopped where it was let go";
    // The two bounds together show that the figure neither folded up nor was pulled apart by the
    // sudden release.
    EXPECT_GT(distance(figure[Bone::Head]->position(), figure[Bone::Hips]->position()), 0.4f);
    EXPECT_LT(distance(figure[Bone::Head]->position(), figure[Bone::Hips]->position()), 0.75f) << "it came apart";
}

}  // namespace
}  // namespace kb
