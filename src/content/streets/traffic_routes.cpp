/*
 * Finds the closed circuits that traffic drives and turns their legs into waypoints. Both kinds of
 * circuit are walked from junction to junction by RouteLeg::nextWay() until the walk is back on
 * the carriageway where it began. The waypoints are made later, leg by leg, and need the lane of
 * the leg that follows.
 */
#include "content/streets/traffic_routes.h"

#include "content/scenery/paths.h"

namespace kb {
namespace {

constexpr int kMiddleLane = 2;

/// Empty if the block is not bounded by crossings, or if the route would get in the way of a U-turn.
TrafficRoute roundTheBlock(const Carriageway& first, Instruction::Code turn) {
    TrafficRoute route;
    const Carriageway* way = &first;
    do {
        // Must come before nextWay(), which dereferences the way out that the turn leads to.
        if (way->to.plan.kind != JunctionKind::Crossing) return {};
        if (way->road.uTurn) return {};
        // Lane 1 for left turns and the outermost for right ones, so neither loop cuts across
        // another lane at a corner.
        route.push_back({way, turn == Instruction::Left ? 1 : way->lanes(), turn});
        way = &route.back().nextWay();
    } while (way != &first);
    return route;
}

bool onTheRing(const Junction& junction) {
    for (int arm = 1; arm <= 4; ++arm) {
        if (junction.arm(arm).out && junction.arm(arm).out->road.kind == RoadKind::Ring) return true;
    }
    return false;
}

/// Straight on from the ring road to the far side, then back round the ring; never out of town.
TrafficRoute acrossTheCity(const Carriageway& first) {
    TrafficRoute route;
    const Carriageway* way = &first;
    do {
        const Junction& junction = way->to;
        const int arm = junction.armOf(*way);
        Instruction::Code turn = Instruction::Straight;
        const Carriageway* ahead = junction.arm(armAfter(arm, Instruction::Straight)).out;
        if (junction.plan.kind == JunctionKind::Roundabout) {
            turn = Instruction::TurnAround;
        } else if (!ahead || ahead->to.plan.kind == JunctionKind::End) {
            turn = Instruction::Left;
        }
        // Comes last, to override the choices above: this turn leads back into `first` and so
        // closes the loop.
        if (junction.arm(armAfter(arm, Instruction::Right)).out == &first) turn = Instruction::Right;
        route.push_back({way, kMiddleLane, turn});
        way = &route.back().nextWay();
    } while (way != &first);
    return route;
}

}  // namespace

// The arm that the turn picks must have a way out. Turning round does not look at the arms.
const Carriageway& RouteLeg::nextWay() const {
    return turn == Instruction::TurnAround ? way->opposite() : *way->to.arm(armAfter(way->to.armOf(*way), turn)).out;
}

std::vector<TrafficRoute> trafficRoutes(const StreetNetwork& streets) {
    std::vector<TrafficRoute> routes;
    for (const Carriageway& way : streets.carriageways()) {
        const bool inwards = way.road.kind == RoadKind::Street || way.road.kind == RoadKind::Avenue;
        if (inwards && onTheRing(way.from)) routes.push_back(acrossTheCity(way));
        if (way.road.kind != RoadKind::Avenue || !way.forwards) continue;  // each block has one such side
        for (const auto turn : {Instruction::Left, Instruction::Right}) {
            if (TrafficRoute route = roundTheBlock(way, turn); !route.empty()) routes.push_back(std::move(route));
        }
    }
    return routes;
}

Path waypointsOf(const RouteLeg& leg, int nextLane) {
    constexpr float kClose = 2, kWide = 8, kSettling = 24;  // metres
    const Carriageway& way = *leg.way;
    const float stop = way.stopLine();
    float lastOffset = way.laneOffset(leg.lastLane());
    Stretch shift{stop - 100, stop - 75};
    if (leg.lastLane() != leg.lane) shift = {way.median()->to + 4, way.turnLane()->from + 6};
    // The right-turn zones on the ring road begin 1.25 m right of the lane's middle. A car 0.95 m
    // in half width reaches 1.5 m when it keeps right, and 0.75 m otherwise.
    if (way.road.kind == RoadKind::Ring) lastOffset += leg.turn == Instruction::Right ? kKeepRight : -0.2f;

    Path points;
    for (float along = way.open().from; along < stop;) {
        const float offset = lerp(way.laneOffset(leg.lane), lastOffset, smoothstep(shift.from, shift.to, along));
        points.push_back(way.at(along, offset).position);
        // Points lie 4 m apart just after a junction, on a lane shift or at a corner, and 8 m
        // apart elsewhere.
        const bool bends = along < way.open().from + kSettling || leg.lastLane() != leg.lane || way.road.corner;
        along += bends ? 2 * kClose : kWide;
    }
    const Path across = way.to.pathBetween(way, leg.lastLane(), leg.nextWay(), nextLane);
    for (const Pose& pose : paths::every(across, leg.turn == Instruction::Straight ? kWide : kClose))
        points.push_back(pose.position);
    return points;
}

}  // namespace kb
