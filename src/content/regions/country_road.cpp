#include "content/regions/country_road.h"

#include "content/roads/markings.h"
#include "content/roads/paving.h"
#include "content/scenery/barriers.h"

namespace kb::regions {
namespace {

constexpr float kWallHeight = 2.5f;  // unseen, behind the rail: more than a car can jump
constexpr float kWallThick = 2;      // more than a fast car covers in a step
constexpr Color kSnow = rgb(0xF1F4F8);
constexpr LineStyle kEdge{.width = 0.2f};
constexpr LineStyle kMedianEdge{.color = kYellowPaint, .width = 0.2f};

/// A rail facing the road on the path's left, and the wall behind it.
void addSafeEdge(Scenery& scenery, const Path& rail, RoadLook look) {
    addGuardRail(scenery, rail);
    addSolidAlong(scenery, paths::offset(rail, kWallThick / 2 + 0.2f), kWallThick, kWallHeight);
    if (!look.snow) return;
    // Ploughed up against the rail.
    const auto bank = paths::band(rail, {0.3f, 0.02f}, {2.6f, 0.7f});
    addBand(scenery, bank, Skin::Grain, kSnow, 6);
}

}  // namespace

void addCountryRoad(Scenery& scenery, const Path& middle, RoadLook look) {
    paveStrip(scenery, middle, -kRailOffset, kRailOffset);
    paintLine(scenery, middle, lines::kCentre);
    for (const float side : {-1.0f, 1.0f}) {
        paintLine(scenery, paths::offset(middle, side * kLaneWidth), lines::kLane);
        paintLine(scenery, paths::offset(middle, side * (kHalfRoad - 0.2f)), kEdge);
    }
    addSafeEdge(scenery, paths::offset(middle, kRailOffset), look);
    addSafeEdge(scenery, paths::reversed(paths::offset(middle, -kRailOffset)), look);
}

void addCarriageway(Scenery& scenery, const Path& middle) {
    paveStrip(scenery, middle, 0, kMedian + kRailOffset);
    paintLine(scenery, paths::offset(middle, kMedian + 0.2f), kMedianEdge);
    paintLine(scenery, paths::offset(middle, kMedian + kLaneWidth), lines::kLane);
    paintLine(scenery, paths::offset(middle, kMedian + kHalfRoad - 0.2f), kEdge);
    addSafeEdge(scenery, paths::offset(middle, kMedian + kRailOffset), {});
}

void addTurningPlace(Scenery& scenery, const Path& middle, float radius, RoadLook look) {
    const Pose end = paths::poseAt(middle, paths::lengthOf(middle));
    const Vec3 centre = end.position + end.rotation * Vec3(0, 0, radius - 2);
    // The mouth is the road's end; the rest of the round is a clockwise outline from its left corner to its right.
    const float mouth = std::asin(kRailOffset / radius) * 180 / kPi;
    const float facing = std::atan2(-(end.rotation * kForward).x, -(end.rotation * kForward).z) * 180 / kPi;
    Path rim = paths::arc(centre, radius, facing + mouth, facing + 360 - mouth);
    for (Vec3& point : rim) point.y = end.position.y;
    Path outline{end.position + end.rotation * Vec3(-kRailOffset, 0, 0)};
    outline.insert(outline.end(), rim.begin(), rim.end());
    outline.push_back(end.position + end.rotation * Vec3(kRailOffset, 0, 0));
    addPatch(scenery, outline, Surface::Asphalt);
    MeshBuilder& firm = scenery.firmGround(centre);
    for (std::size_t i = 0; i < outline.size(); ++i)
        firm.triangle(centre, outline[(i + outline.size() - 1) % outline.size()], outline[i]);
    paintLine(scenery, paths::arc(centre, radius - 1.5f, facing + mouth + 8, facing + 352 - mouth), kEdge);
    // The rail runs round the outside, which lies on its left as it goes anticlockwise.
    addSafeEdge(scenery, paths::reversed(rim), look);
}

void addEdgeWalls(Scenery& scenery, const world::Approach& approach) {
    constexpr float kReach = 32, kHeight = 40, kDepth = 10;  // metres; the gap reaches 20 each side of the road
    constexpr float kFrom = kRailOffset + 0.2f + kWallThick;
    const Site edge = scenery.at({approach.place.x, -kDepth, approach.place.y}, approach.heading);
    for (const float side : {-1.0f, 1.0f}) {
        edge.solid({side * (kFrom + kReach) / 2, 0, kWallThick}, {kReach - kFrom, kHeight, 2 * kWallThick});
    }
}

void addBank(Scenery& scenery, const Path& middle, float right, float reach, float rise, Skin skin, Color color,
             Vec2 fades) {
    const float side = right > 0 ? 1.0f : -1.0f;
    const float from = std::abs(right), length = paths::lengthOf(middle);
    // Laid one metre high and then raised or lowered to its height, which fades in and out at the ends.
    std::vector<paths::Piece> band =
        paths::band(side > 0 ? middle : paths::reversed(middle), {from, 0}, {from + reach, 1});
    const auto height = [&](float along) {
        if (side < 0) along = length - along;
        float share = 1;
        if (fades.x > 0) share = std::min(share, smoothstep(0, fades.x, along));
        if (fades.y > 0) share = std::min(share, smoothstep(0, fades.y, length - along));
        return rise * share;
    };
    for (paths::Piece& piece : band) {
        piece.corners[2].y += height(piece.to) - 1;
        piece.corners[3].y += height(piece.from) - 1;
    }
    addBand(scenery, band, skin, color, 24, {0, reach / 24});
}

}  // namespace kb::regions
