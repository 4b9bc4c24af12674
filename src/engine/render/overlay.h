#pragma once

#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/texture.h"

namespace kb {

/// What the interface hands to the renderer: flat triangles, drawn over the world in order, blended by their alpha.
/// Positions are pixels from the bottom left of the screen.
struct Overlay {
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Rgba8 color;
    };
    struct Batch {
        TexturePtr texture;           ///< Null draws plain colour.
        Rect clip;                    ///< Nothing is drawn outside it.
        std::vector<Corner> corners;  ///< Three a triangle, in either order.
    };
    std::vector<Batch> batches;
};

}  // namespace kb
