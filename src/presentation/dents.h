#pragma once

#include <span>
#include <vector>

#include "engine/math/random.h"
#include "engine/render/mesh.h"

namespace kb {

/// How far a crash bends things, and how fast a repair bends them back.
struct DentLimits {
    float damageRadius = 1;          ///< Vertices and nodes within it move; less the farther out they are.
    float maxDisplacement = 0.5f;    ///< The farthest anything ends up from where it was made.
    float maxVertexFracture = 0.1f;  ///< Length of the random jitter added to each move.
};

/// Moves every vertex within reach of `point` by `impact`, scaled down towards the edge of the radius, and keeps each
/// within `maxDisplacement` of its place in `original`. Point and impact are in the mesh's space. Answers the mean
/// length of the moves, or 0 if nothing was near.
///
/// The jitter of a vertex follows from `seed` and from where it was made, so that the copies of a vertex along a seam
/// move together and the panel does not tear open.
float dentVertices(std::span<Vertex> vertices, std::span<const Vertex> original, Vec3 point, Vec3 impact,
                   const DentLimits& limits, std::uint64_t seed);
/// Moves each vertex at most `step` towards its place in `original`. Answers whether all are now nearer than `done`.
bool straightenVertices(std::span<Vertex> vertices, std::span<const Vertex> original, float step, float done);

/// Keeps `offset` within `reach`, along its own direction.
Vec3 limitOffset(Vec3 offset, float reach);
/// Euler angles as signed turns, each in -180..180.
Vec3 AnglesToVector(Vec3 angles);

}  // namespace kb
