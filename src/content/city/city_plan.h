#pragma once

#include "content/streets/street_network.h"

namespace kb {

/// Where the roads of the grid run, in x and in z alike. The first and the last are the ring road.
inline constexpr std::array kGridLines{-560.0f, -370.0f, 0.0f, 370.0f, 560.0f};
/// How far from the middle the roads out of town end: the edge of the city's own ground.
inline constexpr float kExitAt = 600;

/// The test city: three avenues, A to C from the west, cross three streets, 1 to 3 from the south, inside a ring road.
///
///             NorthExit
///                 |
///     A4 ---- B4 ---- C4 -- Roundabout -- Playground (east), CarPark (north)
///   W3-A3 --- B3 ---- C3-E3 -- EastExit3
///   W2-A2 --- B2 ---- C2-E2
///   W1-A1 --- B1 ---- C1-E1 -- EastExit1
///     A0 ---- B0 ---- C0
///             |
///         SouthExit           and WestExit from W2
///
/// The crossings lie far enough apart for the road test to announce a turn 300 m ahead.
StreetPlan testCityPlan();
/// That plan worked out. It never changes, so every game shares it.
const StreetNetwork& testCityStreets();

}  // namespace kb
