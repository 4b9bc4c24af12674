/*
 * Builds the right half of the cabin above the deck: side, rail and roof. CabinSurface::at()
 * follows the roofline from front to back and spans a cross-section at each place, from a sill
 * sunk into the deck to the centre line. cabinFaces() samples it into three bands, and
 * cabinFootprint() uses the same surface to outline the area of deck under the cabin.
 */
#include "content/vehicles/kit/band.h"

namespace kb {
namespace {

class CabinSurface {
public:
    explicit CabinSurface(const Shape& shape)
        : roofline(shape.cabin.roofline),
          shape_(shape),
          cabin_(shape.cabin),
          halfWidth_{{shape.cowl(), cabin_.halfWidths.x},
                     {(shape.cowl() + shape.cabinEnd()) / 2, cabin_.halfWidths.y},
                     {shape.cabinEnd(), cabin_.halfWidths.z}} {
        for (const RoundedLine::Corner& corner : cabin_.roofline) summit_ = std::max(summit_, corner.y);
    }

    /// `zone` is the side, the rail or the roof.
    Vec3 at(unsigned zone, float u, float t) const {
        const Vec2 centre = roofline.at(u);
        const bool frontHalf = centre.x > (shape_.cowl() + shape_.cabinEnd()) / 2;
        const float foot = frontHalf ? cabin_.roofline.front().y : cabin_.roofline.back().y;
        const float rise = inverseLerp(foot, summit_, centre.y);

        // The section runs from the sill up to the corner between side and roof, and over to the centre line. Where
        // the roofline comes down to the deck, the corner does too.
        const float bow = lerp(cabin_.bow.x, -cabin_.bow.y, inverseLerp(shape_.cowl(), shape_.cabinEnd(), centre.x));
        // The sides trail the centre line at the front and lead it at the rear, which curves the
        // screens. A bow of 0.2 shifts them by 0.2 at the foot and by 0.11 at the summit.
        const float z = centre.x - bow * (1 - 0.45f * rise);
        const Vec3 sill(halfWidth_(z), shape_.deckHeight(halfWidth_(z), z) - kSunk, z);
        const float footDrop = foot - footSill(frontHalf);
        // At the foot the drop cancels out and leaves kSunk, so the corner lies on the deck; at
        // the summit the corner is `crown` below the centre line. The minimum also keeps the
        // division by height below finite.
        const float height = std::max(centre.y - lerp(footDrop, cabin_.crown, rise) - sill.y, kSunk);

        const auto onSide = [&](float share) {
            // The side curves inwards as it rises: halfway up it has covered 0.41 of its full
            // lean.
            return sill + Vec3(-cabin_.lean * height * share * (0.65f + 0.35f * share), height * share, 0);
        };
        const Vec3 corner = onSide(1);
        const auto onRoof = [&](float share) {
            return Vec3(corner.x * share, lerp(centre.y, corner.y, square(share)), lerp(centre.x, z, square(share)));
        };
        // The rail takes its width from both the side and the roof, but at most 0.8 of the side,
        // so a sliver of side remains where the cabin runs out.
        const float sideEnd = 1 - std::min(cabin_.rail / height, 0.8f);
        const float roofEnd = 1 - cabin_.rail / corner.x;

        // Neighbouring zones share their end points, so the three bands join without a gap.
        if (zone == Zone::CabinSide) return onSide(sideEnd * t);
        if (zone == Zone::Rail) return bezier(onSide(sideEnd), corner, onRoof(roofEnd), t);
        return onRoof(roofEnd * (1 - t));
    }

    const RoundedLine roofline;

private:
    static constexpr float kSunk = 0.02f;  ///< How far the sill goes into the deck, so that no gap shows.

    /// Height of the deck where the front or the rear pillar stands on it.
    float footSill(bool front) const {
        const float z = front ? shape_.cowl() - cabin_.bow.x : shape_.cabinEnd() + cabin_.bow.y;
        return shape_.deckHeight(halfWidth_(z), z);
    }

    const Shape& shape_;
    const CabinShape& cabin_;
    // Its initialiser reads cabin_, so it has to stay declared after that.
    Profile halfWidth_;
    float summit_ = 0;
};

}  // namespace

std::vector<Face> cabinFaces(const Shape& shape, Detail detail) {
    const bool full = detail == Detail::Full;
    const CabinSurface surface(shape);
    const RoundedLine& roofline = surface.roofline;
    const std::vector<float> stations = full ? roofline.stations(0.17f, 9) : roofline.stations(1.2f, 30);

    std::vector<Face> faces;
    const auto add = [&](unsigned zone, float across, int rows) {
        addBand(faces, zone, static_cast<int>(stations.size()), rows, [&](int station, float t) {
            // The second wrap value runs on from band to band: 3 at the sill, 2 and 1 at the
            // rail's edges, 0 at the centre line.
            return surfacePoint([&](float u, float v) { return surface.at(zone, u, v); }, stations[station],
                                roofline.end(), t, {roofline.at(stations[station]).x, across - t});
        });
    };
    add(Zone::CabinSide, 3, full ? 2 : 1);
    add(Zone::Rail, 2, full ? 2 : 1);
    add(Zone::Roof, 1, full ? 4 : 2);
    return faces;
}

Outline cabinFootprint(const Shape& shape) {
    constexpr float kInset = 0.02f;
    const CabinSurface surface(shape);
    const float end = surface.roofline.end();
    Outline points;
    const auto add = [&](Vec3 point, float inwards) {
        points.emplace_back(point.x - kInset, point.z + inwards);
        // The twin beyond the centre line makes the hull cover the half skin right up to x = 0.
        points.emplace_back(-0.1f, point.z + inwards);
    };
    for (const float u : surface.roofline.stations(0.4f, 30)) add(surface.at(Zone::CabinSide, u, 0), 0);
    for (const float t : {0.3f, 0.6f, 1.0f}) {
        // These points follow the curved feet of the front and rear screens, moved in by kInset
        // towards the middle of the cabin.
        add(surface.at(Zone::Roof, 0, t), -kInset);
        add(surface.at(Zone::Roof, end, t), kInset);
    }
    return convexHull(points);
}

}  // namespace kb
