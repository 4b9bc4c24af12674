#include "content/world/services.h"

#include "content/roads/markings.h"
#include "content/scenery/furniture.h"
#include "content/scenery/ground.h"
#include "content/scenery/parked_cars.h"
#include "content/scenery/plants.h"
#include "content/scenery/signs.h"
#include "content/world/site_kit.h"
#include "content/world/sites.h"
#include "world/zones/area_zones.h"

namespace kb {
namespace services {
namespace {

/// The yard's asphalt: along the road's line, a forecourt before the wash and the garage that the monorail's ramp comes
/// down onto, a lane south to the foot of the ramp up, and a car park; grass and trees between.
void addYard(Scenery& scenery) {
    constexpr float kSpine = 12, kRampFoot = kPlatformX + 3;
    const Rect spine{{kYardWest, kRoad - kSpine}, {kYardEast, kRoad + kSpine}};
    const Rect forecourt{{kYardWest + 30, kRoad + kSpine}, {kRampFoot, kYardNorth - 42}};
    const Rect lane{{kYardEast - 36, kYardSouth + 25}, {kYardEast, kRoad - kSpine}};
    const Rect rampFoot{{kYardEast, kYardSouth + 25}, {kRampFoot, kRampSouth}};
    const Rect park{{kYardWest + 30, kRoad - kSpine - 17}, {kYardWest + 230, kRoad - kSpine}};
    for (const Rect& area : {spine, forecourt, lane, rampFoot, park})
        addPatch(scenery, paths::loop(area, 0, 0), Surface::Asphalt);

    // Bays along the car park, a few of them taken.
    Random random = scenery.at({park.min.x, 0, park.min.y}).random();
    for (float x = park.min.x + 4; x < park.max.x - 3; x += 2.6f) {
        const Site bay = scenery.at({x, 0, park.min.y + 8.5f});
        paintBay(bay, {2.5f, 5.2f});
        if (random.unit() < 0.15f) {
            addParkedCar(bay.at({0, 0, 0}, random.unit() < 0.5f ? 0 : 180), static_cast<TrafficKind>(random.index(5)));
        }
    }
    // Lamps behind the car park and along the forecourt's edge, clear of the turns into the wash and the garage.
    for (float x = park.min.x + 10; x < park.max.x; x += 26) addStreetLamp(scenery.at({x, 0, park.min.y - 0.8f}, 0));
    for (float x = forecourt.min.x + 8; x < lane.min.x - 10; x += 26) {
        if (std::abs(x - kWash.x) > 20 && std::abs(x - kLift.x) > 20) {
            addStreetLamp(scenery.at({x, 0, spine.max.y + 0.8f}, 180));
        }
    }
    // Grass round them, with trees.
    constexpr Tree kTrees[] = {Tree::Zelkova, Tree::Ginkgo, Tree::Cherry, Tree::Pine};
    for (float x = kYardWest + 12; x < lane.min.x - 8; x += 17) {
        for (float z = kYardSouth + 12; z < park.min.y - 8; z += 19) {
            const Site site = scenery.at({x, 0, z});
            Random spot = site.random();
            if (spot.unit() < 0.45f) addTree(site.at({spot.range(-4, 4), 0, spot.range(-4, 4)}), pick(spot, kTrees));
        }
    }
    for (float z = kRoad + kSpine + 8; z < kYardNorth - 48; z += 14)
        addTree(scenery.at({kYardWest + 10, 0, z}), Tree::Ginkgo);
    addSignboard(scenery.at({kYardWest + 6, 0, kRoad + kSpine + 2}, 90), "세차장 · 정비소 · 모노레일", {7, 1.1f}, 2.4f);
}

}  // namespace
}  // namespace services

namespace world {

void addServices(const SiteContext& site) {
    using namespace services;
    Object& root = site.group.addChild("Services");
    Scenery scenery(root.addChild("Scenery"));
    carryRoad(scenery, kServicesApproaches[0], {kYardWest, kRoad});
    addYard(scenery);

    // The brushes, the lift and the monorail are still while the player is away from the yard.
    Object& moving = root.addChild("Garage");
    addCarWash(scenery, moving, site.hub);
    addGarage(scenery, moving, site.hub);
    addMonorail(scenery, moving, site.hub);
    scenery.finish();
    moving.setActive(false);
    addZone<GarageOnOff>(root, "GarageOnOff", kServices, 40, 0).Garage = moving;
}

}  // namespace world
}  // namespace kb
