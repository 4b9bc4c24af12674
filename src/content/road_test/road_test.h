#pragma once

#include "content/hud/drive.h"
#include "content/streets/street_signals.h"

namespace kb {

/// Makes the test city one to drive in, as addDrive does, and lays the road test over it: its scorer, panels, judges
/// and signs. The car starts where the test does. Free driving has none of it.
GearSwich& addRoadTest(Scene& scene, const StreetNetwork& streets, const StreetSignals& signals,
                       DriveSettings settings);

}  // namespace kb
