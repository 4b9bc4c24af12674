#pragma once

#include "content/scenery/scenery.h"

namespace kb {

enum class Tree { Ginkgo, GoldenGinkgo, Zelkova, Pine, Cherry, SnowyPine };

/// 6 to 9 m tall, no two alike, with a solid trunk and a shadow. Some 40 triangles.
void addTree(const Site& site, Tree tree, float scale = 1);
/// The same in a square pit, for a pavement.
void addStreetTree(const Site& site, Tree tree);
/// Scatters trees over a rectangle in x and z, about that far apart.
void addGrove(Scenery& scenery, const Rect& area, float height, float spacing);

inline constexpr Color kShrubGreen = rgb(0x6FAE44);
inline constexpr Color kAzalea = rgb(0xFF7FB8);
void addShrub(const Site& site, float width = 1.4f, Color color = kShrubGreen);
/// A stone trough of flowering shrubs, along x.
void addPlanter(const Site& site, float length = 2.4f);

}  // namespace kb
