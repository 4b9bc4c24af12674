#include "common/layers.h"
#include "content/hud/drive.h"
#include "content/scenery/ground.h"
#include "content/world/site_kit.h"
#include "content/world/sites.h"
#include "harness/test_scenes.h"

namespace kb {
namespace {

/// Level grass under the railway and the services, the roads that lead to their approaches, and the car on one of
/// them.
SceneBuild buildSiteYard(Scene& scene, Pose start) {
    Scenery ground(scene.add("Ground"));
    addGround(ground, {{-1700, -1080}, {1500, -100}}, Surface::Grass, -0.03f);
    world::carryRoad(ground, {{0, -600}, 180, RoadKind::Ring}, world::kRailwayApproaches[0].place);
    world::carryRoad(ground, {{0, -1000}, 0, RoadKind::Ring}, world::kRailwayApproaches[1].place);
    world::carryRoad(ground, {{600, -370}, 90, RoadKind::Ring}, world::kServicesApproaches[0].place);
    ground.finish();

    GearSwich& hub = addDrive(scene, {.start = start, .spawnPoints = {start}, .tag = std::string(tags::kFreeJuhang)});
    Object& group = scene.add("CityOff");
    const world::SiteContext site{group, hub};
    world::addRailway(site);
    world::addServices(site);
    co_return;
}

}  // namespace

SceneBuild buildRailwayYard(Scene& scene) {
    return buildSiteYard(scene, {{-5.25f, 0, -770}, euler(0, 180, 0)});
}

SceneBuild buildServicesYard(Scene& scene) {
    return buildSiteYard(scene, {{640, 0, -371.75f}, euler(0, 90, 0)});
}

}  // namespace kb
