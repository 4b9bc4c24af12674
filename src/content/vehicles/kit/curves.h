#pragma once

#include <vector>

#include "engine/geometry/mesh_builder.h"

namespace kb {

/// A smooth function through (z, value) points that run from the nose to the tail. It is level beyond them.
class Profile {
public:
    Profile(std::initializer_list<Vec2> points);
    float operator()(float z) const;

private:
    float slopeAt(std::size_t index) const;

    Outline points_;
};

/// A line of straight pieces whose corners are rounded, as a body's outlines are drawn.
class RoundedLine {
public:
    struct Corner {
        float x = 0;
        float y = 0;
        float reach = 0.3f;  ///< How far before and after the corner the rounding may extend.
    };

    explicit RoundedLine(const std::vector<Corner>& corners);

    /// `u` runs from 0 to end().
    Vec2 at(float u) const;
    float end() const { return static_cast<float>(spans_.size()); }
    /// Values of u, first to last, no more than `step` metres or `turn` degrees apart.
    std::vector<float> stations(float step, float turn) const;

private:
    struct Span {
        Vec2 from, control, to;
    };
    std::vector<Span> spans_;
};

template <class T>
T bezier(T from, T control, T to, float t) {
    return from * square(1 - t) + control * (2 * t * (1 - t)) + to * square(t);
}

/// The closed outline with each corner rounded off over `reach`.
Outline rounded(const Outline& outline, float reach);
/// The rectangle between two values of each coordinate.
Outline span(float fromX, float toX, float fromY, float toY, float cornerReach = 0);
Outline oval(Vec2 center, Vec2 radii, int sides = 12);
/// The smallest convex outline round the points.
Outline convexHull(Outline points);

}  // namespace kb
