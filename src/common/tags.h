#pragma once

#include <string_view>

namespace kb::tags {

inline constexpr std::string_view kMainCar = "MainCar";        ///< The player's car, wherever a judge may mark it.
inline constexpr std::string_view kFreeJuhang = "FreeJuhang";  ///< The player's car driving freely in the test city.
inline constexpr std::string_view kTraffic = "AI";
inline constexpr std::string_view kWheel = "Wheel";
inline constexpr std::string_view kOutStreet = "OutStreet";  ///< The race track itself, kerbs and all.
// Loose ground, from which tyres raise dust.
inline constexpr std::string_view kGrass = "Grass";
inline constexpr std::string_view kSoil = "Soil";
inline constexpr std::string_view kSand = "Sand";
inline constexpr std::string_view kSnow = "Snow";

constexpr bool isPlayer(std::string_view tag) {
    return tag == kMainCar || tag == kFreeJuhang;
}

}  // namespace kb::tags
