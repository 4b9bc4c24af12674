#pragma once

// The one description of a city's roads. Surfaces, markings, signals, judges, traffic routes and the map all follow
// from it, by way of StreetNetwork. Places are (x, z); distances along a road count from the middle of its first
// junction.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace kb {

inline constexpr float kLaneWidth = 3.5f;

enum class RoadKind {
    Avenue,  ///< Three lanes each way and a median, which before a crossing becomes a fourth for turning left.
    Street,  ///< Three lanes each way.
    Ring,    ///< Two lanes each way.
    Drive,   ///< One lane each way.
};

enum class JunctionKind {
    Crossing,  ///< An avenue with general signals across a street with simultaneous ones.
    Tee,       ///< Signalled. The through road has no phase for turning left into the stem.
    Roundabout,
    End,  ///< A gate, a portal or a boundary.
};

struct Stretch {
    float from = 0;
    float to = 0;

    bool contains(float along) const { return along >= from && along <= to; }
};

/// A place to stop at the kerb: an extra lane for parking, or a part of the kerb lane for buses.
struct LayBy {
    enum Use { Parking, BusStop, Loading };

    Use use;
    bool forwards;  ///< On the side that runs from the road's first junction to its second.
    Stretch stretch;
    float depth = kLaneWidth;  ///< Metres by which the kerb steps back.
};

struct JunctionPlan {
    std::string name;
    JunctionKind kind;
    Vec2 place;
    std::string title{};  ///< What its signs call it.
    bool onward = false;  ///< An end beyond which the road goes on, so that no kerb crosses it.
};

/// A road between two junctions. It meets each of them square to north, east, south or west.
struct RoadPlan {
    std::string from;
    std::string to;
    RoadKind kind;
    std::optional<Vec2> corner;  ///< Where it would turn through a right angle, if it did not sweep round.
    std::optional<Stretch> schoolZone;
    std::optional<Stretch> underpass;  ///< With its ramps.
    std::vector<LayBy> layBys;
    bool uTurn = false;  ///< Allowed from the left-turn lane before the second junction.
};

/// Blocks alike but for where they lie, round which packs of traffic are brought to where the player is heading.
struct PackBlocks {
    std::string home;           ///< The crossing at the south-west corner of the first block.
    std::vector<Vec2> offsets;  ///< From the first block to each, the first included, in x and z.
};

struct StreetPlan {
    std::vector<JunctionPlan> junctions;
    std::vector<RoadPlan> roads;
    std::optional<PackBlocks> packBlocks;

    /// The one that the plan lists from that junction to that one, to be fitted out further.
    RoadPlan& road(std::string_view from, std::string_view to) {
        return *std::ranges::find_if(roads, [&](const RoadPlan& each) { return each.from == from && each.to == to; });
    }
};

}  // namespace kb
