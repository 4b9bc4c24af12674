/*
 * Measures places along a flattened path by distance from its start, and draws such paths from
 * straights and arcs. Every query first finds the segment for a distance, then works within it.
 */
#include "harness/route.h"

#include "harness/playtest.h"

namespace kb {

Route::Route(const Path& path) {
    for (Vec3 point : path) {
        point.y = 0;
        const float step = points_.empty() ? 0 : distance(points_.back(), point);
        // A repeated point would make a segment without direction. Points that differ only in
        // height count as repeated.
        if (!points_.empty() && step < 1e-3f) continue;
        distances_.push_back(points_.empty() ? 0 : distances_.back() + step);
        points_.push_back(point);
    }
    if (points_.size() < 2) throw PlaytestError("a route needs two different points");
}

std::size_t Route::segmentAt(float along) const {
    // Leaving the first and last distances out of the search extends the end segments. With
    // distances 0, 10 and 25, -5 gives segment 0, while 10 and 40 give 1.
    return std::upper_bound(distances_.begin() + 1, distances_.end() - 1, along) - distances_.begin() - 1;
}

Vec3 Route::directionAt(float along) const {
    const std::size_t segment = segmentAt(along);
    return normalized(points_[segment + 1] - points_[segment]);
}

Vec3 Route::pointAt(float along) const {
    const std::size_t segment = segmentAt(along);
    return points_[segment] + directionAt(along) * (along - distances_[segment]);
}

float Route::curvatureAt(float along) const {
    constexpr float kChord = 3;  // metres: long enough to smooth over the corners of an arc
    const Vec3 here = pointAt(along);
    // On an arc of radius 8 the chords differ by about 3/8 radian, which over 3 m gives 1/8.
    return radians(angleBetween(here - pointAt(along - kChord), pointAt(along + kChord) - here)) / kChord;
}

float Route::nearest(Vec3 point, float guess, float reach) const {
    point.y = 0;
    float best = guess;
    for (std::size_t i = segmentAt(guess - reach); i <= segmentAt(guess + reach); ++i) {
        float along = distances_[i] + dot(point - points_[i], normalized(points_[i + 1] - points_[i]));
        // Inner segments are clamped to their ends; the outer two stay open beyond the path.
        if (i > 0) along = std::max(along, distances_[i]);
        if (i + 2 < points_.size()) along = std::min(along, distances_[i + 1]);
        if (distance(point, pointAt(along)) < distance(point, pointAt(best))) best = along;
    }
    return best;
}

float Route::offset(Vec3 point, float along) const {
    return dot(point - pointAt(along), cross(kUp, directionAt(along)));
}

PathPen& PathPen::straight(float metres) {
    path.push_back(path.back() + euler(0, heading, 0) * kForward * metres);
    return *this;
}

PathPen& PathPen::turn(float angle, float radius) {
    const int steps = static_cast<int>(std::ceil(std::abs(angle) / 5));
    const float step = angle / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        // Half the turn before and half after each chord keeps the points on the circle. A turn of
        // 90 at radius 8 makes 18 chords of about 0.7 m.
        heading += step / 2;
        straight(2 * radius * std::sin(radians(std::abs(step) / 2)));
        heading += step / 2;
    }
    return *this;
}

}  // namespace kb
