#pragma once

#include <array>

#include "engine/geometry/mesh_builder.h"

/// Lines over the ground, which may climb. A path that ends where it began is a loop. A loop round something runs
/// clockwise as seen from above, so that what it encloses lies on its right, as a pavement does beside a lane.
namespace kb::paths {

/// Bearings are degrees clockwise from +z, as seen from the centre.
Path arc(Vec3 center, float radius, float fromBearing, float toBearing);
/// Rounds each corner, with a smaller radius where the legs are too short.
Path rounded(const Path& corners, float radius);
/// Round a rectangle in x and z.
Path loop(const Rect& area, float cornerRadius = 0, float height = 0);
/// Parallel to the path; negative distances are to the left.
Path offset(const Path& path, float right, float up = 0);
Path reversed(Path path);

bool isLoop(const Path& path);
float lengthOf(const Path& path);
/// The part between two distances from the start.
Path slice(const Path& path, float from, float to);
/// Upright, heading along the path, that far from its start.
Pose poseAt(const Path& path, float along);
/// Evenly spread, about `spacing` apart and half that from each end.
std::vector<Pose> every(const Path& path, float spacing);

/// One straight length of a band.
struct Piece {
    std::array<Vec3, 4> corners;  ///< Near left, far left, far right, near right.
    float from = 0;               ///< Metres along the path.
    float to = 0;

    Vec3 middle() const { return (corners[0] + corners[2]) / 2.0f; }
};
/// The band between two edges, each given as (right, up) from the path. It faces up, or to the left if `right` is above
/// `left`.
std::vector<Piece> band(const Path& path, Vec2 left, Vec2 right);

}  // namespace kb::paths
