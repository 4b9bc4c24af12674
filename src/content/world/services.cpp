#include "content/world/services.h"

#include "content/scenery/furniture.h"
#include "content/scenery/ground.h"
#include "content/scenery/plants.h"
#include "content/scenery/signs.h"
#include "content/world/site_kit.h"
#include "content/world/sites.h"
#include "world/zones/area_zones.h"

namespace kb {
namespace services {
namespace {

/// The yard's asphalt, its bays and its edge, with a few trees.
void addYard(Scenery& scenery) {
    addPatch(scenery,
             {{kYardWest, 0, kYardSouth},
              {kYardWest, 0, kYardNorth},
              {kYardEast, 0, kYardNorth},
              {kYardEast, 0, kYardSouth}},
             Surface::Asphalt);
    for (float z = kYardNorth - 20; z > kYardSouth + 10; z -= 24) {
        if (std::abs(z - kRoad) > 16) addStreetLamp(scenery.at({kYardWest + 1.5f, 0, z}, 90));
    }
    for (float x = kYardWest + 20; x < kYardEast - 20; x += 18) {
        addTree(scenery.at({x, 0, kYardSouth - 6}), Tree::Zelkova);
        addShrub(scenery.at({x + 9, 0, kYardSouth - 4}));
    }
    addSignboard(scenery.at({kYardWest + 6, 0, kRoad + 14}, 90), "세차장 · 정비소 · 모노레일", {7, 1.1f}, 2.4f);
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
    addAreaTrigger(root, "GarageOnOff", kServices, 40).add<GarageOnOff>().Garage = moving;
}

}  // namespace world
}  // namespace kb
