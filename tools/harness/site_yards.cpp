/*
 * Sets up two yards to drive in, one round the airport and one round the river. Each hands its
 * grass, its approaches and one site function to a shared builder, which makes and lays a stub
 * road up to each approach. The car then goes on the first stub, and the site comes last because
 * it needs the hub that placing the car returns.
 */
#include <map>

#include <fmt/core.h>

#include "content/hud/drive.h"
#include "content/scenery/ground.h"
#include "content/world/site_parts.h"
#include "content/world/sites.h"
#include "content/world/world_map.h"
#include "harness/test_scenes.h"

namespace kb {
namespace {

/// Roads of the outer kind that lead up to each approach from that far out, as the world's outer roads do.
template <std::size_t Count>
const StreetNetwork& stubsTo(const std::array<world::Approach, Count>& approaches, float length) {
    StreetPlan plan;
    for (const world::Approach& approach : approaches) {
        // Each approach adds two junctions, so the names run Stub0, Stub2, Stub4; arriving()
        // doubles its index to match.
        const std::string name = fmt::format("Stub{}", plan.junctions.size());
        const float radians = glm::radians(approach.heading);
        const Vec2 back = approach.place - Vec2(std::sin(radians), std::cos(radians)) * length;
        plan.junctions.push_back({name + "Out", JunctionKind::End, back});
        plan.junctions.push_back(world::endAt(name, approach));
        plan.roads.push_back({name + "Out", name, approach.kind});
    }
    // Kept for good, once for each site, as a street network must be.
    static std::map<std::pair<float, float>, StreetNetwork> kept;
    // The first approach's place is the key: a second call with the same one gets the network
    // already kept, even if it asks for another length.
    const Vec2 first = approaches.front().place;
    return kept.try_emplace({first.x, first.y}, std::move(plan)).first->second;
}

Pose arriving(const StreetNetwork& stubs, int index, float short_) {
    const Carriageway& way = stubs.way(fmt::format("Stub{}Out", 2 * index), fmt::format("Stub{}", 2 * index));
    return way.at(way.length() - short_, way.laneOffset(way.lanes()));
}

// The rectangle and the approaches come by value, so the coroutine holds its own copies.
template <std::size_t Count>
SceneBuild buildYard(Scene& scene, Rect ground, std::array<world::Approach, Count> approaches,
                     void (*addSite)(const world::SiteContext&), bool withAirport) {
    Scenery scenery(scene.add("Yard"));
    if (ground.size().x > 0) world::addMeadow(scenery, ground);
    const StreetNetwork& stubs = stubsTo(approaches, 160);
    world::layRoads(scenery, stubs);
    scenery.finish();
    GearSwich& hub = addDrive(scene, {.start = arriving(stubs, 0, 60)});
    Object& group = scene.add("CityOff");
    // The river shows the airport's group along with its own, so an empty one stands in here.
    if (!withAirport) group.addChild("Airport");
    addSite({group, hub});
    co_return;
}

}  // namespace

SceneBuild buildAirportYard(Scene& scene) {
    return buildYard(scene, grown(world::kAirport, 200), world::kAirportApproaches, world::addAirport, true);
}

SceneBuild buildRiverYard(Scene& scene) {
    const Rect south{{-300, 500}, {300, world::kRiver.min.y}};
    return buildYard(scene, south, world::kRiverApproaches, world::addRiver, false);
}

}  // namespace kb
