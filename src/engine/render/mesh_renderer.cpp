/*
 * Replaces a shared mesh or material with a copy the first time a renderer asks to change it.
 */
#include "engine/render/mesh_renderer.h"

namespace kb {

template <class T>
T& MeshRenderer::own(std::shared_ptr<T>& asset) {
    if (!asset) throw Miss("no " + typeName(typeid(T)) + " on \"" + object().path() + "\"");
    // Copies made here are remembered weakly, so the record does not keep them alive.
    if (std::ranges::none_of(copies_, [&](const auto& copy) { return copy.lock() == asset; })) {
        asset = std::make_shared<T>(*asset);
        std::erase_if(copies_, [](const auto& copy) { return copy.expired(); });
        copies_.push_back(asset);
    }
    return *asset;
}

Material& MeshRenderer::ownMaterial(int slot) {
    return own(materials[slot]);
}

Mesh& MeshRenderer::ownMesh() {
    return own(mesh);
}

}  // namespace kb
