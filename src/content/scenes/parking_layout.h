#pragma once

#include <span>
#include <string_view>

#include "engine/geometry/mesh_builder.h"

/// Where things are in the car park. It is level at height 0; +z is north, and headings are degrees clockwise from it.
///
/// A two-way avenue leads from the gate in the south to the supermarket in the north, and a wide one-way aisle runs
/// anticlockwise round the whole.
namespace kb::parking {

/// From kerb to kerb, in x and z.
inline constexpr Rect kLot{{-57.5f, -46.5f}, {70.5f, 46.5f}};
/// The middle of the aisle that runs round.
inline constexpr Rect kRing{{-48, -34}, {48, 34}};
inline constexpr Rect kRoofed{{-39, 6.5f}, {-10, 27}};

/// On the avenue, heading north, with 55 m clear ahead.
inline constexpr Pose kStart{{2.8f, 0, -22}};
/// The middle of the way out, which leads south: the place for the portal to the city.
inline constexpr Vec3 kExit{0, 0, -50};
inline constexpr float kGateWidth = 11;

// The ramp runs north: up at 10%, over a level top and down again.
inline constexpr Vec3 kRampFoot{35.5f, 0, -20};
inline constexpr Vec3 kRampCrest{35.5f, 1.5f, -5};
inline constexpr float kRampWidth = 6;
/// Its middle line.
Path ramp();

/// From the start up the avenue and round the ring, in bends that the bus can take.
Path lap();

struct Bay {
    Vec3 center;
    float heading;  ///< Of a vehicle that has driven in nose first.
    Vec2 size;      ///< Width and length.
};

enum class BayKind { Square, Angled, Parallel, Roofed, Large, LargeParallel };
/// An empty bay of that kind. The square one is on the right of the ring's south side, between two parked cars.
Bay freeBay(BayKind kind);

struct BayRow {
    BayKind kind;
    Vec3 first;
    Vec3 step;
    float heading;
    /// A letter for each bay. Empty: '.', '*' (the one that freeBay() gives), 'W' (for wheelchair users), 'E' (for
    /// electric cars). Taken: the TrafficKind as a digit.
    std::string_view bays;

    Bay bay(std::size_t index) const;
};
std::span<const BayRow> bayRows();

}  // namespace kb::parking
