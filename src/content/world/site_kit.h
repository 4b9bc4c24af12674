#pragma once
// Pieces that the sites round the city share.

#include "content/scenery/scenery.h"
#include "content/world/world_map.h"

namespace kb::world {

/// Takes up the outer road at an approach and carries it straight on to `to`, paved and painted by the street kit, on
/// ground that is there already. Its far end goes on too: into another approach, or onto a yard.
void carryRoad(Scenery& scenery, const Approach& approach, Vec2 to);

/// A trigger for the player's car over an area of the world, from the ground to that height.
Object& addAreaTrigger(Object& parent, std::string_view name, const Rect& area, float height);

/// Ground that wheels roll on and that is seen: a flat or sloping quad, its corners clockwise from above.
void addDeck(Scenery& scenery, const std::array<Vec3, 4>& corners, Color color, Skin skin = Skin::Grain);

}  // namespace kb::world
