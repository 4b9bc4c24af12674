#pragma once
// The services east of the railway: a yard off the road, with a car wash and a garage on it and a monorail that
// carries cars round an elevated loop from its station.

#include "content/scenery/scenery.h"
#include "content/world/world_map.h"

namespace kb {

class GearSwich;

namespace services {

/// Where each stands on the yard, in world x and z. The road comes in from the west; the wash and the garage are driven
/// through northwards from it, and the monorail runs north along its station.
inline constexpr Vec2 kWash{800, -306};  ///< The middle of the wash.
inline constexpr Vec2 kLift{880, -308};  ///< The middle of the lift's platform.
inline constexpr float kYardWest = 730, kRoad = -370, kYardEast = 1021, kYardNorth = -220, kYardSouth = -600;

inline constexpr float kTrackX = 1030;  ///< The monorail's beam along the station.
inline constexpr float kDeckHeight = 7;
inline constexpr float kPlatformX = kTrackX - 4.9f;  ///< The middle of the platform, west of the track.
inline constexpr float kStation = -420;              ///< Where the monorail stops, in z.
inline constexpr float kRampSouth = -540, kPlatformSouth = -460, kPlatformNorth = -380, kRampNorth = -300;
inline constexpr float kDeckLength = 30;  ///< The monorail's flat deck, between its cabs.

void addCarWash(Scenery& scenery, Object& moving, GearSwich& hub);
void addGarage(Scenery& scenery, Object& moving, GearSwich& hub);
void addMonorail(Scenery& scenery, Object& moving, GearSwich& hub);

}  // namespace services
}  // namespace kb
