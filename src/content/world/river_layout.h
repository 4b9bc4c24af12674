#pragma once
// Where the river's parts lie, in world metres. The water runs the river's whole length between two banks; the bridge
// carries the road north over it, and the ferry crosses it farther west, between a jetty off each bank.

#include "engine/math/math.h"

namespace kb::river {

inline constexpr float kSouthEdge = 820;                             ///< z of the south bank's edge, over the water,
inline constexpr float kNorthEdge = 980;                             ///< and of the north bank's.
inline constexpr float kWater = -2.5f;                               ///< The water's surface, below the banks.
inline constexpr float kSouthBankRoad = 790, kNorthBankRoad = 1010;  ///< The roads from the bridge to the jetties.
inline constexpr float kBankRoadEnd = -560;                          ///< where they end, by each jetty's yard.

/// The ferry: its deck's middle line, width and length. It runs north, alongside the south jetty on its west side and
/// then the north jetty on its east side, so that a car drives on across it and off on the far side. Its course starts
/// and ends in a shed over the water by each bank, where it is out of sight as it starts again.
inline constexpr float kFerryX = -601;
inline constexpr float kFerryWidth = 14, kFerryLength = 24;
inline constexpr float kShedLength = 34;  ///< From the bank to the shed's mouth.
inline constexpr float kFerryFrom = kSouthEdge + 1 + kFerryLength / 2,
                       kFerryTo = kNorthEdge - 1 - kFerryLength / 2;  ///< z of its middle at the start and the end.
inline constexpr float kFerrySpeed = 2;                               ///< m/s
inline constexpr float kShedDoorTime = 1.5f;                          ///< Seconds to roll a shed's door up or down.
inline constexpr float kJettyWidth = 12;
inline constexpr float kSouthJettyTo = 900;  ///< z of the south jetty's head,
inline constexpr float kNorthJettyTo = 900;  ///< and of the north one's.
inline constexpr float kGap = 0.3f;          ///< Between a jetty and the ferry's deck.
inline constexpr float kSouthJettyX = kFerryX - kFerryWidth / 2 - kGap - kJettyWidth / 2;
inline constexpr float kNorthJettyX = kFerryX + kFerryWidth / 2 + kGap + kJettyWidth / 2;

/// A ramp on the south bank, east of the ferry, off which a car flies into the river.
inline constexpr float kJumpX = -480;

}  // namespace kb::river
