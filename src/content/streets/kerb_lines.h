#pragma once

#include "content/streets/street_network.h"

// The edges of the roadway, at ground level. Each has the road on its left.

namespace kb {

inline constexpr float kFootwayWidth = 5;
inline constexpr float kBayTaper = 8;         ///< Metres before and after a lay-by over which the kerb swings out.
inline constexpr float kTrenchMargin = 0.8f;  ///< Between an underpass's lanes and its kerb; the wall stands in it.

/// Where a carriageway's kerb stands back from its lanes.
struct Bay {
    Stretch stretch;
    float depth;
};
/// In order along it.
std::vector<Bay> baysOf(const Carriageway& way);

/// Between its two junctions.
Path kerbAlong(const Carriageway& way);
/// The carriageway along which its kerb goes on: the sharpest turn to the right that there is.
const Carriageway& nextAlongKerb(const Carriageway& way);
/// From the end of its kerb to the start of that one's.
Path kerbCorner(const Carriageway& way);

struct KerbLoops {
    std::vector<Path> blocks;  ///< Clockwise.
    /// Anticlockwise round each piece of the network: a loop, or the stretches between the ends that go on.
    std::vector<Path> outside;
};
KerbLoops kerbLoops(const StreetNetwork& streets);

}  // namespace kb
