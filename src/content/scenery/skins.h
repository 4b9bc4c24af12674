#pragma once

#include "engine/render/mesh_renderer.h"

namespace kb {

/// The few materials of which all scenery is made. Vertex colours tint them.
enum class Skin {
    // Without a texture; they differ in how far off they are still drawn.
    Plain,    ///< Roofs, gables: whatever shapes the skyline.
    Fixture,  ///< Trunks, poles, boards.
    Detail,   ///< Small things, seen only from near by.
    Lamp,     ///< Keeps its colour in any light.

    // Ground
    Grain,  ///< Asphalt and the like.
    Slabs,
    Blocks,
    Grass,

    // Walls. A facade's picture holds kFacadeCells windows each way.
    Masonry,
    Flats,
    Brick,
    Tiled,
    Office,
    Curtain,
    Shops,

    Leaves,   ///< One clump, cut out.
    Thicket,  ///< Leaves without end.
    Fence,
    Pane,
    Signs,

    // Laid on something solid.
    Coating,  ///< Coloured grain.
    Paint,    ///< Covers the middle half of its width, so that a line's edges stay smooth at any distance.
    Stencil,  ///< The same pictures as Signs.
    Shade,
    LightPool,
};
inline constexpr int kSkinCount = static_cast<int>(Skin::LightPool) + 1;
inline constexpr int kFacadeCells = 4;

/// At night windows, shop fronts and street lamps are lit.
enum class Hour { Day, Night };

/// Gives the renderer the skin's material, draw distance and shadows.
void dress(MeshRenderer& renderer, Skin skin, Hour hour);

}  // namespace kb
