/*
 * Lists the destinations in the order that gives them their numbers, and moves each one's rough
 * distance to a marker of its carriageway.
 */
#include "content/navigation/places.h"

#include "content/navigation/markers.h"

namespace kb {
namespace {

constexpr CityPlace kPlaces[] = {
    {"finish", MapPictogram::Finish, "A3", "A2", 225},
    {"testCentre", MapPictogram::TestCentre, "A0", "A1", 85},
    {"cityHall", MapPictogram::CityHall, "B1", "B2", 225},
    {"station", MapPictogram::Station, "A2", "B2", 225},
    {"market", MapPictogram::Market, "B1", "C1", 225},
    {"school", MapPictogram::School, "B3", "A3", 225},
    {"tower", MapPictogram::Tower, "C3", "C4", 85},
    {"carPark", MapPictogram::CarPark, "Roundabout", "CarPark", 85},
    {"playground", MapPictogram::Playground, "Roundabout", "Playground", 85},
};

}  // namespace

// On a bend with stations 85, 137, 189 and 241, a place near 225 ends up at 241. markerStations
// returns at least one station, which the minimum needs.
float CityPlace::along(const StreetNetwork& streets) const {
    return std::ranges::min(markerStations(way(streets)), {}, [&](float station) { return std::abs(station - near); });
}

std::span<const CityPlace> cityPlaces() {
    return kPlaces;
}

}  // namespace kb
