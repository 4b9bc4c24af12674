#pragma once
// Where everything of the free-driving world lies, in metres: x east, z north, the city's centre at the origin.
//
//                          course grounds (region)
//                                   |
//        ~~~~~~~~~~~~~~~~~~~~~~~~ river ~~~~~~~~~~~~~~~~~~~~~~~~
//                                   |
//                                   |                       E3 -- seaside, park
//   mountain -- airport -- W2 [ the city inside its ring ]
//   (region)                        |                       E1 -- monorail, car wash, lift
//        ======================= railway =======================
//                                   |
//                             highway (region)
//
// The city is a template brought in and sent away as the player crosses a boundary. The outer roads, the ground and
// each site round the city stay. A site is built by its own builder, which finds its road ending at each of its
// approaches and carries it on inside: a road of that kind, arriving at that point, heading into the site.

#include <array>

#include "content/streets/street_plan.h"
#include "engine/math/bounds.h"

namespace kb::world {

struct Approach {
    Vec2 place;
    float heading;  ///< Degrees from north towards east: the way a car arriving at the site faces.
    RoadKind kind;
};

/// The ring road's fence lies inside this.
inline constexpr Rect kCity{{-600, -600}, {600, 600}};

/// Terminal, runway, gates, stair car, the plane to drive into, the airport trains. The road from the city comes in
/// at the east and leaves at the west for the mountain.
inline constexpr Rect kAirport{{-1500, -620}, {-700, 700}};
inline constexpr std::array kAirportApproaches{Approach{{-700, 0}, 270, RoadKind::Ring},
                                               Approach{{-1500, 0}, 90, RoadKind::Ring}};

/// A river across the north, water and banks and all, with a bridge for the road to the course grounds and a ferry.
/// The site makes its own ground.
inline constexpr Rect kRiver{{-1700, 760}, {1500, 1040}};
inline constexpr std::array kRiverApproaches{Approach{{0, 760}, 0, RoadKind::Ring},
                                             Approach{{0, 1040}, 180, RoadKind::Ring}};

/// A railway along x with a level crossing on the road to the highway. The trains count their places from
/// `kRailwayOrigin`, along x, so the crossing on the road at x = 0 lies at -650 of theirs.
inline constexpr Rect kRailway{{-1700, -920}, {1500, -700}};
inline constexpr std::array kRailwayApproaches{Approach{{0, -700}, 180, RoadKind::Ring},
                                               Approach{{0, -920}, 0, RoadKind::Ring}};
inline constexpr Vec3 kRailwayOrigin{650, 0, -810};

/// A park with its own day and night, a beach and the sea. The site makes its own ground; the sea runs on beyond.
inline constexpr Rect kSeaside{{700, 140}, {1500, 740}};
inline constexpr std::array kSeasideApproaches{Approach{{700, 370}, 90, RoadKind::Ring}};

/// The monorail with its station, the car wash and the garage lift.
inline constexpr Rect kServices{{700, -680}, {1500, -140}};
inline constexpr std::array kServicesApproaches{Approach{{700, -370}, 90, RoadKind::Ring}};

/// The regions beyond the boundaries. Each template builds from its approach outwards. Short of it, on the city's
/// side, the road passes through a tunnel or a gate house in the world's edge, inside which its boundary trigger spans
/// the whole way through, so that no car passes without crossing it and nobody sees a region that is not there.
inline constexpr Approach kMountainApproach{{-1700, 0}, 270, RoadKind::Ring};
inline constexpr Approach kGroundsApproach{{0, 1200}, 0, RoadKind::Ring};
inline constexpr Approach kHighwayApproach{{0, -1080}, 180, RoadKind::Ring};
inline constexpr std::array kRegionApproaches{kMountainApproach, kGroundsApproach, kHighwayApproach};
/// Each of those tunnels: from its portal on the city's side to the approach, and the road's room inside.
inline constexpr float kTunnelLength = 60, kTunnelHalfWidth = 13.5f, kTunnelHeight = 7.5f;

/// Everything that stays, regions apart, lies inside this; its edge is walled by hills and the sea. The city leaves its
/// ring road by crossings at W2, B4, B0, E1 and E3, onto roads of two lanes each way.
inline constexpr Rect kWorld{{-1700, -1080}, {1500, 1200}};

}  // namespace kb::world
