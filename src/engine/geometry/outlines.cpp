/*
 * Makes flat outlines, cuts them into triangles and smooths paths in space. Outlines run clockwise
 * with y up, and a positive turn or area means just that; triangulate relies on it to tell convex
 * corners from hollow ones.
 */
#include "engine/geometry/outlines.h"

#include <numeric>

namespace kb {
namespace {

/// Twice the area of a triangle, positive if it is clockwise.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    // From (0, 0) up to (0, 1) and then to (1, 0) gives 1, a clockwise turn.
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

}  // namespace

Outline arc(Vec2 center, float radius, float fromAngle, float toAngle, int steps) {
    Outline points;
    for (int step = 0; step <= steps; ++step) {
        // Angles start at the top and run clockwise, hence sine for x and cosine for y. Both ends
        // are included, so there is one point more than `steps`, which must be at least 1.
        const float angle = radians(fromAngle + (toAngle - fromAngle) * step / steps);
        points.push_back(center + Vec2(std::sin(angle), std::cos(angle)) * radius);
    }
    return points;
}

Outline circle(float radius, int sides) {
    Outline points = arc({0, 0}, radius, 0, 360, sides);
    // The point at 360 degrees repeats the one at 0, and a closed outline does not state its first
    // point twice.
    points.pop_back();
    return points;
}

Outline rectangle(Vec2 size, float cornerRadius, int steps) {
    Outline points;
    float angle = 0;
    for (const Vec2 corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
        // Moves in from the corner by the radius: size (4, 2) with radius 0.5 puts the first
        // centre at (1.5, 0.5).
        const Vec2 center = corner * (size / 2.0f - cornerRadius);
        const Outline rounded =
            cornerRadius > 0 ? arc(center, cornerRadius, angle, angle + 90, steps) : Outline{center};
        points.insert(points.end(), rounded.begin(), rounded.end());
        angle += 90;
    }
    return points;
}

float signedArea(const Outline& outline) {
    float twice = 0;
    // Triangles that fan out over a hollow count as negative, which makes the sum right for
    // concave outlines too.
    for (std::size_t i = 2; i < outline.size(); ++i) twice += turn(outline[0], outline[i - 1], outline[i]);
    return twice / 2;
}

std::vector<std::array<std::uint32_t, 3>> triangulate(const Outline& outline) {
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<std::uint32_t, 3>> triangles;

    // Ear clipping: cut off any convex corner whose triangle holds no other point, until none is left.
    for (std::size_t at = 0, failures = 0; left.size() >= 3 && failures < left.size();) {
        const std::size_t tip = (at + 1) % left.size();
        const std::array ear{left[at % left.size()], left[tip], left[(at + 2) % left.size()]};
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        const auto inside = [&](std::uint32_t index) {
            const Vec2 p = outline[index];
            // Points that coincide with a corner do not count, so an outline may touch itself
            // there.
            return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        const float area = turn(a, b, c);
        if (area < 0 || (area > 0 && std::ranges::any_of(left, inside))) {
            at = tip;
            ++failures;
            continue;
        }
        // A corner on a straight line is removed without leaving an empty triangle.
        if (area > 0) triangles.push_back(ear);
        left.erase(left.begin() + tip);
        failures = 0;
    }
    return triangles;
}

Path spline(const Path& points, int steps) {
    if (points.size() < 3) return points;
    Path curve;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 b = points[i], c = points[i + 1];
        // At either end the missing neighbour is made up by extending the segment in a straight
        // line.
        const Vec3 a = i > 0 ? points[i - 1] : b * 2.0f - c;
        const Vec3 d = i + 2 < points.size() ? points[i + 2] : c * 2.0f - b;
        // Stops short of the segment's end, where the next one begins; the very last point is
        // added afterwards. Four points with 5 steps give 3 * 5 + 1 = 16.
        for (int step = 0; step < steps; ++step) {  // Catmull-Rom
            const float t = static_cast<float>(step) / steps;
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

}  // namespace kb
