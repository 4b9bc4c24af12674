/*
 * Keeps a scene's named cube textures in one of the scene's systems, so that all who ask for the
 * same scene share them.
 */
#include "engine/render/shader_globals.h"

#include "engine/scene/scene.h"

namespace kb {
namespace {

struct SceneShaderGlobals : SceneSystem, ShaderGlobals {
    explicit SceneShaderGlobals(Scene&) {}
};

}  // namespace

// Null removes the name, so the map holds no null textures and cubeTexture() returns null just for
// names that are not set.
void ShaderGlobals::setTexture(std::string_view name, CubeTexturePtr texture) {
    if (!texture) {
        if (const auto found = cubes_.find(name); found != cubes_.end()) cubes_.erase(found);
        return;
    }
    cubes_.insert_or_assign(std::string(name), std::move(texture));
}

CubeTexturePtr ShaderGlobals::cubeTexture(std::string_view name) const {
    const auto found = cubes_.find(name);
    return found == cubes_.end() ? nullptr : found->second;
}

ShaderGlobals& shaderGlobalsOf(Scene& scene) {
    return scene.system<SceneShaderGlobals>();
}

}  // namespace kb
