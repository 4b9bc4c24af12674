/*
 * Adds solids to a mesh that is being built, each method returning the builder so that calls can
 * be chained. The box and the rounded box place their own vertices or quads. The cone and the
 * ellipsoid only prepare points, two rings or a half-circle profile, and leave faces, normals and
 * shared vertices to loft and revolve.
 */
#include "engine/geometry/mesh_builder.h"
#include "engine/geometry/outlines.h"

namespace kb {

MeshBuilder& MeshBuilder::box(Vec3 center, Vec3 size) {
    const Vec3 half = size / 2.0f;
    for (const Vec3 normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        const Vec3 up = normal.y == 0 ? kUp : kForward;
        const Vec3 middle = center + normal * half;
        const Vec3 x = cross(normal, up) * half;
        const Vec3 y = up * half;
        quad(middle - x - y, middle - x + y, middle + x + y, middle + x - y);
    }
    return *this;
}

MeshBuilder& MeshBuilder::roundedBox(Vec3 center, Vec3 size, float radius, int steps) {
    // The radius stops at half the shortest side, so the core never gets a negative size: a size
    // of 4, 2, 2 with a radius of 3 gives a radius of 1 and a core of 1, 0, 0.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 core = size / 2.0f - radius;
    const int ringSize = 4 * (steps + 1);
    const int ringCount = 2 * (steps + 1);

    // A sphere pulled apart into its eight octants; the gaps between them are the edges and the flat faces.
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (int ring = 0; ring < ringCount; ++ring) {
        // The ring at the equator is made twice, once for each half. With 2 steps the six
        // latitudes are 0, 45, 90, 90, 135 and 180 degrees. Steps must be at least 1, as it is a
        // divisor.
        const int front = ring / (steps + 1);
        const float latitude = (ring - front) * kPi / 2 / steps;
        for (int point = 0; point < ringSize; ++point) {
            const int quarter = point / (steps + 1);
            const float turn = (point - quarter) * kPi / 2 / steps;
            const Vec3 normal(std::sin(latitude) * Vec2(std::sin(turn), std::cos(turn)), -std::cos(latitude));
            const Vec3 octant(quarter < 2 ? 1 : -1, quarter % 3 == 0 ? 1 : -1, front ? 1 : -1);
            vertex(center + core * octant + normal * radius, normal);
        }
    }
    const auto index = [&](int ring, int point) { return first + ring * ringSize + point % ringSize; };
    const int last = ringCount - 1;
    for (int ring = 0; ring < last; ++ring) {
        for (int point = 0; point < ringSize; ++point) {
            const bool gap = point % (steps + 1) == steps;
            // On the first and last ring the points of one quarter coincide, so a triangle with
            // its short side there has no area and is left out. Only the gaps between quarters
            // have any width at those rings.
            if (gap || ring + 1 < last) face(index(ring, point), index(ring + 1, point), index(ring + 1, point + 1));
            if (gap || ring > 0) face(index(ring, point), index(ring + 1, point + 1), index(ring, point + 1));
        }
    }
    // Closes the two flat ends, each with two triangles through the first point of every quarter.
    // With 2 steps these are 0, 3, 6 and 0, 6, 9; the far end takes them in reverse to face the
    // other way.
    for (int quarter = 1; quarter < 3; ++quarter) {
        const int point = quarter * (steps + 1);
        face(index(0, 0), index(0, point), index(0, point + steps + 1));
        face(index(last, 0), index(last, point + steps + 1), index(last, point));
    }
    return *this;
}

MeshBuilder& MeshBuilder::cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const Quat frame = lookRotation(to - from);
    std::vector<Path> rings(2);
    for (const Vec2 spoke : circle(1, sides)) {
        rings[0].push_back(from + frame * Vec3(spoke * fromRadius, 0));
        rings[1].push_back(to + frame * Vec3(spoke * toRadius, 0));
    }
    // Side faces up to 80 degrees apart are shaded as one round surface, so a cylinder of 5 sides
    // (72 degrees) looks smooth and one of 4 (90 degrees) keeps its edges.
    return loft(rings, {.closed = true, .capped = true, .creaseAngle = 80});
}

MeshBuilder& MeshBuilder::ellipsoid(Vec3 center, Vec3 radii, int sides) {
    Outline profile = arc({0, 0}, 1, 180, 0, std::max(sides / 2, 2));
    // The sine of 180 degrees is not exactly zero in floats. The poles must be, because loft drops
    // their empty triangles only where neighbouring points are equal.
    profile.front().x = profile.back().x = 0;
    const Placement placement = at(center, kNoRotation, radii);
    return revolve(profile, sides, 100);
}

}  // namespace kb
