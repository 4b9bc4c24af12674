#pragma once

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace kb {

/// Adds a rectangle to the mesh's last slot. It reaches `right` and `up` each way from its middle, and shows the part
/// `uv` of the texture.
void addSprite(Mesh& mesh, Vec3 middle, Vec3 right, Vec3 up, Color color, const Rect& uv = {{0, 0}, {1, 1}});
/// Leaves one empty slot.
void clearSprites(Mesh& mesh);

/// White, fading out from the middle: a puff of smoke, a pool of light or, darkened, a blob shadow.
TexturePtr makeSoftSpot();
/// White, with a bright core and a wide faint skirt.
TexturePtr makeHalo();

}  // namespace kb
