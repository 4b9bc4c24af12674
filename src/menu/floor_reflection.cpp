/*
 * Builds a second tree of objects with the same nesting as the model, under a parent flipped in y,
 * and copies poses, meshes and materials to it after each frame. Because the nesting matches,
 * local poses can be copied as they are.
 */
#include "menu/floor_reflection.h"

namespace kb {

void FloorReflection::onCreate() {
    // The flip puts a point at height 0.5 at -0.5.
    addTwins(*model_, object().addChild("Reflection").setLocalScale({1, -1, 1}));
    // Gives the twins their poses and meshes at once, without waiting for the first frame's end.
    onAfterFrame();
}

void FloorReflection::addTwins(Object& original, Object& parent) {
    if (original.name == "Interior") return;  // hidden behind the dark glass
    Object& image = parent.addChild("Image");
    if (original.tryGet<MeshRenderer>()) {
        auto& renderer = image.add<MeshRenderer>();
        renderer.castsShadows = false;
        renderer.lowestQuality = Quality::Medium;
    }
    // A parent is listed before its children, so its image is switched on or off before theirs ask
    // whether they are active in the scene.
    twins_.push_back({original, image});
    for (const auto& child : original.children()) addTwins(*child, image);
}

void FloorReflection::onAfterFrame() {
    for (const auto& [original, image] : twins_) {
        image->setActive(original && original->activeSelf());
        if (!image->activeInScene()) continue;
        image->setLocalPosition(original->localPosition())
            .setLocalRotation(original->localRotation())
            .setLocalScale(original->localScale());

        auto* renderer = image->tryGet<MeshRenderer>();
        if (!renderer) continue;
        const MeshRenderer& source = *original->get<MeshRenderer>();
        renderer->setEnabled(source.enabled());
        renderer->mesh = source.mesh;
        renderer->materials = source.materials;
        std::ranges::replace_if(
            renderer->materials, [](const MaterialPtr& material) { return material && !material->solid(); }, dark_);
    }
}

}  // namespace kb
