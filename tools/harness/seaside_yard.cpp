/*
 * Builds a short road to the seaside on flat grass, puts the car on it and adds the seaside
 * beyond. The same small street network serves for the paving, the markings and the starting
 * place.
 */
#include "content/hud/drive.h"
#include "content/scenery/ground.h"
#include "content/streets/street_surfaces.h"
#include "content/world/sites.h"
#include "content/world/world_map.h"
#include "harness/test_scenes.h"

namespace kb {

SceneBuild buildSeasideYard(Scene& scene) {
    // A stretch of the road that leads to the seaside, from a turning place of its own, on flat ground.
    const world::Approach& approach = world::kSeasideApproaches[0];
    // Being static, the network is built on the first call and kept for later ones.
    static const StreetNetwork stub(
        StreetPlan{.junctions = {{"Stub", JunctionKind::End, approach.place - Vec2(kSeasideStub, 0)},
                                 {"SeasideGate", JunctionKind::End, approach.place, "", true}},
                   .roads = {{"Stub", "SeasideGate", approach.kind}}});
    Scenery ground(scene.add("Ground"));
    // The land starts 40 m behind the stub's far end and stops at the seaside's edge.
    const Rect land{approach.place - Vec2(kSeasideStub + 40, 300), {world::kSeaside.min.x, 800}};
    addGround(ground, land, Surface::Grass, -0.05f);
    paveStreets(ground, stub, land);
    paintStreets(ground, stub);
    ground.finish();

    const Carriageway& way = stub.way("Stub", "SeasideGate");
    const Pose start = way.at(20, way.laneOffset(way.lanes()));
    GearSwich& hub = addDrive(scene, {.start = start, .spawnPoints = {start}});
    world::addSeaside({scene.add("CityOff"), hub});
    co_return;
}

}  // namespace kb
