#pragma once

#include <array>
#include <cstdint>

#include "engine/geometry/mesh_builder.h"

namespace kb {

/// Angles are clockwise from straight up. Both ends are included.
Outline arc(Vec2 center, float radius, float fromAngle, float toAngle, int steps);
Outline circle(float radius, int sides);
/// Centred on the origin; each rounded corner has `steps` sides.
Outline rectangle(Vec2 size, float cornerRadius = 0, int steps = 3);

/// Positive for a clockwise outline.
float signedArea(const Outline& outline);
/// Covers a clockwise outline that does not cross itself with clockwise triangles, as indices into it.
std::vector<std::array<std::uint32_t, 3>> triangulate(const Outline& outline);

/// A smooth curve through the points, with `steps` pieces from each to the next.
Path spline(const Path& points, int steps);

}  // namespace kb
