#pragma once

#include "content/scenery/scenery.h"

namespace kb {

/// The cells of scenery/signs.svg.
enum class Sign {
    // Round
    NoEntry,
    NoParking,
    Limit30,
    Ahead,
    TurnLeft,
    TurnRight,
    UTurn,
    Roundabout,
    BusStop,
    // Triangular
    Slope,
    Bend,
    Crossroads,
    LevelCrossing,
    School,
    // Square
    Parking,
    Wheelchair,
    Crossing,
    OneWay,
    Chevron,
    // Each of its own shape
    Stop,
    Slow,
    // Not road signs
    RoundBack,
    TriangleBack,
    SquareBack,
    StopBack,
    WhiteArrow,
    WheelchairMark,
    ChargingMark,
    Manhole,
    Drain,
    HazardStripes,
    AirConditioner,
    Clock,
    Poster,
    VendingMachine,
    Stain,
    Flag,
    // Round too
    Limit10,
    Limit20,
    Limit50,
};
Rect pictureOf(Sign sign);

/// Only the plate, for fixing to something else.
void addSignPlate(const Site& site, Sign sign, Vec3 middle, float size = 0.9f);
/// On a post, over a white plate with the caption if there is one.
void addSign(const Site& site, Sign sign, std::string_view caption = {});
/// Lays a picture on the ground, upright to someone who looks along the site.
void addStencil(const Site& site, Sign sign, Vec2 size, Color color = kWhite);

inline constexpr Color kSignBlue = rgb(0x1856B4);
inline constexpr Color kSignGreen = rgb(0x12794A);

/// White words on a framed board.
void addBoard(const Site& site, std::string_view words, Vec3 middle, Vec2 size, Color color = kSignBlue);
/// The same on two posts, its lower edge that high.
void addSignboard(const Site& site, std::string_view words, Vec2 size, float clearance = 2.2f, Color color = kSignBlue);

struct Destination {
    std::string_view korean;
    std::string_view english;
    std::optional<float> bearing;  ///< Of its arrow: 0 is ahead, -90 left.
};
/// A board with a column for each destination, centred on the site.
void addRouteBoard(const Site& site, const std::vector<Destination>& destinations, Vec2 size, Color color = kSignBlue);
/// A small one at eye level, on two legs.
void addGuideSign(const Site& site, const std::vector<Destination>& destinations, Color color = kSignBlue);
/// A large one over the lanes, on an arm that reaches to the left from a mast on the site.
void addDirectionSign(const Site& site, const std::vector<Destination>& destinations, Color color = kSignGreen);

}  // namespace kb
