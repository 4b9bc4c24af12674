#include "content/world/free_world.h"

#include "car/car_controller.h"
#include "content/city/test_city.h"
#include "content/navigation/navigation.h"
#include "content/regions/regions.h"
#include "content/road_test/road_test.h"
#include "content/streets/street_traffic.h"
#include "content/world/outer_roads.h"
#include "content/world/sites.h"
#include "engine/game.h"
#include "menu/gifts.h"
#include "world/zones/region_swap.h"

namespace kb {
namespace {

void buildCity(Object& root) {
    TestCity& city = addTestCity(root, true);
    city.hub = root.scene().find<GearSwich>();
    addFreeDrivingZones(root, *city.hub, city.streets);
    Object& traffic = root.addChild("Traffic");
    addTraffic(traffic, city.streets, city.signals, *city.hub->CarDistance);
    world::addCityZones(root, *city.hub, city.streets, traffic);
}

}  // namespace

SceneBuild buildFreeWorld(Scene& scene, DriveSettings settings) {
    scene.game().scenes().addTemplate(std::string(regions::kCity), buildCity);
    GearSwich& hub = addDrive(scene, settings);
    addNavigator(hub, testCityStreets());
    co_yield 0.3f;

    addOuterRoads(scene.add("OuterRoads"));
    co_yield 0.5f;

    const world::SiteContext site{scene.add("CityOff"), hub};
    addSurroundings(site.group);
    world::addSeaside(site);
    world::addRailway(site);
    world::addServices(site);
    world::addAirport(site);
    world::addRiver(site);  // after the airport, which it shows too
    co_yield 0.8f;

    scene.add("CityOnOff").add<CityOnOff_Chk>();
    // Three minutes of free driving earn the muscle convertible.
    scene.add("GiftTimer").add<InvokeGetGift>();
    // Last, for it wires the boundaries to the sea that the seaside makes.
    regions::addBoundaries(site);
}

}  // namespace kb
