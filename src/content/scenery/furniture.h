#pragma once

// What stands beside a street.

#include "content/scenery/plants.h"
#include "content/scenery/signs.h"

namespace kb {

/// Its arm reaches to the left: over the road, on a site that heads along the lane beside it.
void addStreetLamp(const Site& site);
/// With an arm to each side.
void addTwinLamp(const Site& site);

void addBollard(const Site& site);
/// A pair, along x. Wheels can climb them.
void addWheelStops(const Site& site);
/// Stands loose, to be knocked over.
void addCone(const Site& site);
/// Its boom reaches that far to the left of its housing, unless it is raised.
void addBoomBarrier(const Site& site, float reach, bool raised = false);

void addBench(const Site& site);
void addBusShelter(const Site& site, std::string_view stopName = "버스 정류장");
void addVendingMachine(const Site& site);
/// For an attendant or a guard.
void addBooth(const Site& site, std::string_view name);

}  // namespace kb
