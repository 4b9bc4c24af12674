/*
 * Builds the right half of a body's skin from its outline seen from above and a wall section that
 * changes along it. planOf() gives the outline from nose to tail, WallSurface::at() turns a place
 * on it into a point in space, and Shape::deckHeight() gives the height of the top. bodyFaces()
 * samples them at one shared list of stations for walls, shoulder and deck, so that neighbouring
 * bands line up. The coarse form goes the same way with fewer rows.
 */
#include "content/vehicles/kit/band.h"

namespace kb {
namespace {

enum class Band { Lower, Upper, Shoulder };

/// Half the width of the bonnet's raised middle, which narrows towards the nose.
float ridgeHalfWidth(const BodyShape& body, float z) {
    // With a half width of 0.9 this gives 0.504 at 1.2 behind the nose and 0.324 at the nose.
    return body.halfWidth * lerp(0.56f, 0.36f, inverseLerp(body.nose.z - 1.2f, body.nose.z, z));
}

RoundedLine planOf(const Shape& shape) {
    const BodyShape& body = shape.body;
    const EndPlan &nose = body.nose, &tail = body.tail;
    const float noseCorner = nose.z - nose.sweep, tailCorner = tail.z + tail.sweep;
    // Keeps the outline running steadily backwards when an axle sits close to an end: with the
    // nose corner at 2.0, a front axle at 1.9 counts as 1.7.
    const float front = std::min(shape.axles.front, noseCorner - 0.3f);
    const float rear = std::max(shape.axles.rear, tailCorner + 0.3f);
    return RoundedLine({
        {0, nose.z},
        {nose.halfWidth * nose.blunt, nose.z, 1},
        {nose.halfWidth, noseCorner, nose.corner},
        {body.halfWidth, front, 2},
        {body.halfWidth - body.pinch, (front + rear) / 2, 2},
        {body.halfWidth + body.hips, rear, 2},
        {tail.halfWidth, tailCorner, tail.corner},
        {tail.halfWidth * tail.blunt, tail.z, 1},
        {0, tail.z},
    });
}

/// The wall round the body. Each level of it is the plan drawn in by the side's inset across and the ends' along.
class WallSurface {
public:
    explicit WallSurface(const Shape& shape) : plan(planOf(shape)), shape_(shape), body_(shape.body) {}

    Vec3 at(Band band, float u, float t) const {
        const Vec2 outer = plan.at(u);
        // How much the nose's and the tail's sections count, growing with the square towards each
        // end. At 0.55 from the nose, half of kEndLength, the nose counts for 0.25 and the side
        // for 0.75.
        const float front = square(inverseLerp(body_.nose.z - kEndLength, body_.nose.z, outer.y));
        const float rear = square(inverseLerp(body_.tail.z + kEndLength, body_.tail.z, outer.y));
        const auto blended = [&](auto value) {
            return value(body_.side) * (1 - front - rear) + value(body_.front) * front + value(body_.rear) * rear;
        };
        const auto drawnIn = [&](auto inset) {
            // Scaling x, instead of subtracting from it, keeps points of the centre line at x = 0.
            // The height is left at 0 for the caller to fill in.
            return Vec3(outer.x * (1 - inset(body_.side) / body_.halfWidth), 0,
                        outer.y - front * inset(body_.front) + rear * inset(body_.rear));
        };
        const auto onDeck = [&](Vec3 point) { return Vec3(point.x, shape_.deckHeight(point.x, point.z), point.z); };

        // The wall rises to its waist and heads straight for the corner, where it would meet the deck unrounded.
        const Vec3 corner = onDeck(drawnIn([](const Wall& wall) { return wall.lean; }));
        const float bottom = blended([](const Wall& wall) { return wall.bottom; });
        // The rounding starts edge.y below the corner. The minimum of 0.04 above the bottom keeps
        // the wall from turning over where the deck is low.
        const float wallTop =
            std::max(corner.y - blended([](const Wall& wall) { return wall.edge.y; }), bottom + 0.04f);
        const Vec3 waist(outer.x, lerp(bottom, wallTop, blended([](const Wall& wall) { return wall.waist; })), outer.y);
        const Vec3 edgeStart = lerp(waist, corner, inverseLerp(waist.y, corner.y, wallTop));

        Vec3 point = lerp(waist, edgeStart, t);
        if (band == Band::Lower) {
            // The tuck is full at the bottom and gone at the waist. The scallop is zero at both
            // ends and deepest near t = 0.65, where t to the power 1.6 is 0.5. The band thus
            // reaches the waist with no inset, where the upper one begins.
            const float tucked = std::pow(1 - t, 2.5f), scalloped = std::sin(kPi * std::pow(t, 1.6f));
            point = drawnIn([&](const Wall& wall) { return wall.tuck * tucked + wall.scallop * scalloped; });
            point.y = lerp(bottom, waist.y, t);
        } else if (band == Band::Shoulder) {
            const Vec3 edgeEnd = onDeck(drawnIn([](const Wall& wall) { return wall.lean + wall.edge.x; }));
            // The unrounded corner is the control point of the curve. For a faceted body it moves
            // 70% of the way to the middle of the chord, which leaves almost a flat bevel.
            point = bezier(edgeStart, lerp(corner, (edgeStart + edgeEnd) / 2.0f, body_.faceted ? 0.7f : 0), edgeEnd, t);
        }
        // The swelling fades out towards the centre line and the shoulder's inner edge. That edge
        // therefore stays at deck height, where bodyFaces() begins the deck.
        point.x += swelling(point) * (outer.x / body_.halfWidth) * (band == Band::Shoulder ? square(1 - t) : 1);
        return point;
    }

    const RoundedLine plan;

private:
    static constexpr float kEndLength = 1.1f;  ///< Over which the side's section turns into the nose's or the tail's.

    float swelling(Vec3 point) const {
        const Axles& axles = shape_.axles;
        float outwards = 0;
        for (const float axle : {axles.front, axles.rear}) {
            // Below the hub the height difference counts as 0, so the flare runs straight down
            // beside the wheel. With a radius of 0.33 it is full up to 0.33 from the hub, half at
            // 0.48 and gone at 0.63.
            const float fromHub = std::hypot(point.z - axle, std::max(point.y - axles.radius, 0.0f));
            outwards += body_.flare * smoothstep(axles.radius + 0.3f, axles.radius, fromHub);
        }
        for (const Hollow& hollow : body_.hollows) {
            outwards -=
                hollow.depth * smoothstep(1, 0, length((Vec2(point.z, point.y) - hollow.center) / hollow.radii));
        }
        return outwards;
    }

    // Both refer to the caller's shape, which has to outlive the surface.
    const Shape& shape_;
    const BodyShape& body_;
};

/// `lean` says on which side of a crease the normal is wanted: -1 towards the centre, 1 away from it.
SkinPoint deckPoint(const Shape& shape, float x, float z, float lean) {
    constexpr float kNudge = 0.004f;
    // The sideways samples lie 0.004 and 0.012 to the wanted side of x, so neither reaches across
    // a crease at x.
    const float probe = x + lean * 2 * kNudge;
    const Vec3 normal(x > 0 ? shape.deckHeight(probe - kNudge, z) - shape.deckHeight(probe + kNudge, z) : 0, 2 * kNudge,
                      shape.deckHeight(probe, z - kNudge) - shape.deckHeight(probe, z + kNudge));
    return {{x, shape.deckHeight(x, z), z}, normalized(normal)};
}

}  // namespace

float Shape::deckHeight(float x, float z) const {
    const float deck =
        lerp(body.centre(z), body.shoulder(z), smoothstep(body.blend.x, body.blend.y, x / body.halfWidth));
    // The ridge grows between 0.05 and 0.6 behind the nose and fades out again from z = 0.5 to z =
    // 0.
    const float bonnet = smoothstep(body.nose.z - 0.05f, body.nose.z - 0.6f, z) * smoothstep(0, 0.5f, z);
    // The fourth power keeps the ridge nearly level before it drops: halfway out 0.94 of its
    // height is left, at its edge none, and there the slope breaks into a crease.
    return deck + body.ridge * bonnet * std::max(1 - square(square(x / ridgeHalfWidth(body, z))), 0.0f);
}

std::vector<Face> bodyFaces(const Shape& shape, Detail detail) {
    const bool full = detail == Detail::Full;
    const WallSurface wall(shape);
    const float bodyLength = shape.body.nose.z - shape.body.tail.z;
    const std::vector<float> stations =
        full ? wall.plan.stations(bodyLength / 33, 14) : wall.plan.stations(bodyLength / 5, 50);
    const int count = static_cast<int>(stations.size());

    // Distances along the outline from both ends go into the points as their wrap: 1.5 along an
    // outline of 4.5 becomes (1.5, 3).
    std::vector<float> fromNose{0};
    for (int i = 1; i < count; ++i) {
        fromNose.push_back(fromNose.back() + distance(wall.plan.at(stations[i - 1]), wall.plan.at(stations[i])));
    }

    std::vector<Face> faces;
    const auto addWall = [&](Band band, unsigned zone, int rows) {
        addBand(faces, zone, count, rows, [&](int station, float t) {
            return surfacePoint([&](float u, float v) { return wall.at(band, u, v); }, stations[station],
                                wall.plan.end(), t, {fromNose[station], fromNose.back() - fromNose[station]});
        });
    };
    addWall(Band::Lower, Zone::Flank, full ? 5 : 1);
    addWall(Band::Upper, Zone::Flank, 1);
    addWall(Band::Shoulder, Zone::Shoulder, !full ? 1 : shape.body.faceted ? 2 : 4);

    const auto addDeck = [&](bool middle, int rows) {
        addBand(faces, Zone::Deck, count, rows, [&](int station, float t) {
            const Vec3 edge = wall.at(Band::Shoulder, stations[station], 1);
            // Full detail puts a row of points on the ridge's crease. Where the body is narrower
            // than the ridge, the outer strip has no width and addBand() drops its triangles. The
            // coarse deck spans from shoulder to centre line in one band.
            const float crease = full ? std::min(ridgeHalfWidth(shape.body, edge.z), edge.x) : edge.x;
            return deckPoint(shape, middle ? lerp(crease, 0, t) : lerp(edge.x, crease, t), edge.z, middle ? -1 : 1);
        });
    };
    if (full) addDeck(false, 2);
    addDeck(true, full ? 3 : 1);
    return faces;
}

}  // namespace kb
