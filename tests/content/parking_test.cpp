/*
 * Loads the car park and probes it with rays against the scenery layer: those outwards from above
 * its middle must be stopped at each degree, while those along the lap and across a free bay of
 * each kind must meet nothing.
 */
#include "content/scenes/parking.h"

#include "common/layers.h"
#include "content/scenery/paths.h"
#include "content/scenes/parking_layout.h"
#include "engine/physics/physics_world.h"
#include "support/game_test.h"

namespace kb {
namespace {

using CarPark = GameTest;

TEST_F(CarPark, IsClosedAllRoundAndItsLapAndPracticeBaysAreClear) {
    game.physics() = gamePhysics();
    game.scenes().add("Parking", buildParking);
    game.scenes().load("Parking");
    frames(2);
    PhysicsWorld& world = scene().system<PhysicsWorld>();
    const auto blocked = [&](Vec3 from, Vec3 to) {
        return world.raycast(from, to - from, distance(from, to), layerMask(Layer::Scenery)).has_value();
    };

    const Vec3 aboveEverything(0, 6, 0);
    for (int bearing = 0; bearing < 360; ++bearing) {
        EXPECT_TRUE(blocked(aboveEverything, aboveEverything + euler(0, bearing, 0) * kForward * 90.0f)) << bearing;
    }
    for (const float side : {-1.6f, 0.0f, 1.6f}) {
        const Path lap = paths::offset(parking::lap(), side, 0.4f);
        for (std::size_t i = 1; i < lap.size(); ++i) EXPECT_FALSE(blocked(lap[i - 1], lap[i])) << i;
    }
    for (int kind = 0; kind <= static_cast<int>(parking::BayKind::LargeParallel); ++kind) {
        const parking::Bay bay = parking::freeBay(static_cast<parking::BayKind>(kind));
        // The corner lies 0.4 of the bay's size from its middle, so the ray runs along the
        // diagonal of the inner 80 %, half a metre up, and what stands on the bay's edge does not
        // count.
        const Vec3 middle = bay.center + kUp * 0.5f,
                   corner = euler(0, bay.heading, 0) * Vec3(bay.size.x, 0, bay.size.y) * 0.4f;
        EXPECT_FALSE(blocked(middle - corner, middle + corner)) << kind;
    }
}

}  // namespace
}  // namespace kb
