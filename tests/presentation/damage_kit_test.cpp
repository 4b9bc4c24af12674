/*
 * Takes a bonnet off a car and puts it back, and drives a second car into a wall to dent its shell
 * and break its glass, all through real physics steps. Both cars are built by hand from boxes and
 * float without gravity, so that only the forces of the test move them. The fixtures wire the
 * components up first and then let frames pass; the tests set speeds, run the physics and read the
 * results from the scene. The denting car is modelled in centimetres and scaled to metres, so its
 * vertices and its world positions differ by a factor of 100.
 */
#include "common/car_index.h"
#include "common/settings.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/physics/physics_test.h"
#include "presentation/damage_system.h"
#include "presentation/detachable_part.h"
#include "presentation/shatter_part.h"

namespace kb {
namespace {

class DetachTest : public PhysicsTest {
protected:
    DetachTest() {
        body.useGravity = false;
        car.add<BoxCollider>(Vec3(2, 1, 4));
        Object& bonnet = car.addChild("Bonnet", {0, 0.6f, 1.5f});
        bonnet.add<BoxCollider>(Vec3(1.6f, 0.1f, 1));
        part = bonnet.add<DetachablePart>();
        part->parentBody = body;
        part->mass = 10;
        part->breakForce = 1e5f;  // a throw would break the hinge of a mere bonnet
        // The hinge sits on the bonnet's rear edge, half of its 1 m depth behind its middle. In
        // the car's space that is z = 1.5 - 0.5 = 1, the point the test measures against.
        part->joints = {{.hingeAnchor = {0, 0, -0.5f}, .useLimits = true, .minLimit = -60, .maxLimit = 60}};
        frames();
    }

    Object& car = scene().add("Car", {0, 0.5f, 0});
    RigidBody& body = car.add<RigidBody>(1000);
    Ref<DetachablePart> part;
};

TEST_F(DetachTest, APartComesOffOnItsHingeOrFreeAndGoesBackWhereItWas) {
    // The second pass starts from the part that the first one put back, so it also shows that a
    // reattached part can come off again.
    for (const bool hinged : {true, false}) {
        part->Detach(hinged);
        // The part's 10 kg leave the car's 1000 at once, before any frame has passed.
        EXPECT_EQ(body.mass, 990);
        frames();
        Object& bonnet = part->object();
        ASSERT_TRUE(bonnet.tryGet<RigidBody>());
        bonnet.get<RigidBody>()->setVelocity(kUp * 3.0f);  // thrown up: a hinged part swings open, a free one flies
        run(0.5f);
        // How far the hinge's point on the bonnet has moved from the same point on the car: close
        // to 0 while the hinge holds, however far the bonnet swings.
        const float pinToCar = distance(bonnet.pointToWorld({0, 0, -0.5f}), car.pointToWorld({0, 0.6f, 1}));
        if (hinged) {
            EXPECT_LT(pinToCar, 0.05f) << "the hinge let go";
        } else {
            EXPECT_GT(pinToCar, 0.15f) << "a free part stayed on";
        }

        part->Reattach();
        frames();
        EXPECT_EQ(bonnet.parent(), &car);
        EXPECT_EQ(bonnet.localPosition(), Vec3(0, 0.6f, 1.5f));
        EXPECT_FALSE(bonnet.tryGet<RigidBody>());
        EXPECT_FALSE(bonnet.tryGet<HingeJoint>());
        EXPECT_EQ(body.mass, 1000);
    }
}

/// A box of 2 × 1 × 4 m, modelled in centimetres as the second dent component expects.
MeshPtr centimetreBox() {
    // No vertices lie between z = -150 and 150, so each belongs clearly to the nose or to the
    // tail. The mesh has no triangles, as only the positions matter.
    std::vector<Vertex> vertices;
    for (const float x : {-100.0f, -75.0f, -50.0f, -25.0f, 0.0f, 25.0f, 50.0f, 75.0f, 100.0f})
        for (const float y : {-50.0f, 0.0f, 50.0f})
            for (const float z : {-200.0f, -150.0f, 150.0f, 200.0f}) vertices.push_back({{x, y, z}});
    return std::make_shared<Mesh>(vertices, std::vector<Mesh::Indices>{{}});
}

class DentSystemTest : public PhysicsTest {
protected:
    void build(int vehicle) {
        // Stored before the dent component is added, because the choice of vehicle decides whether
        // that component stays enabled.
        game.store().set(keys::kCar, vehicle);
        addBox("Wall", {0, 0, 6.5f}, {20, 4, 1});
        car.setLocalScale(Vec3(0.01f));
        body.useGravity = false;
        car.add<BoxCollider>(Vec3(200, 100, 400));
        car.add<MeshCollider>(MeshBuilder().box(kZero, {200, 100, 400}).build());
        car.add<MeshRenderer>(centimetreBox(), materials::matt());
        Object& screen = car.addChild("Windscreen");
        screen.add<MeshRenderer>(centimetreBox(), materials::glass());
        glass = screen.add<ShatterPart>();
        // One renderer stands in for all three doors.
        glass->rendDoor = glass->rendDoor2 = glass->rendDoor3 = screen.addChild("Glazing").add<MeshRenderer>(
            centimetreBox(), std::vector<MaterialPtr>(2, materials::glass()));
        glass->brokenMaterialPre = materials::glass(kWhite);
        glass->brokenMaterial = materials::glass(kBlack);
        glass->Airbag = car.addChild("Airbag").setActive(false);
        glass->UIAirbag = car.addChild("UIAirbag").setActive(false);
        glass->shatterSnd = screen.add<AudioSource>();
        for (const char* name : {"Pieces", "Crumbs", "Smoke"}) screen.addChild(name).add<ParticleSystem>();
        glass->shatterParticles = screen.find("Pieces")->get<ParticleSystem>();
        glass->shatterParticles2 = screen.find("Crumbs")->get<ParticleSystem>();
        glass->smokeParticles = screen.find("Smoke")->get<ParticleSystem>();
        dents = car.add<DamageSystemScript>();
        dents->Shatt = dents->Shatt2 = glass;
        dents->optionalMeshList2 = {car.get<MeshRenderer>()};
        frames();
    }

    Object& car = scene().add("Car");
    RigidBody& body = car.add<RigidBody>(1000);
    Ref<ShatterPart> glass;
    Ref<DamageSystemScript> dents;
};

TEST_F(DentSystemTest, OnlyItsTwoVehiclesUseItAndTheMeshCollider) {
    build(Car::Aven);
    EXPECT_FALSE(dents->enabled());
    EXPECT_TRUE(car.get<BoxCollider>()->enabled());
    EXPECT_FALSE(car.get<MeshCollider>()->enabled());
    // Switching damage on by hand overrides the choice made for the vehicle, and the box gives way
    // to the mesh collider.
    dents->DamageButton(true);
    EXPECT_TRUE(dents->enabled());
    EXPECT_FALSE(car.get<BoxCollider>()->enabled());
}

TEST_F(DentSystemTest, AVeryHardHitPushesTheNoseInAndCracksAndShattersTheGlass) {
    build(Car::Camaro);
    ASSERT_TRUE(dents->enabled());
    EXPECT_FALSE(car.get<BoxCollider>()->enabled());
    // The nose is at z = 2 and the wall's face at 6, so at 40 m/s they meet after 0.1 s. The first
    // look, at 0.15 s, finds the glass cracked; the second, at 0.55 s, finds it shattered.
    body.setVelocity(kForward * 40.0f);
    run(0.15f);
    EXPECT_EQ(dents->shatterhk, 1);
    EXPECT_TRUE(glass->Airbag->activeSelf());
    EXPECT_EQ(car.find("Windscreen")->get<MeshRenderer>()->materials[0], glass->brokenMaterialPre);
    run(0.4f);
    EXPECT_EQ(car.find("Windscreen")->get<MeshRenderer>()->materials[0], glass->brokenMaterial);

    const std::vector<Vertex>& now = car.get<MeshRenderer>()->mesh->vertices();
    const MeshPtr box = centimetreBox();
    const std::vector<Vertex>& made = box->vertices();
    int pushedIn = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
        // In centimetres: a vertex counts once it has gone in by more than 1 cm.
        if (made[i].position.z == 200) pushedIn += now[i].position.z < 199;
        if (made[i].position.z < 0) {
            EXPECT_EQ(now[i].position, made[i].position) << "the tail is out of reach";
        }
    }
    EXPECT_GT(pushedIn, 0) << "the nose must go in";
}

}  // namespace
}  // namespace kb
