#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/cube_texture.h"

namespace kb {

class Scene;

/// Textures that every material's shader of a scene may read by name, and that go with the scene. While "_CubeMap" is
/// set, glossy surfaces reflect it in place of the sky; "_CubeMapBlur" serves the dim part of their reflections.
class ShaderGlobals {
public:
    static constexpr std::string_view kCubeMap = "_CubeMap";
    static constexpr std::string_view kCubeMapBlur = "_CubeMapBlur";

    void setTexture(std::string_view name, CubeTexturePtr texture);
    /// Null if it is not set.
    CubeTexturePtr cubeTexture(std::string_view name) const;
    const std::map<std::string, CubeTexturePtr, std::less<>>& cubeTextures() const { return cubes_; }

private:
    std::map<std::string, CubeTexturePtr, std::less<>> cubes_;
};

ShaderGlobals& shaderGlobalsOf(Scene& scene);

}  // namespace kb
