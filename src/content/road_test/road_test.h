#pragma once

#include "content/hud/drive.h"
#include "content/streets/street_signals.h"

namespace kb {

/// Makes the test city one to drive in, as addDrive does, and lays the road test over it: its scorer, panels, judges
/// and signs. The car starts where the test does.
GearSwich& addRoadTest(Scene& scene, const StreetNetwork& streets, const StreetSignals& signals,
                       DriveSettings settings);

/// What a free driver meets on the test city's roads: a chime for speeding in a school zone or at the speed check,
/// and spoken warnings of those, of the underpass and of the roundabout.
void addFreeDrivingZones(Object& parent, GearSwich& hub, const StreetNetwork& streets);

}  // namespace kb
