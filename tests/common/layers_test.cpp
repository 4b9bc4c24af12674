/*
 * Checks against the game's own physics settings which layers a ragdoll collides with.
 */
#include "common/layers.h"

#include <gtest/gtest.h>

namespace kb {
namespace {

TEST(Layers, ARagdollMeetsWhatIsSolidButNotThePlayersVehicleNorAnyZone) {
    using namespace Layer;
    const LayerMatrix layers = gamePhysics().layers;
    for (const Index other : {Scenery, Ground, AICar, Person, Ragdoll})
        EXPECT_TRUE(layers.meets(Ragdoll, other)) << other;
    for (const Index other : {MainCar, CarPart, Wheel, Beeper, TrafficWheel, Zone, KerbZone, TrafficZone, StopWall,
                              Detector, DetectorZone}) {
        // Asked both ways round, so that a pair switched off in one direction only would be
        // noticed.
        EXPECT_FALSE(layers.meets(Ragdoll, other)) << other;
        EXPECT_FALSE(layers.meets(other, Ragdoll)) << other;
    }
}

}  // namespace
}  // namespace kb
