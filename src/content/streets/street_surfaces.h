#pragma once

#include "content/scenery/scenery.h"
#include "content/streets/street_network.h"

namespace kb {

/// Roadways, kerbs, footways, medians, underpasses and the paved blocks between them, with firm ground all over `land`.
void paveStreets(Scenery& scenery, const StreetNetwork& streets, const Rect& land);
/// The same on ground that is there already.
void paveRoads(Scenery& scenery, const StreetNetwork& streets);
/// Level with the roads, all over the area.
void addFirmGround(Scenery& scenery, const Rect& area);
/// Lines, arrows, zebra crossings and the school zone's red.
void paintStreets(Scenery& scenery, const StreetNetwork& streets);
/// The signs that follow from the roads themselves, and the shelters at their bus stops.
void signStreets(Scenery& scenery, const StreetNetwork& streets);

/// On the footway, that far behind the kerb, heading along the carriageway.
Site besideKerb(Scenery& scenery, const Carriageway& way, float along, float back = 0.8f);

}  // namespace kb
