#pragma once

#include "engine/geometry/mesh_builder.h"

namespace kb {

/// A path seen from above, and measured along its length. It runs straight on beyond both ends.
class Route {
public:
    explicit Route(const Path& path);

    float length() const { return distances_.back(); }
    Vec3 pointAt(float along) const;
    Vec3 directionAt(float along) const;
    /// 1/m, whichever way it bends.
    float curvatureAt(float along) const;
    /// The distance along it of the place nearest the point, within `reach` of a guess; so it may cross itself.
    float nearest(Vec3 point, float guess, float reach) const;
    /// Metres by which the point lies to the right of that place.
    float offset(Vec3 point, float along) const;

private:
    std::size_t segmentAt(float along) const;

    Path points_;
    std::vector<float> distances_;
};

/// Lays out a path from straights and arcs: `PathPen(start, 0).straight(20).turn(90, 8).path`.
struct PathPen {
    Path path;
    float heading;  ///< Degrees clockwise from +z.

    PathPen(Vec3 start, float startHeading) : path{start}, heading(startHeading) {}
    PathPen& straight(float metres);
    /// Positive turns right.
    PathPen& turn(float angle, float radius);
};

}  // namespace kb
