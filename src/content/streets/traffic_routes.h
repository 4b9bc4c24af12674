#pragma once

#include <tuple>

#include "content/streets/street_network.h"

// Traffic sees only straight ahead, so it cannot merge. Its routes therefore never change lanes, and no two streams
// that may move at the same time lead into one lane.

namespace kb {

/// One lane from junction to junction, and what is done at its end.
struct RouteLeg {
    const Carriageway* way;
    int lane;
    Instruction::Code turn;

    /// The lane that it is in at the stop line.
    int lastLane() const { return turn == Instruction::Left && way->turnLane() ? Carriageway::kTurnLane : lane; }
    const Carriageway& nextWay() const;
    /// Any order, for a map.
    bool operator<(const RouteLeg& other) const {
        return std::tie(way, lane, turn) < std::tie(other.way, other.lane, other.turn);
    }
};
/// Closed: the last leg leads into the first.
using TrafficRoute = std::vector<RouteLeg>;

/// Round each inner block both ways, in the kerb lane and in the first; and in the middle lane right across the city,
/// and back by the ring road and its roundabout.
std::vector<TrafficRoute> trafficRoutes(const StreetNetwork& streets);

/// Traffic that will turn right off the ring road keeps this far right in its lane, and the rest a little left.
inline constexpr float kKeepRight = 0.55f;
/// Along the leg and through the junction into the next, closer together where the way bends.
Path waypointsOf(const RouteLeg& leg, int nextLane);

}  // namespace kb
