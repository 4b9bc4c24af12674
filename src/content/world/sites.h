#pragma once
// The builders of the free-driving world's sites and regions. Each site lies in its rectangle of world_map.h and takes
// up its roads at its approaches.

#include "engine/scene/scene.h"

namespace kb {

class GearSwich;
class StreetNetwork;

namespace world {

/// What a site is built in and for.
struct SiteContext {
    Object& group;   ///< "CityOff": the scene's city-side objects, active while the city is the region in memory.
    GearSwich& hub;  ///< The drive: its car, cameras and HUD.
};

void addAirport(const SiteContext& site);
/// After the airport, which its zone shows too.
void addRiver(const SiteContext& site);
void addRailway(const SiteContext& site);
void addSeaside(const SiteContext& site);
void addServices(const SiteContext& site);
/// The city's zones, in the city as it is brought in: its short view and its `traffic` while the car is in town, and
/// the children at the school while it is near.
void addCityZones(Object& city, const GearSwich& hub, const StreetNetwork& streets, Object& traffic);

}  // namespace world
}  // namespace kb
