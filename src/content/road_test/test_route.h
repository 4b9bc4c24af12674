#pragma once

// The one description of the road test's route. Its zones, signs and advice all follow from it.

#include <vector>

#include "content/streets/street_network.h"

namespace kb {

/// One road of the route, and what the candidate does at its end.
struct Stage {
    const Carriageway& way;
    Instruction::Code turn;  ///< None on the last road, where the candidate parks.
    float begin;             ///< Metres along it from which the car is expected to be in a lane.
    int firstLane;           ///< The lane in which the route arrives.

    /// Where the turn is made.
    float end() const;
    /// The lane to be in by then, for a car that is now in that one.
    int laneFor(int lane) const;
    /// The way from that lane through the crossing; null if there is none.
    const Movement* movementFrom(int lane) const;
};

/// A way's lay-bys of one use, as it counts distance.
std::vector<Stretch> layBysOf(const Carriageway& way, LayBy::Use use);

/// From the lay-by on the first road to the one on the last.
struct TestRoute {
    std::vector<Stage> stages;

    explicit TestRoute(const StreetNetwork& streets);

    /// Metres along the first road.
    float startPlace() const;
    Pose start() const;
    /// On the last road: the examiner announces the end at its near edge, and the time for parking runs from the far.
    Stretch finish() const;
    Stretch bay() const;
};

}  // namespace kb
