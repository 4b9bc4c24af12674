#pragma once

#include "content/scenery/ground.h"

namespace kb {

inline constexpr float kKerbHeight = 0.15f;
inline constexpr float kKerbWidth = 0.2f;
inline constexpr Color kKerbStone = rgb(0xD2D0CA);

/// A surface that carries wheels, between two distances to the right of a path. A level town is cheaper as one
/// addGround() of asphalt with an island for each block.
void paveStrip(Scenery& scenery, const Path& path, float left, float right, Surface surface = Surface::Asphalt);
/// The same, that wide, between parapets whose outer faces go down to the ground at the path's lowest point.
void addRamp(Scenery& scenery, const Path& path, float width, Surface surface = Surface::Asphalt);

/// Kerbstones on the right of a road's edge, with a gutter on its left.
void addKerb(Scenery& scenery, const Path& edge, Color color = kKerbStone);
/// A kerb and, behind it, a raised footway of that width.
void addPavement(Scenery& scenery, const Path& edge, float width, Surface surface = Surface::Blocks);
/// A kerb round a clockwise loop, filled in: a traffic island or a whole block. Its top is kKerbHeight higher.
void addIsland(Scenery& scenery, const Path& loop, Surface surface = Surface::Blocks);

}  // namespace kb
