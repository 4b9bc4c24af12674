#pragma once

#include "engine/render/roster.h"
#include "engine/render/view.h"

namespace kb {

struct SightLine {
    Vec3 origin;
    Vec3 direction;  ///< Of length 1.
};

/// Looks along its object's z axis, while it is enabled. Its settings are those of Lens.
class Camera : public Rostered<Camera>, public Lens {
public:
    float depth = 0;  ///< Cameras of greater depth draw later, over the others.

    /// The running camera that fills the screen: of several, the deepest that has a background.
    static Ref<Camera> main(Scene& scene);

    /// x and y are pixels from the bottom left of the screen; z is metres in front of the camera, negative behind it.
    Vec3 worldToScreen(Vec3 point) const;
    /// From the near plane through that pixel.
    SightLine screenToRay(Vec2 pixel) const;

    View view() const;
    /// The present view, after the last view of each target that the camera has left since this was last called. So a
    /// camera that serves several targets in turn fills them all even when only some frames are drawn.
    std::vector<View> takeViews();

private:
    void onAfterFrame() override;

    std::vector<View> undrawn_;
};

}  // namespace kb
