#pragma once

#include <functional>
#include <vector>

#include "content/vehicles/kit/coat.h"
#include "content/vehicles/kit/shape.h"

namespace kb {

/// The areas of a vehicle's skin, as bits of a mask.
namespace Zone {
enum : unsigned {
    Flank = 1,     ///< The body's wall, all round.
    Shoulder = 2,  ///< The rounding from there onto the deck.
    Deck = 4,
    Shelf = 8,       ///< The part of the deck that is inside the cabin.
    CabinSide = 16,  ///< Where the side windows are.
    Rail = 32,
    Roof = 64,  ///< With the windscreen and the rear window.

    Walls = Flank | Shoulder,
    Body = Walls | Deck,
    Cabin = CabinSide | Rail | Roof,
};
}

/// The ways of laying a drawing on the skin, and what the drawing's x and y mean in each.
enum class View {
    Side,   ///< (z, y)
    Top,    ///< (x, z)
    Nose,   ///< (distance round the body from the middle of the nose, y)
    Tail,   ///< The same from the tail.
    Cabin,  ///< (z of the roofline, 0 in the middle of the roof, 1 and 2 at the edges of the rail, 3 at the sill)
};

/// An outline or a line drawn on some zones of the skin.
struct Drawing {
    View view;
    Outline points;
    unsigned zones;

    Drawing on(unsigned otherZones) const { return {view, points, otherZones}; }
};

inline Drawing side(Outline points) {
    return {View::Side, std::move(points), Zone::Walls};
}
inline Drawing top(Outline points) {
    return {View::Top, std::move(points), Zone::Shoulder | Zone::Deck};
}
inline Drawing nose(Outline points) {
    return {View::Nose, std::move(points), Zone::Walls};
}
inline Drawing tail(Outline points) {
    return {View::Tail, std::move(points), Zone::Walls};
}
inline Drawing cabin(Outline points) {
    return {View::Cabin, std::move(points), Zone::Cabin};
}
inline Drawing cabinSide(Outline points) {
    return {View::Side, std::move(points), Zone::CabinSide};
}

struct SkinPoint {
    Vec3 position;
    Vec3 normal;
    Vec2 wrap;  ///< On the body the distances from the nose and from the tail; on the cabin the point in View::Cabin.
};

/// A flat convex piece of the skin.
struct Face {
    std::vector<SkinPoint> points;
    unsigned zone = 0;
    Coat coat;
    int part = 0;
    bool applied = false;  ///< Lies on top of the skin proper, as lamps and trim do.
    Vec2 uv{0, 0};         ///< For a finish that takes one colour from its texture.
};

/// The right half of a vehicle's outer surface, with the tools for tailoring it.
class Skin {
public:
    std::vector<Face> faces;

    /// Takes the faces inside a convex outline out of the skin, splitting those that cross it.
    std::vector<Face> cut(const Drawing& outline, const std::function<bool(const Face&)>& eligible = {});
    /// Copies of the skin proper inside any outline, lifted off it.
    std::vector<Face> trace(const Drawing& outline, float lift) const;
    /// A ribbon along a line, lifted off the skin proper. It leaves out glass.
    std::vector<Face> ribbon(const Drawing& line, float width, float lift) const;

    struct Spot {
        Vec3 position = kZero;
        Vec3 normal = kUp;
        int part = 0;
    };
    /// The place on the skin under a drawing's first point. Throws if there is none.
    Spot spot(const Drawing& point) const;

    void add(const std::vector<Face>& more) { faces.insert(faces.end(), more.begin(), more.end()); }
};

/// The walls that join the rim of faces cut by `outline` to the same rim moved by `offset`. They face the hole.
std::vector<Face> rimWalls(const std::vector<Face>& faces, const Drawing& outline, Vec3 offset);
/// The same face seen from behind.
Face flipped(Face face);

std::vector<Face> bodyFaces(const Shape& shape, Detail detail);
std::vector<Face> cabinFaces(const Shape& shape, Detail detail);
/// Where the cabin stands on the deck, in View::Top.
Outline cabinFootprint(const Shape& shape);

}  // namespace kb
