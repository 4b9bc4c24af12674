#pragma once

// What closes the view. None of it is solid.

#include "content/scenery/scenery.h"

namespace kb {

inline constexpr Color kHillGreen = rgb(0x3A7438);

/// A wooded hill for the distance; nothing can climb it.
void addHill(const Site& site, Vec2 radii, float height, Color color = kHillGreen);
/// A scatter of slabs and towers along a path, some twenty triangles each.
void addSkyline(Scenery& scenery, const Path& path);

}  // namespace kb
