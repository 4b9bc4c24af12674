#pragma once

#include "content/scenery/backdrop.h"
#include "content/scenery/plants.h"

namespace kb {

enum class Building {
    Flats,
    Villa,
    Shops,
    Office,
    Tower,
    Hall,    ///< A public building, with a portico that stands 4 m out from its front.
    School,  ///< Its porch stands 2 m out.
    Mart,    ///< Its canopy reaches 4 m out.
};

/// The site is the middle of its front, and it stands behind that. `footprint` is width and depth. Colours and details
/// follow from its place. A `name` goes on the gables of flats, and over the door of anything else.
void addBuilding(const Site& site, Building kind, Vec2 footprint, int storeys, std::string_view name = {});

enum class District { Shopping, Business, Estate, Villas };

/// A row of buildings on the right of the line from one point to the other, facing it.
void fillFrontage(Scenery& scenery, Vec3 from, Vec3 to, District district);
/// Builds up a rectangle in x and z at that height: a frontage on each side, or for an estate rows of slabs on a lawn.
void fillBlock(Scenery& scenery, const Rect& area, float height, District district);
/// Trees and lamps along the pavement on the right of a road's edge.
void lineStreet(Scenery& scenery, const Path& edge, Tree tree, float treeSpacing = 13);

}  // namespace kb
