#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "menu/showroom_vehicle.h"

namespace kb::menus {

/// Builds and lights the studio: a polished floor inside a ring of windows on the city at dusk. Returns the turntable,
/// which lies flush with the floor at the origin.
Object& addStudio(Scene& scene);

/// Stands a vehicle on the turntable, with its shadow and reflection, at a scale that fills the picture.
ShowroomVehicle& addDisplayVehicle(Object& turntable, int car);

Camera& addStudioCamera(Object& object);

/// A camera's place, as it looks at the turntable.
struct Shot {
    float yaw;        ///< Degrees; at 180 it faces the front of a vehicle.
    float pitch;      ///< Degrees down.
    float range;      ///< metres
    float aimHeight;  ///< metres

    Pose pose() const;
};

}  // namespace kb::menus
