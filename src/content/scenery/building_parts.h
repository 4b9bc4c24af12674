#pragma once

#include "content/scenery/scenery.h"

/// What all kinds of building are put together from.
namespace kb::building {

inline constexpr float kGroundFloor = 4;  // metres, where it has a picture of its own

/// One wall: the site is the middle of its foot, and it is seen looking along z.
struct Face {
    Site site;
    float width;
};
/// Front, right, back and left of a footprint that lies behind the site.
std::array<Face, 4> facesOf(const Site& front, Vec2 footprint);

struct Facade {
    Skin skin;
    float bay;     ///< Metres from window to window.
    float storey;  ///< metres
};
/// Whole windows, from the height `base` up. Returns the height reached.
float addStoreys(const Face& face, const Facade& facade, Color color, float base, int storeys);
/// A stripe of plain wall.
void addBlank(const Face& face, Color color, float from, float to);

/// The last row of fronts in scenery/shops.svg; the sixteen before it are shops.
enum class Front { Shop = 0, Lobby = 16, Supermarket, Garage, Plinth };
/// Side by side across the face. Shops differ, and some have an awning.
void addFronts(const Face& face, Front front, float height = kGroundFloor);
/// The signs of the businesses upstairs: long ones over their windows, upright ones that stick out at the corner.
void addTradeSigns(const Face& face, float storey, int storeys);
/// White letters on a board, on the face at that height.
void addNameBoard(const Face& face, std::string_view name, float height, Vec2 size, Color color);

/// A cornice and a flat top, over a footprint that lies behind the site. Returns the middle of the top.
Site addFlatRoof(const Site& front, Vec2 footprint, float height, Color trim, float depth = 0.9f);
/// A stair head, a water tank, coolers.
void addRoofClutter(const Site& roof, Vec2 footprint, Color wall);

}  // namespace kb::building
