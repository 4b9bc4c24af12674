#pragma once

// The tags of the things that traffic reacts to.

#include <string_view>

namespace kb::tags {

// Found by a traffic car's ray
inline constexpr std::string_view kStopWall = "AIStopWall";
inline constexpr std::string_view kBusStop = "BusZone";

// Triggers
inline constexpr std::string_view kBusBay = "BusZone2";
inline constexpr std::string_view kSlowZone = "SlowZone";
inline constexpr std::string_view kSignalZone = "ArrowLigStart";        ///< Signal as the lane says, and slow down.
inline constexpr std::string_view kLeftSignalZone = "ArrowLigStart2";   ///< Signal left without slowing.
inline constexpr std::string_view kRightSignalZone = "ArrowLigStart3";  ///< Signal right without slowing.
inline constexpr std::string_view kLane31 = "AICarLightCol31";
inline constexpr std::string_view kLane33 = "AICarLightCol33";
inline constexpr std::string_view kLane41 = "AICarLightCol41";
inline constexpr std::string_view kLane44 = "AICarLightCol44";

/// The trigger round the player that wakes the traffic inside it.
inline constexpr std::string_view kTrafficDetector = "AICarChk";

}  // namespace kb::tags
