#pragma once

namespace kb {

/// Where free driving in the test city starts, stored under "FreePosition". The city has a spawn point for each.
namespace StartPosition {
enum Index : int { TestCentre, Downtown, SchoolZone, RingRoad };
}  // namespace StartPosition

inline constexpr int kStartPositionCount = StartPosition::RingRoad + 1;

}  // namespace kb
