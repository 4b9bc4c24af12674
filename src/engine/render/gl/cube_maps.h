#pragma once

#include <memory>

#include "engine/render/cube_texture.h"
#include "engine/render/gl/frame_buffer.h"

namespace kb {
class Scene;
}

namespace kb::gl {

class WorldPass;

/// The device's copies of the cube textures that a scene's shaders read. A cube of the scene is drawn from its point
/// once, and a blurred one made from its source.
class CubeMaps {
public:
    CubeMaps(Device& device, WorldPass& world) : device_(device), world_(world) {}

    /// Makes whatever cube among the scene's shader globals the device has not got yet.
    void prepare(Scene& scene);
    /// False if the device has not got that cube.
    bool bind(int unit, const CubeTexture& cube) const;

private:
    struct Copy;

    Copy& make(Scene& scene, const CubeTexture& cube);
    void draw(Scene& scene, const CubeTexture& cube, Copy& copy);
    Copy* find(const CubeTexture& cube) const;

    Device& device_;
    WorldPass& world_;
    std::unique_ptr<FrameBuffer> face_;
};

}  // namespace kb::gl
