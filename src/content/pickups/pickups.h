#pragma once
// What the player drives through to be given something: a gift box for a vehicle, a ring for a hover mode. Each floats
// and turns over the ground, glowing in its colour. They are zones, which only the player's car sets off.

#include <string_view>

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace kb {

inline constexpr Color kGiftRed = rgb(0xE8413A);
inline constexpr Color kGiftOrange = rgb(0xFF9A2E);
inline constexpr Color kGiftGreen = rgb(0x3CC46A);
inline constexpr Color kGiftBlue = rgb(0x3E8EF0);
inline constexpr Color kGiftGold = rgb(0xF2C744);
inline constexpr Color kGiftViolet = rgb(0x9B5DE5);

namespace pickups {
/// The zone, without a look.
Object& addZone(Object& parent, std::string_view name, Vec3 place);
void drawGiftBox(Object& pickup, Color color);
void drawHoverRing(Object& pickup, Color color);
}  // namespace pickups

template <class Gift>
Gift& addGiftBox(Object& parent, std::string_view name, Vec3 place, Color color) {
    Object& pickup = pickups::addZone(parent, name, place);
    pickups::drawGiftBox(pickup, color);
    return pickup.add<Gift>();
}

template <class Gift>
Gift& addHoverRing(Object& parent, std::string_view name, Vec3 place, Color color) {
    Object& pickup = pickups::addZone(parent, name, place);
    pickups::drawHoverRing(pickup, color);
    return pickup.add<Gift>();
}

}  // namespace kb
