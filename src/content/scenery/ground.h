#pragma once

#include "content/scenery/paths.h"
#include "content/scenery/scenery.h"

namespace kb {

enum class Surface {
    Asphalt,
    Concrete,
    Blocks,  ///< The paving of footways.
    Grass,
    Soil,
    Sand,
    SchoolRed,
    FloorGreen,  ///< The painted floor of a garage.
    Snow,
};

/// Level ground over a rectangle in x and z, on a thick collider.
void addGround(Scenery& scenery, const Rect& area, Surface surface, float height = 0);
/// Only the look of a surface within a clockwise outline, which need not be convex. On other ground it must lie a few
/// centimetres higher.
void addPatch(Scenery& scenery, const Path& outline, Surface surface);
/// Recolours the ground within a clockwise outline that lies exactly on it.
void addCoating(Scenery& scenery, const Path& outline, Color color);
Color colorOf(Surface surface);

/// Draws a band of `paths::band` with a texture that repeats every `tile` metres along it and spans `rows` of v across.
void addBand(Scenery& scenery, const std::vector<paths::Piece>& band, Skin skin, Color color, float tile = 1,
             Vec2 rows = {0.1f, 0.4f});
/// Darkens the ground on one side of a path, over that many metres to its right.
void shadeBeside(Scenery& scenery, const Path& path, float right, float strength = 0.3f);

}  // namespace kb
