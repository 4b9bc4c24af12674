#pragma once
// The regions beyond the free-driving world's boundaries, each a template brought in when the player crosses into it,
// and the boundaries themselves.

#include "content/world/sites.h"
#include "engine/game.h"
#include "engine/geometry/mesh_builder.h"

namespace kb::regions {

inline constexpr std::string_view kSummer = "SummerM";
inline constexpr std::string_view kWinter = "WinterM";
inline constexpr std::string_view kHighway = "CityHighWay";
inline constexpr std::string_view kGrounds = "GinungMap";
inline constexpr std::string_view kLoading = "CarLoading";

/// Registers the region templates and the car's loading set.
void addTemplates(Game& game);

/// The boundary triggers across the roads out to each region, with what brings the city back on its side of them, and
/// the loading set where the car starts.
void addBoundaries(const world::SiteContext& site);

// The middle lines that each region's road is laid on, from its approach.

/// Up the valley to the lookout, where it ends in a turning place of `kLookoutRadius`.
const Path& mountainRoad();
inline constexpr float kLookoutRadius = 24;
/// Down the southbound side, round the loop at the end and back up the northbound; the lanes lie on its right.
const Path& highwayLanes();
/// From the approach north to the course's ring.
Path groundsEntry();
/// Parallel to the course ring's outer kerb, that far to its right, from one side of the gate round to the other.
Path groundsRing(float right);

// Each builds in world places, from its approach outwards.
void buildMountain(Object& top, bool winter);
void buildHighway(Object& top);
void buildGrounds(Object& top);
void buildLoadingSet(Object& top);

}  // namespace kb::regions
