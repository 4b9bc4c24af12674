/*
 * Follows rigid bodies through forces, impacts, sleep and changes made while they live. Most tests
 * put drifting unit cubes or simple shapes in place, run a known number of steps or seconds, and
 * compare the result with mechanics done by hand, taking a step as 0.02 s. Tests that loop over
 * cases clear their objects between rounds, so that nothing left over can collide with the next.
 */
#include <gmock/gmock.h>

#include "engine/physics/physics_test.h"

namespace kb {
namespace {

using testing::ElementsAre;
using RigidBodyTest = PhysicsTest;

TEST_F(RigidBodyTest, EachForceModeActsOnce) {
    // Each gain is the speed that one unit gives a body of mass 4: force and acceleration act over
    // one step, an impulse is divided by the mass, and a velocity change is taken as it is. For a
    // force of 3 that makes 0.015, 0.06, 0.75 and 3 m/s.
    const std::pair<ForceMode, float> gains[] = {{ForceMode::Force, 0.02f / 4},
                                                 {ForceMode::Acceleration, 0.02f},
                                                 {ForceMode::Impulse, 1.0f / 4},
                                                 {ForceMode::VelocityChange, 1}};
    for (const auto& [mode, gain] : gains) {
        RigidBody& body = addDrifter("Box", kZero);
        body.mass = 4;
        body.object().setRotation(euler(0, 90, 0));
        body.addLocalForce(kForward * 3.0f, mode);  // before it is enabled
        // Three steps and not one, because a force that stayed on would show up as three times the
        // speed.
        steps(3);
        EXPECT_TRUE(near(body.velocity(), kRight * (3 * gain)));
        body.object().destroy();
        frames();
    }
}

TEST_F(RigidBodyTest, AnOffCentreBlowTurnsItAboutItsCentreOfMassUnlessLocked) {
    RigidBody& body = addDrifter("Box", kZero);
    body.setCenterOfMass(kForward * 0.25f).angularDrag = 0;
    steps(1);
    body.addForceAt(kRight, kForward * 0.75f, ForceMode::Impulse);
    // The blow lands 0.5 m from the centre of mass, a turning impulse of 0.5. A unit cube of mass
    // 1 has an inertia of 1/6, which gives 3 rad/s. At the point struck that adds 1.5 m/s to the 1
    // m/s of the whole body.
    EXPECT_TRUE(near(body.angularVelocity(), kUp * 3.0f));  // to the right
    EXPECT_TRUE(near(body.velocityAt(kForward * 0.75f), kRight * 2.5f));
    steps(50);
    // Over 1 s the centre of mass moves 1 m in a straight line while the box turns around it.
    EXPECT_TRUE(near(body.worldCenterOfMass(), {1, 0, 0.25f}, 0.001f));

    body.rotationLocks.y = true;
    body.maxAngularSpeed = 2;
    body.addLocalTorque({100, 100, 0}, ForceMode::Impulse);
    steps(1);
    // The y lock drops that part of the torque and the spin left from before. The rest would give
    // hundreds of rad/s about the box's own x axis and is cut to the maximum of 2.
    EXPECT_TRUE(near(body.angularVelocity(), body.object().right() * 2.0f, 0.001f));
}

TEST_F(RigidBodyTest, EveryShapeComesToRestOnEitherGroundAndFallsWhenThatGoes) {
    for (const bool meshGround : {false, true}) {
        Object& ground = meshGround ? scene().add("Ground") : addGround();
        if (meshGround) ground.add<MeshCollider>(squareMesh(500));
        const auto drop = [&](float x) -> Object& {
            return scene().add("Thing", {x, 2, 100}).add<RigidBody>().object();
        };
        // Every shape is offset so that its lowest point is at the object's origin; all of them
        // should therefore rest at y = 0.
        drop(0).add<BoxCollider>(kOne, kUp * 0.5f);
        drop(3).add<SphereCollider>(0.5f, kUp * 0.5f);
        drop(6).add<MeshCollider>(pyramidMesh());
        Object& walker = drop(9);
        walker.add<CapsuleCollider>(0.3f, 1.8f, kUp * 0.9f);
        walker.get<RigidBody>()->rotationLocks = {true, true, true};
        run(4);

        const std::vector<RigidBody*> bodies = scene().root().getAllBelow<RigidBody>();
        for (const RigidBody* body : bodies) {
            EXPECT_NEAR(body->object().position().y, 0, 0.02f) << meshGround << body->object().position().x;
            EXPECT_TRUE(body->isSleeping()) << meshGround << body->object().position().x;
        }
        // Without friction the walker keeps its 2 m/s for 5 s and slides from z = 100 to 110,
        // which also shows that setting a velocity wakes a sleeper.
        walker.get<Collider>()->friction = 0;
        walker.get<RigidBody>()->setVelocity(kForward * 2.0f);
        run(5);
        EXPECT_TRUE(near(walker.position(), {9, 0, 110}, 0.1f)) << meshGround;

        ground.setActive(false);
        run(1);
        // The sleepers must wake when their support goes; a free fall of 1 s covers about 4.9 m.
        for (const RigidBody* body : bodies) EXPECT_LT(body->object().position().y, -4);
        scene().end();
    }
}

TEST_F(RigidBodyTest, ACollisionPointsIntoEachSideAndIsToldOncePerBody) {
    auto& wall = addBox("Wall", {0, 0, 5}, {10, 10, 1}).add<Witness>();
    Object& car = scene().add("Car");
    RigidBody& body = car.add<RigidBody>(1000);
    body.useGravity = false;
    body.setVelocity(kForward * 20.0f);
    car.addChild("Left", -kRight).add<BoxCollider>();
    car.addChild("Right", kRight).add<BoxCollider>();
    auto& driver = car.add<Witness>();
    steps(20);
    // The wall's face is at 4.5 and the car's cubes reach 0.5 ahead, so it stops at 4.
    EXPECT_NEAR(car.position().z, 4, 0.03f);
    EXPECT_GT(driver.stays, 0);
    body.setVelocity(-kForward);
    steps(20);

    // Two cubes of one body touch the wall, but the meeting is reported once and to the object
    // with the body.
    EXPECT_THAT(driver.events, ElementsAre("hit Wall", "left Wall"));
    EXPECT_THAT(wall.events, ElementsAre("hit Car", "left Car"));
    // The velocity is the other side's as seen from the receiver, and is taken before the impact
    // slows the car. The normal points from the other side into the receiver, so both are reversed
    // for the wall.
    EXPECT_TRUE(near(driver.firstHit.relativeVelocity, kForward * -20.0f));
    EXPECT_TRUE(near(driver.firstHit.contacts[0].normal, -kForward));
    EXPECT_NEAR(driver.firstHit.contacts[0].point.z, 4.5f, 0.05f);
    EXPECT_TRUE(near(wall.firstHit.relativeVelocity, kForward * 20.0f));
    EXPECT_TRUE(near(wall.firstHit.contacts[0].normal, kForward));
    EXPECT_EQ(wall.firstHit.contacts[0].other->body(), &body);
}

TEST_F(RigidBodyTest, ABlowWakesASleeperUnlessTheirLayersDoNotMeet) {
    game.physics().layers.set(layerMask(0), layerMask(1), false);
    RigidBody& ghost = addDrifter("Ghost", {0, 0, 6});
    ghost.object().setLayer(1);
    RigidBody& sleeper = addDrifter("Sleeper", {0, 0, 9});
    addDrifter("Ram", kZero, kForward * 4.0f);
    run(3);
    EXPECT_TRUE(ghost.isSleeping());
    // Ram passes through Ghost and closes its 8 m gap to Sleeper in 2 s. Equal masses that do not
    // bounce then share the 4 m/s, leaving 2 each.
    EXPECT_TRUE(near(sleeper.velocity(), kForward * 2.0f, 0.05f));
}

TEST_F(RigidBodyTest, AHeavyBodyAtSpeedKnocksALightOneAway) {
    // The car covers 1 m per step, over three times the cone's width. The different starts shift
    // where its steps end relative to the cone, so a hit does not depend on lucky spacing.
    for (const float start : {0.0f, 0.3f, 0.6f}) {
        RigidBody& cone = addDrifter("Cone", {0, 0, 10});
        cone.object().setLocalScale(Vec3(0.3f));
        RigidBody& car = addDrifter("Car", {0, 0, start}, kForward * 50.0f);
        car.mass = 1400;
        steps(20);
        EXPECT_GT(cone.speed(), 45) << start;
        EXPECT_GT(car.speed(), 49);
        scene().end();
    }
}

TEST_F(RigidBodyTest, AnOverlapIsUndoneNoFasterThanAllowedAndThrowsNothing) {
    addBox("Wall", kZero, {10, 10, 1});
    RigidBody& body = addDrifter("Box", {0, 0, 0.4f});
    body.maxDepenetrationSpeed = 1;
    steps(10);
    // The box is clear of the wall at z = 1 and starts 0.6 too deep. At 1 m/s it gains 0.2 m in
    // ten steps; after that it must stop at 1 instead of keeping the speed.
    EXPECT_NEAR(body.object().position().z, 0.6f, 0.02f);
    run(1);
    EXPECT_NEAR(body.object().position().z, 1, 0.02f);
}

TEST_F(RigidBodyTest, FollowsChangesOfKindShapeAndMembership) {
    addGround();
    Object& thing = scene().add("Thing", {0, 3, 0});
    RigidBody& body = thing.add<RigidBody>().setKinematic(true);
    body.rotationLocks = {true, true, true};
    // This collider has no mesh yet, so until one is set below only the leg holds the body up.
    auto& hull = thing.add<MeshCollider>();
    Object& leg = thing.addChild("Leg", -kUp);
    leg.add<BoxCollider>();
    const auto restingHeight = [&] {
        run(3);
        return thing.position().y;
    };
    EXPECT_EQ(restingHeight(), 3);
    body.setKinematic(false);
    // The leg's underside is 1.5 below the thing's origin. Each change below lowers the resting
    // height, so the body also has to wake and fall again.
    EXPECT_NEAR(restingHeight(), 1.5f, 0.02f);
    leg.setLocalPosition(kUp * -0.5f);
    EXPECT_NEAR(restingHeight(), 1, 0.02f);
    hull.setMesh(pyramidMesh());
    leg.setParent(nullptr);
    leg.setPosition({5, 0, 0});
    EXPECT_NEAR(restingHeight(), 0, 0.02f);
    for (Vertex& vertex : hull.mesh()->editVertices()) vertex.position.y += 0.4f;
    // The vertices were edited in place, so the same mesh is set again to make the collider take
    // up its new shape. The base is now 0.4 above the origin, hence a rest at -0.4.
    hull.setMesh(hull.mesh());
    EXPECT_NEAR(restingHeight(), -0.4f, 0.02f);
}

}  // namespace
}  // namespace kb
