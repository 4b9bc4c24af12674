#pragma once

// What stands beside a street.

#include "content/scenery/scenery.h"

namespace kb {

enum class Tree { Ginkgo, Zelkova, Pine, Cherry };
/// Its trunk stops a car.
void addTree(const Site& site, Tree kind);

/// Its arm reaches out to the left, over the road whose kerb it stands on.
void addStreetLamp(const Site& site);

enum class Sign { Parking, Limit30, Limit50, NoEntry, Crossing, School, UTurn, OneWay };
/// Only the plate, for fixing to something else.
void addSignPlate(const Site& site, Sign sign, Vec3 middle, float size = 0.9f);
/// On a post.
void addSign(const Site& site, Sign sign);

inline constexpr Color kSignBlue = rgb(0x1c55b0);
inline constexpr Color kSignGreen = rgb(0x127a4c);
/// White words on a framed board.
void addBoard(const Site& site, std::string_view words, Vec3 middle, Vec2 size, Color color = kSignBlue);
/// The same on two posts, its lower edge that high.
void addSignboard(const Site& site, std::string_view words, Vec2 size, float clearance = 2.2f, Color color = kSignBlue);

void addBusShelter(const Site& site);
/// One that can be knocked over.
void addCone(const Site& site);

}  // namespace kb
