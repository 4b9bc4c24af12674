#pragma once

#include "engine/render/texture.h"

/// Generated pictures for scenery. They are pale and nearly grey, to be tinted by vertex colours.
namespace kb::textures {

// These tile.
TexturePtr grain();
/// One slab of concrete with a joint round it.
TexturePtr slab();
TexturePtr blocks();
TexturePtr grass();
TexturePtr thicket();

/// A ragged round clump on a clear ground.
TexturePtr leafClump();
/// Solid across the middle half of u.
TexturePtr stripe();
/// Round, solid in the middle and soft at the rim.
TexturePtr blot();

/// What a facade with that many windows each way gives off at night. Glass is whatever is painted blue.
TexturePtr litWindows(const Picture& facade, int cells);

}  // namespace kb::textures
