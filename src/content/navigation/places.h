#pragma once

#include <span>
#include <string_view>

#include "content/streets/street_network.h"
#include "engine/math/bounds.h"

namespace kb {

/// The ground that the map of the test city shows, in x and z.
inline constexpr Rect kMappedGround{{-690, -690}, {750, 750}};

/// In the order of art/map/icons.svg.
enum class MapPictogram {
    Finish,
    TestCentre,
    CityHall,
    School,
    Market,
    Station,
    CarPark,
    Playground,
    Tower,
    Player,
    Pin
};

/// A place that the navigator can lead to. It lies at the right kerb of a carriageway.
struct CityPlace {
    std::string_view name;  ///< Its text is the term "navi.<name>".
    MapPictogram pictogram;
    std::string_view from, to;
    float near;  ///< Metres along the carriageway; it stands beside the nearest marker.

    const Carriageway& way(const StreetNetwork& streets) const { return streets.way(from, to); }
    float along(const StreetNetwork& streets) const;
};

/// By destination number. The first is the end of the road test, which the menu does not offer.
std::span<const CityPlace> cityPlaces();

}  // namespace kb
