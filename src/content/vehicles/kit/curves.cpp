/*
 * Turns a few drawn points into smooth curves and closed outlines. Profile interpolates a value
 * along z, while RoundedLine and rounded() cut a corner back along both its edges and bridge the
 * cut with a quadratic curve whose control point is the corner itself. RoundedLine numbers its
 * pieces, so the whole part of u picks a span and the fraction a place within it. span() and
 * convexHull() return their points clockwise, with x to the right and y up.
 */
#include "content/vehicles/kit/curves.h"

#include "engine/geometry/outlines.h"

namespace kb {
namespace {

/// The point `reach` from a corner towards its neighbour, but no further than the share `most` of the way.
Vec2 towards(Vec2 corner, Vec2 neighbour, float reach, float most) {
    // On an edge of 0.4 with a limit of 0.5, a reach of 0.3 asks for 0.75 of the way and gets 0.5,
    // a distance of 0.2.
    return lerp(corner, neighbour, std::min(reach / distance(corner, neighbour), most));
}

}  // namespace

Profile::Profile(std::initializer_list<Vec2> points) : points_(points) {}

float Profile::operator()(float z) const {
    // The points must be in order of falling z. These two exits also keep the search below from
    // running past the last point.
    if (z >= points_.front().x) return points_.front().y;
    if (z <= points_.back().x) return points_.back().y;
    std::size_t i = 0;
    while (points_[i + 1].x > z) ++i;

    const Vec2 step = points_[i + 1] - points_[i];
    const float t = (z - points_[i].x) / step.x;
    // Measures how far the slopes at both ends depart from the chord's. If neither does, the bend
    // is zero and the piece is straight.
    const float bend = (1 - t) * (slopeAt(i) * step.x - step.y) - t * (slopeAt(i + 1) * step.x - step.y);
    return points_[i].y + t * step.y + t * (1 - t) * bend;  // cubic Hermite
}

// Takes the chord between both neighbours, so that adjoining pieces share a slope and meet without
// a kink; an end point has only its one piece to go by.
float Profile::slopeAt(std::size_t index) const {
    const Vec2 chord = points_[std::min(index + 1, points_.size() - 1)] - points_[index > 0 ? index - 1 : 0];
    return chord.y / chord.x;
}

RoundedLine::RoundedLine(const std::vector<Corner>& corners) {
    const auto point = [&](std::size_t i) { return Vec2(corners[i].x, corners[i].y); };
    const std::size_t last = corners.size() - 1;
    Vec2 reached = point(0);
    const auto straightTo = [&](Vec2 to) {
        if (distance(reached, to) > 1e-3f) spans_.push_back({reached, (reached + to) / 2.0f, to});
    };
    for (std::size_t i = 1; i < last; ++i) {
        // An inner edge is shared by two roundings, so each gets at most half of it; the first and
        // the last edge serve only one.
        const Vec2 from = towards(point(i), point(i - 1), corners[i].reach, i == 1 ? 1 : 0.5f);
        straightTo(from);
        reached = towards(point(i), point(i + 1), corners[i].reach, i + 1 == last ? 1 : 0.5f);
        spans_.push_back({from, point(i), reached});
    }
    straightTo(point(last));
}

Vec2 RoundedLine::at(float u) const {
    // At u == end() the index would lie one past the last span; the clamp keeps that span and
    // leaves t at 1.
    const int index = std::clamp(static_cast<int>(u), 0, static_cast<int>(spans_.size()) - 1);
    const Span& span = spans_[index];
    return bezier(span.from, span.control, span.to, u - index);
}

std::vector<float> RoundedLine::stations(float step, float turn) const {
    std::vector<float> all;
    for (std::size_t index = 0; index < spans_.size(); ++index) {
        const Vec3 in(spans_[index].control - spans_[index].from, 0);
        const Vec3 out(spans_[index].to - spans_[index].control, 0);
        const float wanted = std::max((length(in) + length(out)) / step, angleBetween(in, out) / turn);
        const int count = std::max(static_cast<int>(wanted + 0.6f), 1);
        for (int i = 0; i < count; ++i) all.push_back(index + static_cast<float>(i) / count);
    }
    // The loop leaves out the end of each span, since the next one starts there, so the very last
    // point is added here.
    all.push_back(end());
    return all;
}

Outline rounded(const Outline& outline, float reach) {
    if (reach <= 0) return outline;
    Outline points;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 corner = outline[i];
        const Vec2 from = towards(corner, outline[(i + outline.size() - 1) % outline.size()], reach, 0.48f);
        const Vec2 to = towards(corner, outline[(i + 1) % outline.size()], reach, 0.48f);
        const int steps = reach > 0.08f ? 4 : 2;
        for (int step = 0; step <= steps; ++step) {
            points.push_back(bezier(from, corner, to, static_cast<float>(step) / steps));
        }
    }
    return points;
}

Outline span(float fromX, float toX, float fromY, float toY, float cornerReach) {
    return rounded({{fromX, fromY}, {fromX, toY}, {toX, toY}, {toX, fromY}}, cornerReach);
}

Outline oval(Vec2 center, Vec2 radii, int sides) {
    Outline points = circle(1, sides);
    for (Vec2& point : points) point = center + point * radii;
    return points;
}

Outline convexHull(Outline points) {
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    Outline hull;
    for (int half = 0; half < 2; ++half) {  // the upper chain, then the lower
        const std::size_t start = hull.size();
        for (const Vec2 point : points) {
            // Drops the middle point unless the chain clearly turns clockwise there, which also
            // removes points on a straight edge. `start` keeps the second chain from eating into
            // the first.
            while (hull.size() >= start + 2 && signedArea({hull.end()[-2], hull.back(), point}) < 1e-5f)
                hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

}  // namespace kb
