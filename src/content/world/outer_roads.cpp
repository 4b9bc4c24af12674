#include "content/world/outer_roads.h"

#include <fmt/core.h>

#include "content/scenery/barriers.h"
#include "content/scenery/ground.h"
#include "content/scenery/paths.h"
#include "content/streets/street_surfaces.h"
#include "content/world/world_map.h"

namespace kb {
namespace {

using namespace world;

constexpr float kMeadow = -0.05f;  // just under the roads that cross it
constexpr float kGap = 20;         // each side of a road through the world's edge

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
    for (const Rect& area : areas) {
        addFirmGround(scenery, area);
        addPatch(scenery, paths::loop(area, 0, kMeadow), Surface::Grass);
    }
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

}  // namespace

const StreetNetwork& outerStreets() {
    static const StreetNetwork kStreets(outerPlan());
    return kStreets;
}

void addOuterRoads(Object& parent) {
    Scenery scenery(parent);
    addGround(scenery);
    addWalls(scenery);
    paveRoads(scenery, outerStreets());
    paintStreets(scenery, outerStreets());
    scenery.finish();
}

}  // namespace kb
