#pragma once
// The railway south of the city: two tracks along x, a level crossing on the road to the highway, a tunnel at each
// end, and the pair of trains that work the crossing.

#include "content/scenery/scenery.h"
#include "content/world/world_map.h"

namespace kb {

class RigidBody;

namespace railway {

inline constexpr float kLine = world::kRailwayOrigin.z;  ///< The middle between the two tracks, along z.
inline constexpr float kTrackApart = 4.5f;               ///< Between the tracks' middles.
inline constexpr float kGauge = 1.435f;
inline constexpr float kRailTop = 0.18f;  ///< Above the ground; the road rises to it over the crossing.
inline constexpr float kWestPortal = -1400, kEastPortal = 1300;  ///< Of the tunnels, in world x.
inline constexpr float kCrossingHalfWidth = 12.5f;               ///< The road, kerbs and footways, from x = 0.
inline constexpr float kFenceApart = 20;                         ///< Between the two fences of the line.

/// Ballast, sleepers, rails, the crossing's deck, tunnels and fences.
void addLine(Scenery& scenery);
/// The two trains on their tracks, the crossing's barriers, lamps and bell, and what works them, under `set`.
void addTrains(Object& set, RigidBody& playerCar);
/// The posts of the crossing that stay when its moving parts are away.
void addCrossingPosts(Scenery& scenery);

}  // namespace railway
}  // namespace kb
