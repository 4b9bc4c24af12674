#pragma once
// Where the airport's parts lie, in world metres. The road from the city runs through it along z = 0; the terminal,
// the apron and the runway lie north of it, the car park and the cargo sheds south.

#include "engine/math/math.h"

namespace kb::airport {

inline constexpr float kRoadZ = 0;
inline constexpr float kTerminalX = -1100;    ///< The middle of the terminal and of the road to it.
inline constexpr float kTerminalFront = 120;  ///< z of its doors on the forecourt,
inline constexpr float kTerminalBack = 170;   ///< and of those onto the apron.
inline constexpr float kServiceX = -850;      ///< The road through the service gate onto the apron.
inline constexpr float kCarParkX = -1300;     ///< The road into the car park, through its gate.

/// The plane's stand, on the apron behind the terminal: the ground under the middle of its hold. It faces north, so
/// that a car comes up its rear ramp from the terminal and leaves by the nose.
inline constexpr Vec3 kStand{kTerminalX, 0, 290};
inline constexpr float kHoldLength = 30;   ///< Its floor, from the rear ramp's hinge to the nose ramp's.
inline constexpr float kHoldFloor = 1.5f;  ///< Above the ground.
inline constexpr float kRampLength = 6.5f;

inline constexpr float kRunwayZ = 480;  ///< Its middle line, along x.
inline constexpr float kRunwayFrom = -1450, kRunwayTo = -750;
inline constexpr float kRunwayWidth = 45;

/// The airport trains' guideway, raised over the road along the east side.
inline constexpr float kGuidewayX = -738;
inline constexpr float kGuidewayHeight = 9;
inline constexpr float kGuidewayFrom = -590, kGuidewayTo = 670;

}  // namespace kb::airport
