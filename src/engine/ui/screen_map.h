#pragma once

#include "engine/ui/place.h"

namespace kb {

/// Carries an object's xy plane onto the screen, seen straight on: a turn about x or y foreshortens it.
struct ScreenMap {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    ScreenMap() = default;
    explicit ScreenMap(const Mat4& matrix) : xAxis(matrix[0]), yAxis(matrix[1]), origin(matrix[3]) {}

    Vec2 toScreen(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// Not for a plane that is edge-on.
    Vec2 toLocal(Vec2 pixel) const {
        const Vec2 offset = pixel - origin;
        return Vec2(area(offset, yAxis), area(xAxis, offset)) / area(xAxis, yAxis);
    }
    /// The upright box round the rectangle's image.
    Rect toScreen(const Rect& rect) const {
        const Vec2 middle = toScreen(rect.center());
        const Vec2 reach = (glm::abs(xAxis * rect.size().x) + glm::abs(yAxis * rect.size().y)) / 2.0f;
        return {middle - reach, middle + reach};
    }

    /// Pixels a unit, along the less foreshortened axis.
    float scale() const { return std::max(length(xAxis), length(yAxis)); }
    bool edgeOn() const { return std::abs(area(xAxis, yAxis)) < kTolerance; }
    /// Neither turned, mirrored nor squeezed, so that things on it can be lined up with the pixels.
    bool upright() const {
        return xAxis.x > 0 && std::abs(xAxis.y) + std::abs(yAxis.x) + std::abs(xAxis.x - yAxis.y) < kTolerance;
    }

private:
    static constexpr float kTolerance = 1e-4f;
    static float area(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
};

inline Rect intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}
inline bool overlap(const Rect& a, const Rect& b) {
    const Vec2 shared = intersection(a, b).size();
    return shared.x > 0 && shared.y > 0;
}
}  // namespace kb
