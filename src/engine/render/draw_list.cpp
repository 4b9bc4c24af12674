/*
 * Decides which mesh slots a view shows and in what order. placeRenderers works out places and
 * bounds for the whole scene, collect tests them against one view and sorts each slot into one of
 * three lists through add, and sort then orders those lists. The caller has to call sort itself,
 * after the last add.
 */
#include "engine/render/draw_list.h"

namespace kb {

Frustum::Frustum(const Mat4& worldToClip) {
    // GLM stores columns, so the transpose makes the rows addressable. A point is inside when -w
    // <= x <= w, and likewise for y and z, which gives the planes w + x >= 0 and w - x >= 0. They
    // are not normalised, since only the sign of the result counts.
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::touches(const Bounds& box) const {
    const Vec4 middle(box.center(), 1);
    const Vec3 reach = box.size() / 2.0f;
    // Tests the corner furthest along each plane's normal. For the plane x + 1 >= 0, a box with
    // its middle at x = -1.5 and a size of 2 gives -0.5 + 1 = 0.5, so it touches.
    return std::ranges::all_of(planes_,
                               [&](Vec4 plane) { return dot(plane, middle) + dot(glm::abs(Vec3(plane)), reach) >= 0; });
}

std::vector<Placed> placeRenderers(Scene& scene) {
    std::vector<Placed> placed;
    const std::vector<MeshRenderer*>& renderers = MeshRenderer::runningIn(scene);
    placed.reserve(renderers.size());
    for (const MeshRenderer* renderer : renderers) {
        if (!renderer->mesh) continue;
        const Mesh& mesh = *renderer->mesh;
        const Object& object = renderer->object();
        MeshRenderer::Placing& placing = renderer->placing_;
        // The matrix and bounds are kept until the mesh or the object changes. A renderer last
        // drawn between steps is worked out again every time, because its place may differ without
        // a new move.
        if (placing.betweenSteps || placing.mesh != &mesh || placing.meshVersion != mesh.version() ||
            placing.moves != object.moves()) {
            placing.betweenSteps = object.drawnBetweenSteps();
            placing.toWorld = placing.betweenSteps ? object.drawnMatrix() : object.matrix();
            placing.bounds = mesh.bounds().transformed(placing.toWorld);
            placing.mesh = &mesh;
            placing.meshVersion = mesh.version();
            placing.moves = object.moves();
        }
        // One scaled to nothing has nothing to show, though the rasteriser would still pay for its triangles.
        if (placing.bounds.empty() || placing.bounds.size() == kZero) continue;
        placed.push_back({renderer, placing.toWorld, placing.bounds, renderer->drawDistance, 1u << object.layer(),
                          renderer->lowestQuality, renderer->castsShadows});
    }
    return placed;
}

void DrawList::collect(std::span<const Placed> renderers, const Query& query) {
    for (auto* items : {&solids, &decals, &translucent}) items->clear();
    const Frustum frustum(query.worldToClip);
    const float distanceScale = detailAt(query.quality).distanceScale;
    for (const Placed& placed : renderers) {
        if (placed.lowestQuality > query.quality || !(query.layerMask & placed.layerBit)) continue;
        if (query.shadowCastersOnly && !placed.castsShadows) continue;
        // Dividing by the scale shortens every distance setting at once. At Low (0.65) a box 65 m
        // away counts as 100 m, for the draw distance and for the coarse mesh alike.
        const float gap = distanceTo(placed.bounds, query.eye) / distanceScale;
        if (gap > placed.drawDistance || !frustum.touches(placed.bounds)) continue;

        const MeshRenderer& renderer = *placed.renderer;
        const Mesh& mesh = renderer.coarseMesh && gap > renderer.coarseDistance ? *renderer.coarseMesh : *renderer.mesh;
        // A slot without a material, or beyond the end of the materials, is not drawn.
        for (std::size_t slot = 0; slot < std::min(mesh.slots().size(), renderer.materials.size()); ++slot) {
            const Material* material = renderer.materials[slot].get();
            if (material) {
                add({&mesh, slot, material, placed.toWorld, placed.bounds,
                     distance(placed.bounds.center(), query.eye)});
            }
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
