/*
 * Tests the dent arithmetic on bare vertices, then a whole car that is driven into a wall at known
 * speeds. The fixture builds the car with a nose mesh, a hull, a loose mirror and glass, wires
 * them to the damage component and lets frames pass. Each launch puts the car back at its start
 * but keeps the damage it has, so several hits in one test add up. Repairing, by key or by call,
 * takes seconds of running time and must bring back what was there before.
 */
#include "common/car_index.h"
#include "common/settings.h"
#include "common/tags.h"
#include "engine/input/input.h"
#include "engine/physics/physics_test.h"
#include "presentation/shatter_part.h"
#include "presentation/vehicle_damage.h"

namespace kb {
namespace {

/// A row of vertices across the car's nose, one every 0.1 m of height.
MeshPtr noseMesh() {
    // Eleven vertices from y = -0.5 to 0.5, so number 5 is the one at the middle of the nose.
    std::vector<Vertex> vertices;
    for (int i = 0; i <= 10; ++i) vertices.push_back({{0, -0.5f + 0.1f * static_cast<float>(i), 2}, -kForward});
    return std::make_shared<Mesh>(vertices, std::vector<Mesh::Indices>{{}});
}

TEST(Dents, FallOffTowardsTheEdgeOfTheRadiusAndNeverGoFurtherThanAllowed) {
    const DentLimits limits;
    const Vec3 impact = -kForward * 0.2f;  // 10 m/s of impact
    struct Case {
        float distance;
        float least, most;  ///< Of the move: the share of the impact, give or take the jitter.
    };
    // The impact is 0.2 long and the jitter gets 0.1 either way. At the centre that allows 0.1 to
    // 0.3; half-way out, where half the impact is left, 0 to 0.2; at 1 m nothing may move at all.
    for (const auto& [distance, least, most] : {Case{0, 0.1f, 0.3f}, Case{0.5f, 0, 0.2f}, Case{1, 0, 0}}) {
        std::vector<Vertex> original{{{0, distance, 0}}};
        std::vector<Vertex> vertices = original;
        // With a single vertex the returned total has to equal that vertex's own move.
        const float moved = dentVertices(vertices, original, kZero, impact, limits, 7);
        const float move = length(vertices[0].position - original[0].position);
        EXPECT_GE(move, least - 1e-6f) << "at " << distance;
        EXPECT_LE(move, most + 1e-6f) << "at " << distance;
        EXPECT_FLOAT_EQ(moved, move) << "at " << distance;
    }

    std::vector<Vertex> original{{kZero}, {kZero}, {{0, 0.3f, 0}}};
    std::vector<Vertex> vertices = original;
    // Twenty hits of about 0.2 each would add up to some 4 m, so the vertex ends at the 0.5 limit,
    // measured from its original place.
    for (std::uint64_t impactSeed = 0; impactSeed < 20; ++impactSeed) {
        dentVertices(vertices, original, kZero, impact, limits, impactSeed);
    }
    EXPECT_NEAR(length(vertices[0].position - original[0].position), 0.5f, 1e-5f);
    // Vertices that share a place must get the same jitter, or the surface would tear open along
    // its seams.
    EXPECT_EQ(vertices[0].position, vertices[1].position) << "two copies of a vertex parted";
    EXPECT_TRUE(straightenVertices(vertices, original, 1, 0.002f));
}

class DamageTest : public PhysicsTest {
protected:
    static constexpr float kWall = 6;

    DamageTest() {
        game.store().set(keys::kCar, Car::G70);
        game.store().set(keys::kDamage, 1);
        addBox("Wall", {0, 0, kWall + 0.5f}, {20, 4, 1});

        // A slim car, so that a contact anywhere on its nose points at its middle.
        body.useGravity = false;
        car.add<BoxCollider>(Vec3(0.2f, 0.2f, 4));
        Object& shell = car.addChild("Shell");
        shell.add<MeshRenderer>(noseMesh(), materials::matt());
        Object& hull = car.addChild("Hull");
        // A trigger, so the hull takes no part in the collision itself and is only there to be
        // reshaped.
        hull.add<MeshCollider>(pyramidMesh()).setTrigger(true);
        hull.setLocalPosition({0, 0, 1.5f});
        Object& node = car.addChild("Mirror", {0, 0, 1.9f});

        screen.add<MeshRenderer>(noseMesh(), materials::glass());
        // Five material slots, so that a test can tell the glass slot, number 4, from its
        // neighbours.
        glass.rendDoor =
            screen.addChild("Glazing").add<MeshRenderer>(noseMesh(), std::vector<MaterialPtr>(5, materials::glass()));
        glass.brokenMaterialPre = materials::glass(kWhite);
        glass.brokenMaterial = materials::glass(kBlack);
        glass.brokenMaterialBefore = screen.get<MeshRenderer>()->materials[0];
        glass.shatterParticles = screen.addChild("Pieces").add<ParticleSystem>();
        glass.shatterParticles2 = screen.addChild("Crumbs").add<ParticleSystem>();
        glass.smokeParticles = screen.addChild("Smoke").add<ParticleSystem>();
        glass.shatterSnd = screen.add<AudioSource>();
        glass.Airbag = car.addChild("Airbag").setActive(false);
        glass.UIAirbag = car.addChild("UIAirbag").setActive(false);

        damage.DownCamera = scene().add("Inside").add<Camera>();
        damage.sparks = scene().add("Sparks").add<ParticleSystem>();
        damage.meshesG70 = {shell.get<MeshRenderer>()};
        damage.collidersG70 = {hull.get<MeshCollider>()};
        damage.nodes = {node};
        damage.Shatt = glass;
        // Has to stay last: the component is added before its fields are filled, and no frame may
        // pass until they are.
        frames();
    }

    /// Sends the car from its start straight at the wall.
    void launch(float speed) {
        body.setVelocity(kZero);
        body.setAngularVelocity(kZero);
        car.setPosition(kZero).setRotation(kNoRotation);
        // Lets one step pass at rest in the new place before the car gets its speed.
        steps(1);
        body.setVelocity(kForward * speed);
    }
    void ram(float speed) {
        launch(speed);
        // The wall's face is 4 m ahead of the nose. Even at 10 m/s the car is there after 0.4 s,
        // so one second covers the hit.
        run(1);
    }
    Vec3 noseAt(int vertex) const { return car.find("Shell")->get<MeshRenderer>()->mesh->vertices()[vertex].position; }

    Object& car = scene().add("Car");
    RigidBody& body = car.add<RigidBody>(1000);
    Object& screen = car.addChild("Windscreen");
    ShatterPart& glass = screen.add<ShatterPart>();
    VehicleDamage& damage = car.add<VehicleDamage>();
};

TEST_F(DamageTest, AHitDentsTheNoseInwardsAndTheHullAndMovesTheLooseParts) {
    // Copied before the hit, to compare with the dented hull and again with the repaired one.
    const Vec3 hull = damage.colliders[0]->mesh()->vertices()[1].position;
    const Vec3 centre = body.centerOfMass();
    ram(10);
    EXPECT_GT(damage.meshDamage(), 0);
    EXPECT_LT(noseAt(5).z, 2 - 0.05f) << "the nose went outwards";
    EXPECT_GE(noseAt(5).z, 2 - 0.5f);
    EXPECT_GT(damage.colliderDamage(), 0);
    EXPECT_NE(damage.colliders[0]->mesh()->vertices()[1].position, hull);
    EXPECT_GT(damage.nodeDamage(), 0);
    // The hull's shape has changed, but the body's balance must not change with it.
    EXPECT_EQ(body.centerOfMass(), centre);
    EXPECT_EQ(damage.shatterhk, 0) << "10 m/s is no crash for the glass";

    game.input().keyDown(Key::R);
    frames();
    game.input().keyUp(Key::R);
    ASSERT_TRUE(damage.isRepairing());
    run(6);
    EXPECT_FALSE(damage.isRepairing());
    EXPECT_EQ(noseAt(5), Vec3(0, 0, 2));
    EXPECT_EQ(damage.colliders[0]->mesh()->vertices()[1].position, hull);
    EXPECT_EQ(car.find("Mirror")->localPosition(), Vec3(0, 0, 1.9f));
}

TEST_F(DamageTest, HitsWhileDamageIsOffAreLetGoAndLeaveNoDentWhenItComesOn) {
    damage.DamageActive = 0;
    ram(10);
    EXPECT_GT(damage.sparks->count(), 0) << "sparks fly whether or not the car dents";
    damage.DamageActive = 1;
    // A hit that had been kept for later would show up as a dent in this second.
    run(1);
    EXPECT_EQ(damage.meshDamage(), 0);
    EXPECT_EQ(noseAt(5), Vec3(0, 0, 2));
}

TEST_F(DamageTest, NothingComesOfTouchingTheCarOfFreeDriving) {
    // The same wall and speed as in the test that dents the car; only the tag differs.
    scene().find("Wall")->tag = tags::kFreeJuhang;
    ram(10);
    EXPECT_EQ(damage.meshDamage(), 0);
    EXPECT_EQ(damage.sparks->count(), 0);
}

TEST_F(DamageTest, AHardHitCracksTheGlassAndAHarderOneShattersItLater) {
    ram(30);  // a score of 9, which on whole glass only cracks it
    EXPECT_EQ(damage.shatterhk, 1);
    EXPECT_EQ(glass.rendDoor->materials[4], glass.brokenMaterialPre);
    EXPECT_NE(glass.rendDoor->materials[3], glass.brokenMaterialPre) << "only the glass slot of the vehicle's row";
    EXPECT_TRUE(glass.Airbag->activeSelf());
    EXPECT_FLOAT_EQ(damage.DownCamera->nearClip, 0.1f);

    // The score is 0.3 for each m/s: 25 gives 7.5, which leaves cracked glass as it is, while 30
    // gives 9, which shatters it. On whole glass the same 9 had only cracked it.
    ram(25);  // a score of 7.5
    EXPECT_EQ(damage.shatterhk, 1);
    launch(30);
    // Steps on only until the hit has counted, to catch the moment before the glass changes. A
    // full `ram` would run past the delay. The wall is about 0.13 s away at this speed.
    ASSERT_TRUE([&] {
        for (int step = 0; step < 100 && damage.shatterhk != 2; ++step) steps(1);
        return damage.shatterhk == 2;
    }());
    EXPECT_NE(car.find("Windscreen")->get<MeshRenderer>()->materials[0], glass.brokenMaterial) << "too soon";
    run(0.35f);
    EXPECT_EQ(car.find("Windscreen")->get<MeshRenderer>()->materials[0], glass.brokenMaterial);
    EXPECT_GT(glass.smokeParticles->count(), 0);

    damage.Repair();
    // The glass, the airbag, the smoke and the inside camera's near plane all have to be back by
    // the end of the repair.
    run(8);
    EXPECT_EQ(damage.shatterhk, 0);
    EXPECT_EQ(car.find("Windscreen")->get<MeshRenderer>()->materials[0], glass.brokenMaterialBefore);
    EXPECT_FALSE(glass.Airbag->activeSelf());
    EXPECT_FALSE(glass.smokeParticles->playing());
    EXPECT_FLOAT_EQ(damage.DownCamera->nearClip, 0.17f);
}

}  // namespace
}  // namespace kb
