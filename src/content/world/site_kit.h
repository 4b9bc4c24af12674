#pragma once
// What the sites round the city are built with besides the scenery kit: their own roads, their ground, their zones and
// the parts that move.

#include "content/scenery/scenery.h"
#include "content/streets/street_network.h"
#include "content/world/world_map.h"
#include "world/drive_cameras.h"

namespace kb {

class GearSwich;

namespace world {

// Roads

/// Starts a site's own plan at one of its approaches, with an end that meets the outer road's without a seam.
JunctionPlan endAt(std::string name, const Approach& approach);
/// Lays a site's roads on its ground: surfaces, kerbs, footways and paint.
void layRoads(Scenery& scenery, const StreetNetwork& streets);
/// Takes up the outer road at an approach and carries it straight on to `to`, on ground that is there already. Its far
/// end goes on too: into another approach, or onto a yard.
void carryRoad(Scenery& scenery, const Approach& approach, Vec2 to);

// Ground

inline constexpr float kMeadow = -0.05f;  ///< The grass, just under the roads that cross it.
/// Grass on firm ground level with the roads, for a site that makes its own ground.
void addMeadow(Scenery& scenery, const Rect& area);
/// Ground that wheels roll on and that is seen: a flat or sloping quad, its corners clockwise from above.
void addDeck(Scenery& scenery, const std::array<Vec3, 4>& corners, Color color, Skin skin = Skin::Grain);

// Zones

/// A box for the player's vehicle alone over that rectangle, from `bottom` up to `top`.
Object& addZone(Object& parent, std::string_view name, const Rect& area, float top, float bottom = -5);
template <class Zone>
Zone& addZone(Object& parent, std::string_view name, const Rect& area, float top, float bottom = -5) {
    return addZone(parent, name, area, top, bottom).add<Zone>();
}

// Moving parts

/// The drive's five cameras, as the zones and rides know them.
DriveCameras driveCameras(const GearSwich& hub);
/// Keeps the renderers under a part that moves out of any merge of the scenery round it.
void keepMovable(Object& part);

}  // namespace world
}  // namespace kb
