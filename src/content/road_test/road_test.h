#pragma once

#include <functional>

#include "content/hud/drive.h"
#include "content/streets/street_network.h"
#include "judging/signals/signal.h"

namespace kb {

/// What governs one arm of a crossing.
struct ArmSignals {
    Ref<Signal> light;  ///< Faces the traffic that comes in by it.
    Ref<Signal> walk;   ///< Of the zebra crossing over it.
};
using SignalsOf = std::function<ArmSignals(const Junction& crossing, int arm)>;

/// Makes the test city one to drive in, as addDrive does, and lays the road test over it: its scorer, panels, judges
/// and signs. The car starts where the test does. In free driving the judges are there, but mark nothing.
GearSwich& addRoadTest(Scene& scene, const StreetNetwork& streets, const SignalsOf& signalsOf, DriveSettings settings);

}  // namespace kb
