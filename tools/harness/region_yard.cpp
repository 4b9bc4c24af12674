/*
 * Builds two scenes for driving between the world's regions. The first lays a straight stub of
 * road up to each of three approaches, with ground beneath it and a few blocks in place of the
 * city, then gives the region boundaries the object and the drive hub they work on. The second
 * sets up a single region with the car just past its approach. Both take positions and headings
 * from the world map's approaches.
 */
#include "common/layers.h"
#include "content/hud/drive.h"
#include "content/regions/country_road.h"
#include "content/regions/regions.h"
#include "content/scenery/ground.h"
#include "content/scenery/shapes.h"
#include "content/world/world_map.h"
#include "engine/game.h"
#include "harness/test_scenes.h"
#include "world/zones/region_swap.h"

namespace kb {
namespace {

constexpr float kStub = 220;  // metres of road up to each approach

/// Where the road to an approach begins, facing along it.
Pose stubStart(const world::Approach& approach) {
    const Quat heading = euler(0, approach.heading, 0);
    // The approach's flat y is the world's z. A place of (100, 50) with heading 90 gives a start
    // at (-120, 0, 50), looking along +x.
    return {Vec3(approach.place.x, 0, approach.place.y) - heading * kForward * kStub, heading};
}

/// A few blocks that stand for the city, which comes and goes as it would.
void buildStandInCity(Object& top) {
    Scenery town(top.addChild("Town"));
    for (const world::Approach* approach :
         {&world::kMountainApproach, &world::kHighwayApproach, &world::kGroundsApproach}) {
        const Pose start = stubStart(*approach);
        for (const float side : {-1.0f, 1.0f}) {
            // The offset is turned with the road, so the blocks stand 18 m to its left and right
            // and 30 m along it, whatever its heading.
            const Site site = town.at({start.position + start.rotation * Vec3(side * 18, 0, 30), start.rotation});
            shapes::block(site.draw(Skin::Plain, rgb(0xC9B9A0)), kZero, {10, 14, 16});
        }
    }
    town.finish();
}

}  // namespace

SceneBuild buildRegionYard(Scene& scene) {
    // This only registers the builder under the name; nothing in this function instantiates it.
    scene.game().scenes().addTemplate("CityOnOff", buildStandInCity);
    Scenery scenery(scene.add("Scenery"));
    Object& cityOff = scene.add("CityOff");
    cityOff.addChild("Sights");
    Scenery roads(scene.add("Roads"));
    for (const world::Approach* approach :
         {&world::kMountainApproach, &world::kHighwayApproach, &world::kGroundsApproach}) {
        const Pose start = stubStart(*approach);
        const Vec3 end = start.position + start.rotation * kForward * kStub;
        // The road begins 20 m behind the start, so the car has tarmac at its back, and ends at
        // the approach itself: 240 m in all.
        regions::addCountryRoad(roads, {start.position - start.rotation * kForward * 20.0f, end});
        // Taking the lower and higher of each coordinate keeps the rectangle the right way round
        // for roads that run towards -x or -z. The margin of 60 m also covers the 20 m of road
        // behind the start.
        const Vec3 low = glm::min(start.position, end) - Vec3(60, 0, 60),
                   high = glm::max(start.position, end) + Vec3(60, 0, 60);
        addGround(scenery, {{low.x, low.z}, {high.x, high.z}}, Surface::Grass, -0.05f);
    }
    roads.finish();
    scenery.finish();
    scene.add("sea");
    scene.add("sea2");
    scene.add("CityOnOff_Chk").add<CityOnOff_Chk>();

    const Pose west = stubStart(world::kMountainApproach), south = stubStart(world::kHighwayApproach),
               north = stubStart(world::kGroundsApproach);
    GearSwich& hub = addDrive(scene, {.start = west, .spawnPoints = {west, south, north}});
    regions::addBoundaries({cityOff, hub});
    co_return;
}

}  // namespace kb

namespace kb {

SceneBuild buildRegionAlone(Scene& scene, std::string_view region) {
    // The templates have to be registered before the region can be instantiated by name.
    regions::addTemplates(scene.game());
    scene.instantiate(region);
    // Any name other than the highway's or the grounds' falls through to the mountain approach.
    const world::Approach& approach = region == regions::kHighway   ? world::kHighwayApproach
                                      : region == regions::kGrounds ? world::kGroundsApproach
                                                                    : world::kMountainApproach;
    const Quat heading = euler(0, approach.heading, 0);
    const Vec3 place = Vec3(approach.place.x, 0, approach.place.y) + heading * Vec3(regions::kRailOffset / 2, 0, 10);
    addDrive(scene, {.start = {place, heading}});
    co_return;
}

}  // namespace kb
