/*
 * Builds the physics settings as a list of what may meet: all pairs of layers are switched off
 * first and the wanted ones switched on afterwards, so the order matters.
 */
#include "common/layers.h"

namespace kb {

PhysicsSettings gamePhysics() {
    using namespace Layer;
    constexpr LayerMask kSolids = layerMask(Scenery, Ground, MainCar, CarPart, AICar, Person);

    PhysicsSettings physics;
    LayerMatrix& layers = physics.layers;
    layers.set(kAllLayers, kAllLayers, false);
    layers.set(kSolids, kSolids, true);
    // Wheels meet the ground and scenery but none of the car layers, so a wheel cannot push
    // against its own vehicle's body.
    layers.set(layerMask(Wheel, TrafficWheel), layerMask(Scenery, Ground), true);
    layers.set(layerMask(Beeper), layerMask(Scenery, AICar), true);
    layers.set(layerMask(Zone), layerMask(MainCar), true);
    layers.set(layerMask(KerbZone), layerMask(Wheel), true);
    layers.set(layerMask(TrafficZone), layerMask(AICar), true);
    layers.set(layerMask(Detector), layerMask(DetectorZone), true);
    layers.set(layerMask(Ragdoll), layerMask(Scenery, Ground, AICar, Person, Ragdoll), true);
    layers.set(layerMask(PersonZone), layerMask(Person), true);
    physics.zoneLayers = layerMask(Zone, KerbZone, TrafficZone, Beeper, Detector, DetectorZone, PersonZone);
    return physics;
}

}  // namespace kb
