#pragma once

#include "engine/physics/physics_settings.h"
#include "engine/render/mesh_renderer.h"

namespace kb {

/// A soft dark patch under the car. Its object hangs level at a fixed height, looking down and turned with the car, and
/// from there the mesh on it is draped over whatever the car stands on. It must have no turned parent.
class CarShadow : public Component {
public:
    Ref<Object> car;
    float heightS = 0;  ///< The object's height in the world, in metres.
    float carBase = 0;  ///< The height of the ground at rest, in the car's space.
    LayerMask ground = kAllLayers;

private:
    // It follows the car as that is drawn; moved in the physics step, it would trail by a step's travel.
    void onAfterFrame() override;
    void drape(const Mat4& carMatrix);
};

}  // namespace kb
