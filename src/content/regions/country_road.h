#pragma once

#include "content/scenery/scenery.h"
#include "content/streets/street_plan.h"
#include "content/world/world_map.h"

/// A road out of town of the ring road's kind, two lanes each way, on a middle line that may climb.
namespace kb::regions {

inline constexpr float kHalfRoad = 7;     ///< The lanes' half of the width.
inline constexpr float kShoulder = 1.4f;  ///< Beyond the edge line, to the rail.
inline constexpr float kRailOffset = kHalfRoad + kShoulder;

struct RoadLook {
    bool snow = false;  ///< Banks of it along the shoulders.
};

/// Asphalt, paint, shoulders, and a guard rail with an unseen wall behind it either side, so that nothing leaves it.
void addCountryRoad(Scenery& scenery, const Path& middle, RoadLook look = {});
/// One direction of a divided road: two lanes, on the right of its middle line as traffic runs, from `kMedian` out.
/// Its left edge is yellow, and is kept by whatever stands in the middle.
inline constexpr float kMedian = 0.5f;
void addCarriageway(Scenery& scenery, const Path& middle);
/// A round end in which to turn, on the road's last point, railed round all but its mouth.
void addTurningPlace(Scenery& scenery, const Path& middle, float radius, RoadLook look = {});

/// Closes the world's edge beside the road where it goes through to a region, from the road's own walls out to beyond
/// the gap that the edge leaves for it.
void addEdgeWalls(Scenery& scenery, const world::Approach& approach);

/// Ground that falls or climbs away from a road's edge: `rise` metres over `reach`, on the side of `right`'s sign. Its
/// height grows from nothing over the first `fades.x` metres of the road and shrinks to nothing over the last
/// `fades.y`.
void addBank(Scenery& scenery, const Path& middle, float right, float reach, float rise, Skin skin, Color color,
             Vec2 fades = {});

}  // namespace kb::regions
