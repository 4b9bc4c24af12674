/*
 * Drives a hinge joint through real physics steps and judges it by where the bodies end up. The
 * fixture hangs a plank from the world by one end; the tests let it swing, overload its pin, or
 * hinge two overlapping bodies together. The plank is looked up by name, so only one may exist at
 * a time, and each round destroys its objects and runs a frame before the next.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/physics/physics_test.h"

namespace kb {
namespace {

class HingeTest : public PhysicsTest {
protected:
    /// A plank 2 m long, level, held to the world at its west end about the z axis, so that it swings down.
    HingeJoint& addPlank() {
        RigidBody& plank = addBox("Plank", {1, 5, 0}, {2, 0.1f, 0.2f}).add<RigidBody>(10);
        HingeJoint& hinge = plank.object().add<HingeJoint>();
        // In the plank's own axes: its centre is at x = 1 and it is 2 m long, so this end lies at
        // (0, 5, 0) in the world.
        hinge.anchor = {-1, 0, 0};
        hinge.axis = kForward;
        return hinge;
    }
    Vec3 westEnd() { return scene().find("Plank")->pointToWorld({-1, 0, 0}); }
};

TEST_F(HingeTest, APlankSwingsAboutItsPinAndStopsAtItsLimits) {
    struct Case {
        bool limited;
        float lowest;  ///< Degrees below level that its far end reaches.
    };
    for (const auto& [limited, lowest] : {Case{false, 80}, Case{true, 30}}) {
        HingeJoint& hinge = addPlank();
        hinge.useLimits = limited;
        hinge.limits = {-30, 30};
        float deepest = 0;
        for (int step = 0; step < 150; ++step) {
            steps(1);
            EXPECT_LT(distance(westEnd(), Vec3(0, 5, 0)), 0.02f) << "the pin gave way";
            const Vec3 along = scene().find("Plank")->right();
            // right() runs from the pin to the far end, so the arcsine of its drop is the angle
            // below level. It peaks at 90 and falls again once the plank swings past the vertical,
            // hence the wide tolerance around 80 for the free case.
            deepest = std::max(deepest, degrees(std::asin(-along.y)));
        }
        EXPECT_NEAR(deepest, lowest, limited ? 3 : 10) << (limited ? "limited" : "free");
        if (limited) {
            EXPECT_NEAR(std::abs(hinge.angle()), 30, 3);
        }
        scene().find("Plank")->destroy();
        frames();
    }
}

TEST_F(HingeTest, BreaksUnderMoreThanItBearsAndLetsGo) {
    HingeJoint& hinge = addPlank();
    // A level bar let go at one end loads its pin with about a quarter of its weight, some 24.5 N
    // here, so it breaks even before the swing adds to the load.
    hinge.breakForce = 20;  // N, against a plank's weight of 98
    steps(10);
    frames();
    EXPECT_FALSE(scene().find("Plank")->tryGet<HingeJoint>());
    // In the 0.2 s of ten steps a loose plank falls about 0.2 m, while a pinned end would still be
    // at 5.
    EXPECT_LT(westEnd().y, 4.9f);
}

TEST_F(HingeTest, HingedBodiesPassThroughEachOtherUnlessTheyMayCollide) {
    for (const bool collide : {false, true}) {
        RigidBody& frame = addBox("Frame", {0, 5, 0}, {1, 1, 1}).add<RigidBody>(100);
        frame.useGravity = false;
        frame.rotationLocks = {true, true, true};
        // The door reaches from z = 0.15 to 0.65 and the frame to 0.5, so they overlap from the
        // start and must touch unless the joint prevents it.
        RigidBody& door = addBox("Door", {0, 5, 0.4f}, {1, 1, 0.5f}).add<RigidBody>(1);
        door.useGravity = false;
        HingeJoint& hinge = door.object().add<HingeJoint>();
        hinge.connectedBody = frame;
        hinge.axis = kUp;
        hinge.enableCollision = collide;
        const Witness& witness = door.object().add<Witness>();
        steps(5);
        EXPECT_EQ(!witness.events.empty(), collide) << (collide ? "they never met" : "they met");
        frame.object().destroy();
        door.object().destroy();
        frames();
    }
}

}  // namespace
}  // namespace kb
