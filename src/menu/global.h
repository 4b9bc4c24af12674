#pragma once

#include "engine/render/camera.h"

namespace kb {

/// Gives the showroom's labels and flares the main camera.
class Global : public Component {
public:
    static inline Ref<Global> Instance;  ///< The one made last.

    Ref<Object> mainCameraTransform;
    Ref<Camera> mainCamera;

private:
    void onCreate() override { Instance = *this; }
};

/// The product of each pair of coordinates.
constexpr Vec3 MultiplayEachElement(Vec3 sourceVector3, Vec3 targetVector3) {
    return sourceVector3 * targetVector3;
}

}  // namespace kb
