#pragma once

#include "engine/physics/physics_settings.h"

namespace kb {

namespace Layer {
enum Index : int {
    Scenery,       ///< Anything solid that stands on the ground; also everything without a collider.
    Ground,        ///< Roads, ramps and kerbs.
    MainCar,       ///< The one collider of the player's vehicle that zones notice.
    CarPart,       ///< Its other solid colliders.
    Wheel,         ///< Its wheels.
    Beeper,        ///< Its parking sensors.
    AICar,         ///< A traffic vehicle's body.
    TrafficWheel,  ///< Its wheels.
    Zone,          ///< Judges, portals, pickups and checkpoints: triggers for the player's vehicle alone.
    KerbZone,      ///< Triggers for the player's wheels alone.
    TrafficZone,   ///< Triggers for traffic alone.
    StopWall,      ///< Triggers that touch nothing; only rays find them.
    Person,        ///< The driver on foot.
    Detector,      ///< A trigger that goes with the player's vehicle and wakes traffic,
    DetectorZone,  ///< and the zones that it sets off.
    Ragdoll,       ///< A figure gone limp: it meets what is solid but the player's vehicle, and sets off no zone.
    Backdrop,      ///< Seen alone by the cube renders of a room: its walls, floor and lights, without what is on show.
    PersonZone,    ///< Triggers for the driver on foot alone: where they can get into the car.
};
}  // namespace Layer

/// Which layers meet. Most zones react to any collider at all, so this is what keeps them fair.
PhysicsSettings gamePhysics();

}  // namespace kb
