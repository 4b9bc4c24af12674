#pragma once

#include <vector>

#include "content/vehicles/kit/skin.h"

namespace kb {

/// Covers one lengthwise band of the skin with faces. `point(station, t)` gives its points, with the stations
/// running from nose to tail and t from 0 at the band's lower or outer edge to 1. Bands do not share normals, so
/// wherever two meet at an angle there is a crease.
template <class PointAt>
void addBand(std::vector<Face>& faces, unsigned zone, int stations, int rows, PointAt point) {
    constexpr float kFlatness = 0.0015f;  // metres; less than trim is lifted off the skin
    std::vector<SkinPoint> grid;
    for (int station = 0; station < stations; ++station) {
        for (int row = 0; row <= rows; ++row) grid.push_back(point(station, static_cast<float>(row) / rows));
    }
    const auto addTriangle = [&](const SkinPoint& a, const SkinPoint& b, const SkinPoint& c) {
        if (length(cross(b.position - a.position, c.position - a.position)) > 1e-7f) faces.push_back({{a, b, c}, zone});
    };
    for (int station = 0; station + 1 < stations; ++station) {
        for (int row = 0; row < rows; ++row) {
            const SkinPoint* here = &grid[station * (rows + 1) + row];
            const SkinPoint* next = here + rows + 1;
            // A flat quad stays whole, since it falls into fewer pieces than two triangles when it is cut.
            const Vec3 normal =
                normalized(cross(next[0].position - here[0].position, next[1].position - here[0].position));
            if (normal != kZero && std::abs(dot(normal, here[1].position - here[0].position)) < kFlatness) {
                faces.push_back({{here[0], next[0], next[1], here[1]}, zone});
                continue;
            }
            addTriangle(here[0], next[0], next[1]);
            addTriangle(here[0], next[1], here[1]);
        }
    }
}

/// The position and true normal of a surface `place(u, t)`, whose u ends at `end`.
template <class Place>
SkinPoint surfacePoint(Place place, float u, float end, float t, Vec2 wrap) {
    constexpr float kNudge = 0.02f;
    const Vec3 position = place(u, t);
    const Vec3 along = place(std::min(u + kNudge, end), t) - place(std::max(u - kNudge, 0.0f), t);
    const Vec3 across = place(u, std::min(t + kNudge, 1.0f)) - place(u, std::max(t - kNudge, 0.0f));
    Vec3 normal = cross(normalized(along), normalized(across));
    if (position.x < 1e-4f) normal.x = 0;  // so that the two halves meet smoothly
    normal = normalized(normal);
    return {position, normal == kZero ? kUp : normal, wrap};
}

}  // namespace kb
