#include "engine/render/draw_list.h"

namespace kb {

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::touches(const Bounds& box) const {
    const Vec4 middle(box.center(), 1);
    const Vec3 reach = box.size() / 2.0f;
    return std::ranges::all_of(planes_,
                               [&](Vec4 plane) { return dot(plane, middle) + dot(glm::abs(Vec3(plane)), reach) >= 0; });
}

void DrawList::collect(Scene& scene, const Query& query) {
    for (auto* items : {&solids, &decals, &translucent}) items->clear();
    const Frustum frustum(query.worldToClip);
    for (const MeshRenderer* renderer : MeshRenderer::runningIn(scene)) {
        if (!renderer->mesh || renderer->mesh->bounds().empty() || renderer->lowestQuality > query.quality) continue;
        if (!onLayers(*renderer, query.layerMask) || (query.shadowCastersOnly && !renderer->castsShadows)) continue;

        const Mat4 toWorld = renderer->object().drawnMatrix();
        const Bounds bounds = renderer->mesh->bounds().transformed(toWorld);
        const float gap = distanceTo(bounds, query.eye) / detailAt(query.quality).distanceScale;
        if (gap > renderer->drawDistance || !frustum.touches(bounds)) continue;

        const Mesh& mesh =
            renderer->coarseMesh && gap > renderer->coarseDistance ? *renderer->coarseMesh : *renderer->mesh;
        for (std::size_t slot = 0; slot < std::min(mesh.slots().size(), renderer->materials.size()); ++slot) {
            const Material* material = renderer->materials[slot].get();
            if (material) add({&mesh, slot, material, toWorld, bounds, distance(bounds.center(), query.eye)});
        }
    }
}

void DrawList::add(const DrawItem& item) {
    if (item.mesh->slots()[item.slot].empty()) return;
    (item.material->solid() ? solids : item.material->decal != Decal::None ? decals : translucent).push_back(item);
}

void DrawList::sort() {
    // Stable, so that a renderer's slots keep their order.
    std::ranges::stable_sort(solids, {}, &DrawItem::distance);
    std::ranges::stable_sort(decals, {}, [](const DrawItem& item) { return item.material->decal; });
    std::ranges::stable_sort(translucent, std::greater(), &DrawItem::distance);
}

}  // namespace kb
