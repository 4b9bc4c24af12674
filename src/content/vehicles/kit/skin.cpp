/*
 * Splits, copies and lines the flat faces that make up a vehicle's skin, following 2D drawings
 * laid on it. cut, trace and ribbon use Reach to pass over faces that a drawing can't touch, then
 * work with signed distances from its edges in the drawing's view. cut takes faces out and leaves
 * it to the caller to add them back, while trace and ribbon only read the skin and return lifted
 * copies marked as applied. rimWalls looks for corners that lie on the outline, so it wants faces
 * fresh from a cut.
 */
#include "content/vehicles/kit/skin.h"

#include <utility>

#include <fmt/core.h>

#include "engine/geometry/outlines.h"
#include "engine/scene/miss.h"

namespace kb {
namespace {

// Points nearer to an edge than this count as lying on it, which stops clip from shaving off
// slivers.
constexpr float kOnLine = 2e-5f;

Vec2 project(const SkinPoint& point, View view) {
    switch (view) {
        case View::Side: return {point.position.z, point.position.y};
        case View::Top: return {point.position.x, point.position.z};
        case View::Nose: return {point.wrap.x, point.position.y};
        case View::Tail: return {point.wrap.y, point.position.y};
        case View::Cabin: break;
    }
    return point.wrap;
}

SkinPoint between(const SkinPoint& a, const SkinPoint& b, float t) {
    return {lerp(a.position, b.position, t), lerp(a.normal, b.normal, t), lerp(a.wrap, b.wrap, t)};
}

/// A straight line of a drawing. The inside of a clockwise outline is to its right.
struct Line {
    Vec2 from;
    Vec2 direction;
    float length;

    // The two ends must differ, as a zero length has no direction; edgesOf skips such pairs.
    Line(Vec2 start, Vec2 end) : from(start), direction(normalized(end - start)), length(distance(start, end)) {}
    // Positive on the right: for a line going straight up from (0, 0), the point (2, 5) gives 2.
    float toRight(Vec2 point) const { return dot(point - from, Vec2(direction.y, -direction.x)); }
    float along(Vec2 point) const { return dot(point - from, direction); }
};

// An anticlockwise outline has each edge turned round, so that the inside is to the right of them
// all and clip needs no second case.
std::vector<Line> edgesOf(const Outline& outline) {
    const bool clockwise = signedArea(outline) > 0;
    std::vector<Line> edges;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        if (a != b) edges.push_back(clockwise ? Line(a, b) : Line(b, a));
    }
    return edges;
}

/// A quick test of whether a drawing can touch a face at all.
class Reach {
public:
    // Holds a reference, so the drawing must outlive it, and needs at least one point.
    explicit Reach(const Drawing& drawing) : drawing_(drawing), box_{drawing.points[0], drawing.points[0]} {
        for (const Vec2 point : drawing.points) box_ = {glm::min(box_.min, point), glm::max(box_.max, point)};
    }

    bool touches(const Face& face) const {
        if (!(face.zone & drawing_.zones)) return false;
        Vec2 low = project(face.points[0], drawing_.view), high = low;
        for (const SkinPoint& point : face.points) {
            const Vec2 flat = project(point, drawing_.view);
            low = glm::min(low, flat);
            high = glm::max(high, flat);
        }
        return high.x >= box_.min.x && low.x <= box_.max.x && high.y >= box_.min.y && low.y <= box_.max.y;
    }

private:
    const Drawing& drawing_;
    Rect box_;
};

/// Leaves in `face` what lies inside all the edges, and returns whether anything does. The rest goes to `offcuts`.
bool clip(Face& face, const std::vector<Line>& edges, View view, std::vector<Face>& offcuts) {
    // Each edge trims what the previous ones left, so the edges have to bound a convex shape. When
    // this returns false, `offcuts` may already hold pieces from earlier edges, and the caller
    // must ignore them.
    for (const Line& edge : edges) {
        const auto side = [&](const SkinPoint& point) {
            const float offset = edge.toRight(project(point, view));
            return std::abs(offset) < kOnLine ? 0 : offset;
        };
        if (std::ranges::none_of(face.points, [&](const SkinPoint& point) { return side(point) < 0; })) continue;
        if (std::ranges::none_of(face.points, [&](const SkinPoint& point) { return side(point) > 0; })) return false;

        // The points are taken out first so that the offcut copies the coat, zone and part but
        // starts empty.
        const std::vector<SkinPoint> points = std::exchange(face.points, {});
        Face& offcut = offcuts.emplace_back(face);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const SkinPoint &a = points[i], &b = points[(i + 1) % points.size()];
            const float sideA = side(a), sideB = side(b);
            if (sideA >= 0) face.points.push_back(a);
            if (sideA <= 0) offcut.points.push_back(a);
            // Corners on the edge have gone to both pieces already, so only a true change of side
            // makes a new one. With distances of 0.3 and -0.1 it lies at t = 0.75.
            if (sideA * sideB < 0) {
                face.points.push_back(between(a, b, sideA / (sideA - sideB)));
                offcut.points.push_back(face.points.back());
            }
        }
    }
    return true;
}

/// The outline itself if it is convex, otherwise triangles that cover it.
std::vector<Outline> convexPieces(Outline outline) {
    if (signedArea(outline) < 0) std::ranges::reverse(outline);
    // The hull of a concave outline is larger than the outline; the margin of 0.1% absorbs
    // rounding.
    if (signedArea(convexHull(outline)) < signedArea(outline) * 1.001f) return {outline};
    std::vector<Outline> pieces;
    for (const auto& [a, b, c] : triangulate(outline)) pieces.push_back({outline[a], outline[b], outline[c]});
    return pieces;
}

void applyOnTop(Face& face, float lift) {
    face.applied = true;
    for (SkinPoint& point : face.points) point.position += point.normal * lift;
}

/// The stretch of a line that crosses a face: two points, or none.
std::vector<SkinPoint> crossing(const Face& face, const Line& line, View view) {
    std::vector<SkinPoint> ends;
    for (std::size_t i = 0; i < face.points.size(); ++i) {
        const SkinPoint &a = face.points[i], &b = face.points[(i + 1) % face.points.size()];
        const float sideA = line.toRight(project(a, view)), sideB = line.toRight(project(b, view));
        // Zero counts as the right-hand side, so a line passing exactly through a corner meets it
        // once, not twice.
        if ((sideA < 0) != (sideB < 0)) ends.push_back(between(a, b, sideA / (sideA - sideB)));
    }
    if (ends.size() != 2) return {};
    const float from = line.along(project(ends[0], view)), to = line.along(project(ends[1], view));
    // Equal ends are dropped too, as inverseLerp would have no length to divide by.
    if (std::max(from, to) < 0 || std::min(from, to) > line.length || from == to) return {};
    return {between(ends[0], ends[1], inverseLerp(from, to, 0)),
            between(ends[0], ends[1], inverseLerp(from, to, line.length))};
}

}  // namespace

std::vector<Face> Skin::cut(const Drawing& outline, const std::function<bool(const Face&)>& eligible) {
    const Reach reach(outline);
    const std::vector<Line> edges = edgesOf(outline.points);
    std::vector<Face> inside, outside, offcuts;
    std::erase_if(faces, [&](const Face& face) {
        if (!reach.touches(face) || (eligible && !eligible(face))) return false;
        Face piece = face;
        offcuts.clear();
        if (!clip(piece, edges, outline.view, offcuts)) return false;
        inside.push_back(std::move(piece));
        std::ranges::move(offcuts, std::back_inserter(outside));
        return true;
    });
    // Added only now, because `faces` must not grow while erase_if is walking through it.
    std::ranges::move(outside, std::back_inserter(faces));
    return inside;
}

std::vector<Face> Skin::trace(const Drawing& outline, float lift) const {
    const Reach reach(outline);
    std::vector<Face> copies, offcuts;
    for (const Outline& piece : convexPieces(outline.points)) {
        const std::vector<Line> edges = edgesOf(piece);
        for (const Face& face : faces) {
            if (face.applied || !reach.touches(face)) continue;
            if (Face copy = face; clip(copy, edges, outline.view, offcuts)) {
                applyOnTop(copies.emplace_back(std::move(copy)), lift);
            }
        }
    }
    return copies;
}

std::vector<Face> Skin::ribbon(const Drawing& line, float width, float lift) const {
    const Reach reach(line);
    std::vector<Face> pieces;
    for (const Face& face : faces) {
        if (face.applied || face.coat.finish == Finish::Glass || !reach.touches(face)) continue;
        // The line is not closed here, so a loop has to repeat its first point at the end.
        for (std::size_t i = 1; i < line.points.size(); ++i) {
            const std::vector<SkinPoint> ends = crossing(face, {line.points[i - 1], line.points[i]}, line.view);
            if (ends.empty() || distance(ends[0].position, ends[1].position) < 1e-3f) continue;
            const Vec3 along = normalized(ends[1].position - ends[0].position);
            const auto beside = [&](SkinPoint point, float share) {
                point.position += normalized(cross(point.normal, along)) * (width * share);
                return point;
            };
            Face& piece = pieces.emplace_back(face);
            piece.points = {beside(ends[0], -0.5f), beside(ends[1], -0.5f), beside(ends[1], 0.5f),
                            beside(ends[0], 0.5f)};
            applyOnTop(piece, lift);
        }
    }
    return pieces;
}

Skin::Spot Skin::spot(const Drawing& point) const {
    const Vec2 at = point.points[0];
    // Traces a 1 mm square in place of a point and takes the first corner found, so the place is
    // close to the point, not exact. Where several faces lie there, the first in the skin wins.
    const std::vector<Face> under = trace({point.view, span(at.x, at.x + 1e-3f, at.y, at.y + 1e-3f), point.zones}, 0);
    if (under.empty()) throw Miss(fmt::format("no bodywork at ({}, {})", at.x, at.y));
    return {under[0].points[0].position, normalized(under[0].points[0].normal), under[0].part};
}

std::vector<Face> rimWalls(const std::vector<Face>& faces, const Drawing& outline, Vec3 offset) {
    const std::vector<Line> edges = edgesOf(outline.points);
    std::vector<Face> walls;
    for (const Face& face : faces) {
        for (std::size_t i = 0; i < face.points.size() && !face.applied; ++i) {
            const SkinPoint &a = face.points[i], &b = face.points[(i + 1) % face.points.size()];
            const auto holdsBoth = [&](const Line& edge) {
                return std::abs(edge.toRight(project(a, outline.view))) < 2 * kOnLine &&
                       std::abs(edge.toRight(project(b, outline.view))) < 2 * kOnLine;
            };
            // An edge parallel to `offset` sweeps no area, so its normal is zero and no wall is
            // made.
            const Vec3 normal = normalized(cross(b.position - a.position, offset));
            if (normal == kZero || std::ranges::none_of(edges, holdsBoth)) continue;
            walls.push_back({.points = {{a.position, normal},
                                        {b.position, normal},
                                        {b.position + offset, normal},
                                        {a.position + offset, normal}},
                             .part = face.part});
        }
    }
    return walls;
}

Face flipped(Face face) {
    // Order and normals turn together, or the winding and the shading would disagree.
    std::ranges::reverse(face.points);
    for (SkinPoint& point : face.points) point.normal = -point.normal;
    return face;
}

}  // namespace kb
