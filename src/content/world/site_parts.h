#pragma once
// What the sites round the city are made of besides their scenery: their zones, their own roads, and the parts that
// move.

#include "content/scenery/scenery.h"
#include "content/streets/street_network.h"
#include "world/drive_cameras.h"

namespace kb {

class GearSwich;

namespace world {

struct Approach;

/// The drive's five cameras, as the zones and rides know them.
DriveCameras driveCameras(const GearSwich& hub);

/// A box for the player's vehicle alone, standing on the ground over that rectangle.
Object& addZone(Object& parent, std::string_view name, const Rect& area, float height, float bottom = -5);

/// Starts a site's own plan at one of its approaches, with an end that meets the outer road's.
JunctionPlan endAt(std::string name, const Approach& approach);

/// Lays a site's roads on its ground: surfaces, kerbs, footways and paint.
void layRoads(Scenery& scenery, const StreetNetwork& streets);
/// Grass just under the roads, on firm ground level with them, for a site that makes its own ground.
void addMeadow(Scenery& scenery, const Rect& area);

/// Keeps the renderers under a part that moves out of any merge of the scenery round it.
void keepMovable(Object& part);

}  // namespace world
}  // namespace kb
