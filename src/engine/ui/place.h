#pragma once

#include "engine/math/bounds.h"

namespace kb {

// Points of a rectangle, as fractions of it from the bottom left.
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopMiddle{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kMiddleLeft{0, 0.5f};
inline constexpr Vec2 kMiddle{0.5f, 0.5f};
inline constexpr Vec2 kMiddleRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomMiddle{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};

inline Vec2 pointIn(const Rect& rect, Vec2 fraction) {
    return rect.min + rect.size() * fraction;
}

/// Where a rectangle sits in its parent, in canvas units with y up. As it stands it fills the parent.
struct Place {
    Vec2 anchorMin = kBottomLeft;  ///< The two anchors span a part of the parent, or meet in a point.
    Vec2 anchorMax = kTopRight;
    Vec2 pivot = kMiddle;  ///< The rectangle's origin, about which it turns and scales.
    Vec2 position{0, 0};   ///< Of the pivot, from the same point of the anchors' span.
    Vec2 size{0, 0};       ///< On top of the anchors' span.

    /// The same rectangle with another origin.
    Place pivoted(Vec2 newPivot) const {
        return {anchorMin, anchorMax, newPivot, position + (newPivot - pivot) * size, size};
    }
};

/// Puts that point of the rectangle at the same point of its parent, plus the offset: `at(kTopRight, {-16, -16}, size)`
/// keeps 16 units from the corner on any screen.
inline Place at(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, anchor, offset, size};
}
/// Puts the rectangle's middle at the offset from that point of its parent.
inline Place around(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, kMiddle, offset, size};
}
inline Place centred(Vec2 size, Vec2 offset = {0, 0}) {
    return at(kMiddle, offset, size);
}

/// Fills the parent but for the margins.
inline Place inset(float left, float bottom, float right, float top) {
    return {.position = Vec2(left - right, bottom - top) / 2.0f, .size = -Vec2(left + right, bottom + top)};
}
inline Place inset(float margin) {
    return inset(margin, margin, margin, margin);
}
/// A strip across the parent, starting `down` from its top.
inline Place row(float down, float height, float sideMargin = 0) {
    return {kTopLeft, kTopRight, kTopMiddle, {0, -down}, {-2 * sideMargin, height}};
}

}  // namespace kb
