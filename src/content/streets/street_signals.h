#pragma once

#include "content/scenery/scenery.h"
#include "content/streets/street_network.h"
#include "judging/signals/traffic_lights.h"
#include "judging/signals/walk_signals.h"

namespace kb {

struct ArmSignals {
    Ref<TrafficLight> light;  ///< For the traffic that comes in by this arm.
    Ref<WalkSignal> walk;     ///< Of the zebra crossing over it; unset where there is none.
};

/// At a crossing the streams from east and west have simultaneous signals, and those from north and south general
/// ones, whatever the roads.
bool hasSimultaneousSignals(const Carriageway& way);

/// The signals of a network's crossings and T-junctions, with their pedestrians.
class StreetSignals {
public:
    StreetSignals() = default;
    /// Masts and housings go into the scenery, and whatever changes under `parent`.
    StreetSignals(Object& parent, Scenery& scenery, const StreetNetwork& streets);

    /// Both unset where the junction has no signals, or no such arm.
    ArmSignals at(const Junction& junction, int arm) const;
    /// Those at the end of a carriageway.
    ArmSignals ahead(const Carriageway& way) const;

private:
    std::map<const Carriageway*, ArmSignals> byApproach_;
};

}  // namespace kb
