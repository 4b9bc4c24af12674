/*
 * Checks what rays report: the exact distance and normal for each shape, which colliders they
 * skip, and whether a batch of rays agrees with single ones. Expected values are worked out by
 * hand in an object's own axes and turned into world space, or taken from the single ray as the
 * reference for the batch. The masks test moves things between rays without running a frame,
 * because queries have to see such changes at once.
 */
#include "engine/math/random.h"
#include "engine/physics/physics_test.h"

namespace kb {
namespace {

using RaycastTest = PhysicsTest;

TEST_F(RaycastTest, HitsEachShapeExactlyAndNotFromInside) {
    struct Case {
        std::function<void(Object&)> build;
        Vec3 from;  ///< Like the rest, in the object's axes; the ray runs along x.
        float distance;
        Vec3 normal;
    };
    // The pyramid rises 1 over a run of 0.5, so its west side's normal leans 2 outwards for each 1
    // up.
    const Vec3 slope = normalized(Vec3(-2, 1, 0));
    // The sphere is met at y = 0.6, where its surface is at x = -0.8, so the ray from -5 runs 4.2.
    // The capsule's straight part ends at y = 1 and -1: the ray at 0.9 meets the side at x = -0.5,
    // while the one at -1.3 is 0.3 below the lower cap's centre and meets it at x = -0.4. Half way
    // up the pyramid its side is at x = -0.25.
    const Case cases[] = {
        {[](Object& o) {
             // Scale stretches the offset as well as the size: the centre moves to 0.75 and the
             // half width becomes 1.5, so the near face is at -0.75, which is 4.25 from the start.
             o.setLocalScale({3, 1, 1}).add<BoxCollider>(kOne, kRight * 0.25f);
         },
         {-5, 0, 0},
         4.25f,
         -kRight},
        {[](Object& o) { o.add<SphereCollider>(1); }, {-5, 0.6f, 0}, 4.2f, {-0.8f, 0.6f, 0}},
        {[](Object& o) { o.add<CapsuleCollider>(0.5f, 3); }, {-5, 0.9f, 0}, 4.5f, -kRight},
        {[](Object& o) { o.add<CapsuleCollider>(0.5f, 3); }, {-5, -1.3f, 0}, 4.6f, {-0.8f, -0.6f, 0}},
        {[](Object& o) { o.add<MeshCollider>(pyramidMesh()); }, {-5, 0.5f, 0}, 4.75f, slope},
        {[](Object& o) {
             // Mirroring reverses the winding of the triangles, yet the normal must still point
             // outwards.
             o.setLocalScale({1, 1, -1}).add<MeshCollider>(pyramidMesh());
         },
         {-5, 0.5f, 0},
         4.75f,
         slope},
        {[](Object& o) { o.add<MeshCollider>(pyramidMesh()).setTrigger(true); }, {-5, 0.5f, 0}, 4.75f, slope},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        // The object is moved and turned about all three axes, so an answer left in local space
        // would not match.
        Object& object = scene().add("Shape", {10, 20, 30}, euler(20, 70, 10));
        c.build(object);
        frames();
        const Vec3 from = object.position() + object.directionToWorld(c.from);
        // The direction is 7 long on purpose: distances must still come out in metres and not in
        // multiples of it.
        const std::optional<RayHit> hit = world().raycast(from, object.right() * 7.0f, INFINITY);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, c.distance, 0.002f);
        EXPECT_TRUE(near(hit->normal, object.directionToWorld(c.normal), 0.002f));
        // A line ending 1 cm short of the surface finds nothing, and neither does a ray starting 1
        // cm inside, even though it leaves through the far side.
        EXPECT_FALSE(world().linecast(from, hit->point - object.right() * 0.01f));
        EXPECT_FALSE(world().raycast(hit->point + object.right() * 0.01f, object.right(), 100));
        object.destroy();
    }
}

TEST_F(RaycastTest, HeedsMasksAndZoneLayersAndSeesChangesAtOnce) {
    constexpr int kZoneLayer = 4;
    // Rays pass through triggers on these layers only. Zone is such a trigger and is skipped;
    // Blocker is a trigger on another layer and Wall is solid, so both are hit.
    game.physics().zoneLayers = layerMask(kZoneLayer);
    addZone("Zone", {0, 0, 2}).setLayer(kZoneLayer);
    Object& blocker = addZone("Blocker", {0, 0, 4}).setLayer(1);
    Object& wall = addBox("Wall", {0, 0, 6}).setLayer(kZoneLayer);
    Object& car = scene().add("Car", {0, 0, 8});
    car.add<RigidBody>().useGravity = false;
    car.addChild("Hull").add<BoxCollider>();
    frames();

    const auto firstAhead = [&](LayerMask layers = kAllLayers) {
        const std::optional<RayHit> hit = world().raycast(kZero, kForward, 20, layers);
        // owner() names the object that carries the body, so a hit on Hull is reported as Car.
        return hit ? hit->collider->owner().name : "nothing";
    };
    EXPECT_EQ(firstAhead(), "Blocker");
    EXPECT_EQ(firstAhead(~layerMask(1)), "Wall");
    blocker.setActive(false);
    wall.setPosition({3, 0, 6});
    EXPECT_EQ(firstAhead(), "Car");
    // At x = 3 the unit wall is clear of the ray. Seven times as wide, it reaches from -0.5 to 6.5
    // and covers x = 0 again.
    wall.setLocalScale({7, 1, 1});
    EXPECT_EQ(firstAhead(), "Wall");
    EXPECT_EQ(firstAhead(layerMask(9)), "nothing");
}

/// Rays that share one search of the trees strike what each would strike alone, among scenery, bodies and zones packed
/// closely enough that their branches overlap.
TEST_F(RaycastTest, RaysCastTogetherStrikeWhatEachStrikesAlone) {
    // The fixed seed makes a failure repeatable.
    Random random(7);
    for (int i = 0; i < 300; ++i) {
        const Vec3 place(random.range(-6, 6), random.range(-1, 1), random.range(-6, 6));
        const Vec3 size(random.range(0.05f, 2), random.range(0.05f, 0.6f), random.range(0.05f, 2));
        const Quat turn = euler(random.range(-20, 20), random.range(0, 360), 0);
        Object& thing = i % 7 == 0 ? addZone("Zone", place, size, turn) : addBox("Box", place, size, turn);
        thing.setLayer(i % 3);
        if (i % 11 == 0) thing.add<RigidBody>().useGravity = false;
        if (i % 13 == 0) scene().add("Pyramid", place, turn).add<MeshCollider>(pyramidMesh());
    }
    frames();

    int struck = 0;
    for (int round = 0; round < 200; ++round) {
        const Vec3 middle(random.range(-6, 6), random.range(1, 3), random.range(-6, 6));
        const Vec3 down = normalized(Vec3(random.range(-0.3f, 0.3f), -1, random.range(-0.3f, 0.3f)));
        std::vector<Vec3> origins;
        origins.reserve(4);
        for (int corner = 0; corner < 4; ++corner) {
            origins.push_back(middle + Vec3(random.range(-1.5f, 1.5f), random.range(-0.2f, 0.2f), random.range(-2, 2)));
        }
        const float length = random.range(0.5f, 4);
        // Every fourth round sees all layers and the others a single one, so the shared search
        // must filter as the single one does.
        const LayerMask layers = round % 4 == 0 ? kAllLayers : layerMask(round % 3);
        const std::vector<std::optional<RayHit>> together = world().raycasts(origins, down, length, layers);
        ASSERT_EQ(together.size(), origins.size());
        for (std::size_t i = 0; i < origins.size(); ++i) {
            const std::optional<RayHit> alone = world().raycast(origins[i], down, length, layers);
            ASSERT_EQ(together[i].has_value(), alone.has_value());
            if (!alone) continue;
            ++struck;
            EXPECT_EQ(together[i]->collider.get(), alone->collider.get());
            // Equality is exact because both ways must choose the same collider by the same
            // arithmetic; a tolerance could hide a different one at nearly the same distance.
            EXPECT_EQ(together[i]->distance, alone->distance);
            EXPECT_EQ(together[i]->normal, alone->normal);
        }
    }
    // Without this the test would also pass if all the rays missed.
    EXPECT_GT(struck, 200);  // many rays strike something
}

}  // namespace
}  // namespace kb
