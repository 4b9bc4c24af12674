#include "content/world/outer_roads.h"

#include <fmt/core.h>

#include "content/scenery/backdrop.h"
#include "content/scenery/barriers.h"
#include "content/scenery/ground.h"
#include "content/scenery/paths.h"
#include "content/scenery/shapes.h"
#include "content/world/site_kit.h"
#include "content/world/world_map.h"

namespace kb {
namespace {

using namespace world;

constexpr float kGap = 20;  // each side of a road through the world's edge

StreetPlan outerPlan() {
    const std::pair<Vec2, Vec2> stretches[] = {
        {{-kCity.max.x, 0}, kAirportApproaches[0].place},    {kAirportApproaches[1].place, kMountainApproach.place},
        {{0, kCity.max.y}, kRiverApproaches[0].place},       {kRiverApproaches[1].place, kGroundsApproach.place},
        {{0, -kCity.max.y}, kRailwayApproaches[0].place},    {kRailwayApproaches[1].place, kHighwayApproach.place},
        {{kCity.max.x, -370}, kServicesApproaches[0].place}, {{kCity.max.x, 370}, kSeasideApproaches[0].place},
    };
    StreetPlan plan;
    for (const auto& [from, to] : stretches) {
        const std::string start = fmt::format("Outer{}", plan.junctions.size()),
                          end = fmt::format("Outer{}", plan.junctions.size() + 1);
        plan.junctions.push_back({start, JunctionKind::End, from, "", true});
        plan.junctions.push_back({end, JunctionKind::End, to, "", true});
        plan.roads.push_back({start, end, RoadKind::Ring});
    }
    return plan;
}

/// Everything that stays but the city's own ground and the sites that make theirs.
void addGround(Scenery& scenery) {
    const Rect areas[] = {
        {kWorld.min, {kWorld.max.x, kCity.min.y}},                         // south of the city
        {{kWorld.min.x, kCity.min.y}, {kCity.min.x, kRiver.min.y}},        // west of it
        {{kCity.min.x, kCity.max.y}, {kSeaside.min.x, kRiver.min.y}},      // north of it
        {{kCity.max.x, kCity.min.y}, {kSeaside.min.x, kCity.max.y}},       // east of it
        {{kSeaside.min.x, kCity.min.y}, {kWorld.max.x, kSeaside.min.y}},   // south of the seaside
        {{kSeaside.min.x, kSeaside.max.y}, {kWorld.max.x, kRiver.min.y}},  // north of it
        {{kWorld.min.x, kRiver.max.y}, kWorld.max},                        // over the river
    };
    for (const Rect& area : areas) addMeadow(scenery, area);
}

/// Round the world, outside its edge, deep enough for the river's bed and open only where the roads go through to the
/// regions.
void addWalls(Scenery& scenery) {
    constexpr float kThickness = 4, kDepth = 10, kHeight = 30;
    const Vec2 corners[] = {kWorld.min, {kWorld.min.x, kWorld.max.y}, kWorld.max, {kWorld.max.x, kWorld.min.y}};
    const Vec2 gaps[] = {kMountainApproach.place, kGroundsApproach.place, kHighwayApproach.place};
    for (int side = 0; side < 4; ++side) {
        const Vec2 from = corners[side], to = corners[(side + 1) % 4];
        const Vec2 along = normalize(to - from);
        Path piece{{from.x, -kDepth, from.y}};
        for (const Vec2 gap : gaps) {
            const float at = dot(gap - from, along);
            if (length(from + along * at - gap) > 1 || at <= 0 || at >= length(to - from)) continue;
            const Vec2 before = from + along * (at - kGap), after = from + along * (at + kGap);
            piece.push_back({before.x, -kDepth, before.y});
            addSolidAlong(scenery, paths::offset(std::exchange(piece, {{after.x, -kDepth, after.y}}), -kThickness / 2),
                          kThickness, kHeight + kDepth);
        }
        piece.push_back({to.x, -kDepth, to.y});
        addSolidAlong(scenery, paths::offset(piece, -kThickness / 2), kThickness, kHeight + kDepth);
    }
}

/// Where a road goes through the world's edge to a region: a tunnel from a portal on the city's side to the approach,
/// between two hills, inside which the road's boundary is crossed, so that no car goes round it and nobody looks out
/// at a region that is not there.
void addTunnel(Scenery& scenery, const Approach& approach) {
    constexpr float kLength = kTunnelLength, kHalf = kTunnelHalfWidth, kHeight = kTunnelHeight;
    constexpr float kWall = 1.5f, kTop = kHeight + 2.5f, kFace = 11;
    constexpr Color kConcrete = rgb(0xBDB8AE), kLining = rgb(0x43474D), kStone = rgb(0xA9A397);
    // Its +z runs out through it, from the portal at -kLength to the approach at 0.
    const Site tunnel = scenery.at({approach.place.x, 0, approach.place.y}, approach.heading);
    const Site middle = tunnel.at({0, 0, -kLength / 2});
    MeshBuilder& lining = middle.draw(Skin::Plain, kLining);
    shapes::wall(lining, {-kHalf, 0, -kLength / 2}, {-kHalf, 0, kLength / 2}, kHeight);
    shapes::wall(lining, {kHalf, 0, kLength / 2}, {kHalf, 0, -kLength / 2}, kHeight);
    lining.color(rgb(0x2E3136))
        .quad({-kHalf, kHeight, -kLength / 2}, {kHalf, kHeight, -kLength / 2}, {kHalf, kHeight, kLength / 2},
              {-kHalf, kHeight, kLength / 2});
    lining.quad({-kHalf, kHeight, kLength / 2}, {kHalf, kHeight, kLength / 2}, {kHalf, kHeight, -kLength / 2},
                {-kHalf, kHeight, -kLength / 2});
    // Its shell, grassed over on top, and the lamps along its walls.
    MeshBuilder& shell = middle.draw(Skin::Plain, kConcrete);
    for (const float side : {-1.0f, 1.0f}) {
        shapes::block(shell, {side * (kHalf + kWall / 2), 0, 0}, {kWall, kTop, kLength});
        middle.solid({side * (kHalf + kWall / 2), 0, 0}, {kWall, kTop, kLength});
    }
    shapes::block(shell, {0, kHeight, 0}, {2 * kHalf, kTop - kHeight, kLength});
    middle.solid({0, kHeight, 0}, {2 * kHalf, kTop - kHeight, kLength});
    middle.draw(Skin::Grass, kHillGreen).floor({0, kTop + 0.02f, 0}, {2 * (kHalf + kWall), kLength});
    MeshBuilder& lamps = middle.draw(Skin::Lamp, rgb(0xFFD98A));
    for (float z = -kLength / 2 + 4; z < kLength / 2; z += 8) {
        for (const float side : {-1.0f, 1.0f})
            lamps.box({side * (kHalf - 0.05f), kHeight - 1.2f, z}, {0.1f, 0.25f, 1.6f});
    }
    // A stone face round each mouth, wide enough to close the gap that the world's edge leaves for the road.
    for (const float end : {-kLength, 0.0f}) {
        const Site mouth = tunnel.at({0, 0, end}, end < 0 ? 0.0f : 180.0f);  // facing out of the tunnel
        MeshBuilder& face = mouth.draw(Skin::Masonry, kStone);
        for (const float side : {-1.0f, 1.0f}) {
            shapes::block(face, {side * (kHalf + kFace / 2), 0, -0.6f}, {kFace, kTop + 2, 1.2f});
            mouth.solid({side * (kHalf + kFace / 2), 0, -0.6f}, {kFace, kTop + 2, 1.2f});
        }
        shapes::block(face, {0, kHeight, -0.6f}, {2 * kHalf, kTop + 2 - kHeight, 1.2f});
        shapes::block(face.color(rgb(0x948E82)), {0, kTop + 2, -0.7f}, {2 * (kHalf + kFace) + 0.6f, 0.5f, 1.6f});
        shapes::block(face.color(rgb(0xF2C230)), {0, kHeight - 0.4f, -0.05f}, {2 * kHalf, 0.4f, 0.1f});
    }
    // The hills it runs between, on the city's side of the edge.
    for (const float side : {-1.0f, 1.0f}) {
        addHill(tunnel.at({side * (kHalf + kFace + 22), 0, -kLength / 2 - 15}), {30, 45}, 28);
        tunnel.solid({side * (kHalf + kFace + 18), 0, -kLength / 2}, {28, 20, kLength});
    }
}

}  // namespace

const StreetNetwork& outerStreets() {
    static const StreetNetwork kStreets(outerPlan());
    return kStreets;
}

void addOuterRoads(Object& parent) {
    Scenery scenery(parent);
    addGround(scenery);
    addWalls(scenery);
    for (const Approach& region : kRegionApproaches) addTunnel(scenery, region);
    layRoads(scenery, outerStreets());
    scenery.finish();
}

}  // namespace kb
