#pragma once

#include <functional>
#include <span>

#include "content/scenery/buildings.h"
#include "content/scenery/signs.h"
#include "content/streets/street_network.h"

namespace kb {

/// A building of note, with its forecourt and a small sign that names it.
struct Landmark {
    std::string_view from, to;  ///< It stands on the right of this carriageway.
    float along;
    Building kind;
    Vec2 footprint;
    int storeys;
    Destination name;
};

/// How a town lines its streets.
struct Frontages {
    std::function<District(Vec3)> districtAt;  ///< Of the block on which that point lies.
    std::span<const Landmark> landmarks;
    std::span<const Tree, 4> streetTrees;  ///< By District.
    Rect inside;                           ///< The land within the ring road: beyond it, no kerb has buildings.
    /// Builds a row on the right of the line, as fillFrontage does, unless the town has its own kind there.
    std::function<void(Scenery&, Vec3 from, Vec3 to, District)> fill = fillFrontage;
};

/// Rows of buildings, the landmarks, and trees and lamps along every kerb within the ring road; and over the lanes
/// before each crossing, a sign that names where each turn leads.
void addFrontages(Scenery& scenery, const StreetNetwork& streets, const Frontages& frontages);

}  // namespace kb
