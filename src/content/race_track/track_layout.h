#pragma once

#include <vector>

#include "engine/geometry/mesh_builder.h"

/// The circuit "CarRacingTrack": about 2 km, run clockwise, its main straight heading north from the origin.
namespace kb::race_track {

inline constexpr float kHalfWidth = 6;     // metres of asphalt each side of the middle
inline constexpr float kKerbWidth = 1.3f;  // the striped kerbs outside it
inline constexpr float kStartLine = 80;    // metres along the loop from its origin
inline constexpr float kGridSpacing = 9;   // between the grid's boxes

struct Corner {
    float from, to;  ///< Metres along the loop.
    float turn;      ///< Degrees; positive to the right.
    float radius;
    float side() const { return turn > 0 ? 1.0f : -1.0f; }  ///< Of the inside, as a right offset.
};

struct Layout {
    Path middle;  ///< A loop, clockwise.
    std::vector<Corner> corners;
    float length = 0;
};

const Layout& layout();
/// Metres along the loop to the point of its middle nearest to `point`.
float alongOf(Vec3 point);
/// Round the loop from `point`, for that many metres.
Path drive(Vec3 point, float metres);

}  // namespace kb::race_track
