#pragma once

#include "content/scenery/scenery.h"

namespace kb {

enum class Building { Flats, Villa, Shops, Office, Tower, Hall };

/// The site is the middle of its front, and it stands behind that. `footprint` is width and depth. Colours and details
/// follow from its place. A `name` goes on the gables of flats, and over the door of anything else.
void addBuilding(const Site& site, Building kind, Vec2 footprint, int storeys, std::string_view name = {});

enum class District { Shopping, Business, Estate, Villas };

/// A row of buildings on the right of the line from one point to the other, facing it.
void fillFrontage(Scenery& scenery, Vec3 from, Vec3 to, District district);

/// A wooded hill for the distance; nothing can climb it.
void addHill(const Site& site, Vec2 radii, float height);

}  // namespace kb
