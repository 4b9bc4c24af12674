#pragma once

#include "content/scenery/ground.h"

// Things that run along a path, centred on it, and stop a car.

namespace kb {

inline constexpr float kWallThickness = 0.3f;
inline constexpr Color kWallConcrete = rgb(0xD6D3CB);

void addWall(Scenery& scenery, const Path& path, float height, Color color = kWallConcrete);
/// Its top follows the path, `height` above it; its foot is level, at `base`.
void addRetainingWall(Scenery& scenery, const Path& path, float height, float base, Color color = kWallConcrete);

enum class Fence {
    Railing,  ///< Dark upright bars.
    Footway,  ///< The waist-high steel fence along a kerb.
    School,   ///< The same in yellow.
    Mesh,     ///< Tall and green.
};
void addFence(Scenery& scenery, const Path& path, Fence fence);
/// Faces the road on the path's left.
void addGuardRail(Scenery& scenery, const Path& path);
void addHedge(Scenery& scenery, const Path& path, float height = 0.9f, Color color = rgb(0x5E9A3C));

/// Only the colliders.
void addSolidAlong(Scenery& scenery, const Path& path, float thickness, float height);
/// The unseen edge of the world: tall and thick, on the left of a clockwise loop.
void addBoundary(Scenery& scenery, const Path& loop);

}  // namespace kb
