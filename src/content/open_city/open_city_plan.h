#pragma once

#include "content/streets/street_network.h"

namespace kb::open_city {

/// Where the avenues run, from the west; the first and the last are the ring road. The blocks are of unequal width.
inline constexpr std::array kAvenues{-620.0f, -400.0f, -150.0f, 120.0f, 380.0f, 580.0f};
/// Where the streets run, from the south; the first is the ring road along the harbour, the last the one under the
/// hill.
inline constexpr std::array kStreets{-320.0f, -110.0f, 150.0f, 380.0f};

inline constexpr std::string_view kRoundabout = "R0";
inline constexpr std::string_view kPier = "Pier";
inline constexpr float kPierLength = 150;  ///< From the middle of the roundabout to the end of the drive.

/// The open city: four avenues, P to S from the west, cross two streets inside a ring road. The ring's south side runs
/// along the harbour; where the avenue R meets it stands a roundabout, from which a drive runs out along the pier.
///
///     P3 ---- Q3 ---- R3 ---- S3
///   W2-P2 --- Q2 ---- R2 ---- S2-E2
///   W1-P1 --- Q1 ---- R1 ---- S1-E1
///     P0 ---- Q0 ---- R0 ---- S0
///     ~~~~~~~~~~~~~~~ Pier ~~~~~~~~~

StreetPlan openCityPlan();
/// That plan worked out, shared by both hours of the day.
const StreetNetwork& openCityStreets();

}  // namespace kb::open_city
