#pragma once
// The seaside's parts, each built into its own switched group. Places are in the world: x east, z north.

#include "content/scenery/scenery.h"
#include "content/streets/street_network.h"
#include "content/world/site_kit.h"
#include "content/world/sites.h"
#include "content/world/world_map.h"

namespace kb::seaside {

/// The park, walled by a hedge with one gate on its south side.
inline constexpr Rect kPark{{780, 480}, {1250, 730}};
inline constexpr Vec2 kParkGate{960, 480};
/// The promenade along the top of the beach, the sand below it and the water's edge.
inline constexpr float kPromenadeWest = 1280, kPromenadeEast = 1300;
inline constexpr float kWaterline = 1396;
inline constexpr float kSeaLevel = -0.35f;

/// The seaside's own roads, from the gate at its approach.
const StreetNetwork& streets();

/// Returns the objects that the zones switch.
struct Park {
    Object& group;         ///< "Park": the trees, ponds, lamps and benches.
    Object& dayNight;      ///< "DayNightSystem": its clock and sun.
    Object& lampsAtNight;  ///< "NewCity", holding the lit lamps "Track01" and "Track02".
};
Park addPark(Object& parent);

struct Shore {
    Object& beachSet;  ///< The surf and what stands on the sand.
    Object& nearSea;   ///< "sea2": the water along the beach, with its ripples.
    Object& openSea;   ///< "sea": the water out to the horizon, seen from afar.
    Object& glint;     ///< The fixed sun's glitter on the water, which the park's moving sun would belie.
};
Shore addShore(Object& parent, Scenery& scenery);

/// The things that the player meets on the way: the dog, the horse, the police car, the signs, the fan and the rest.
void addProps(Object& parent, Scenery& scenery, const world::SiteContext& site);

}  // namespace kb::seaside
