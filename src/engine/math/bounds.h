/*
 * Boxes and rectangles held as their lowest and highest corners. Bounds starts inside out and
 * grows as points or other boxes are added, while Rect starts as a point at the origin.
 */
#pragma once

#include <limits>

#include "engine/math/math.h"

namespace kb {

/// An axis-aligned box; empty until a point is added.
struct Bounds {
    // With the limits swapped, the first point added becomes both corners, and adding an empty box
    // changes nothing.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) / 2.0f; }
    Vec3 size() const { return max - min; }
    bool overlaps(const Bounds& other) const {
        // Boxes that only touch count as overlapping; an empty box overlaps nothing.
        return glm::all(glm::lessThanEqual(glm::max(min, other.min), glm::min(max, other.max)));
    }

    void add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The smallest axis-aligned box round this one after the transform.
    Bounds transformed(const Mat4& matrix) const {
        // The size of an empty box overflows to minus infinity, which would spoil the sums below.
        if (empty()) return {};
        const Vec3 middle = transformPoint(matrix, center());
        Vec3 reach = kZero;
        // Each half side reaches as far along the world axes as its turned axis does. A 2 by 4 box
        // turned 90 degrees about z reaches 2 in x and 1 in y.
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * (size()[axis] / 2);
        return {middle - reach, middle + reach};
    }
};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 center() const { return (min + max) / 2.0f; }
    Vec2 size() const { return max - min; }
    bool contains(Vec2 point) const {
        // The upper edges are left out, so a point on the border of two adjoining rectangles lies
        // in just one.
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

inline Rect grown(const Rect& rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

}  // namespace kb
