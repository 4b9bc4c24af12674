#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/detail.h"
#include "engine/render/mesh_renderer.h"

namespace kb {

/// The part of space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);
    /// May be true for a box just outside, but is never false for one inside.
    bool touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes_;
};

inline float distanceTo(const Bounds& box, Vec3 point) {
    return distance(point, glm::clamp(point, box.min, box.max));
}

/// One slot of one mesh, at its place.
struct DrawItem {
    const Mesh* mesh;
    std::size_t slot;
    const Material* material;
    Mat4 toWorld{1};
    Bounds bounds;       ///< In the world.
    float distance = 0;  ///< From the eye to its middle.
};

/// A running mesh renderer with where it is drawn, and what each view tests it by.
struct Placed {
    const MeshRenderer* renderer;
    Mat4 toWorld;
    Bounds bounds;  ///< In the world.
    float drawDistance;
    std::uint32_t layerBit;
    Quality lowestQuality;
    bool castsShadows;
};

/// The scene's running mesh renderers that have something to draw, in the roster's order. Worked out once a frame,
/// since every view of the frame (the screen's, each mirror's, each shadow cascade's) tests the same thousands.
std::vector<Placed> placeRenderers(Scene& scene);

/// What one view shows, in the order in which to draw it.
struct DrawList {
    struct Query {
        Mat4 worldToClip;
        Vec3 eye;
        std::uint32_t layerMask;
        Quality quality;
        bool shadowCastersOnly = false;
    };

    std::vector<DrawItem> solids;       ///< Near to far, so that hidden pixels are never shaded.
    std::vector<DrawItem> decals;       ///< By kind.
    std::vector<DrawItem> translucent;  ///< Far to near.

    /// Starts afresh, with the scene's mesh renderers.
    void collect(std::span<const Placed> renderers, const Query& query);
    void add(const DrawItem& item);
    void sort();
};

inline bool onLayers(const Component& component, std::uint32_t layerMask) {
    return layerMask >> component.object().layer() & 1;
}

}  // namespace kb
