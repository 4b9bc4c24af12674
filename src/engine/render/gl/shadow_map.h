#pragma once

#include <array>

#include "engine/render/gl/device.h"
#include "engine/render/view.h"

namespace kb::gl {

/// The depth of the world as the sun sees it, in two cascades: a fine one just ahead of the camera and a wide one.
class ShadowMap {
public:
    static constexpr int kCascades = 2;

    explicit ShadowMap(Device& device);

    /// Places the cascades for that camera, binds the map and clears it.
    void begin(const View& view, Vec3 toSun);
    /// Directs drawing to a cascade.
    void select(int cascade) const;
    const Mat4& worldToClip(int cascade) const { return worldToClip_[cascade]; }
    /// One texel: in metres in each cascade, and as a fraction of a cascade's side.
    static Vec3 texelSizes();
    GLuint texture() const { return texture_; }

private:
    Name frame_, texture_;
    std::array<Mat4, kCascades> worldToClip_;
};

}  // namespace kb::gl
