// The test yards: a part of the free-driving world on level grass, with the roads that lead up to its approaches, and
// the real car and HUD on one of them. One builder; each yard is a description.

#include <map>

#include <fmt/core.h>

#include "common/layers.h"
#include "content/hud/drive.h"
#include "content/regions/country_road.h"
#include "content/regions/regions.h"
#include "content/scenery/shapes.h"
#include "content/world/site_kit.h"
#include "content/world/sites.h"
#include "engine/game.h"
#include "harness/test_scenes.h"
#include "world/zones/region_swap.h"

namespace kb {
namespace {

/// Where the car stands: on the road up to one of the yard's approaches, that far short of it (past it if negative),
/// in that lane from the middle (0 on the middle line).
struct YardStart {
    int approach = 0;
    float before = 60;
    int lane = 2;
};

struct Yard {
    std::vector<world::Approach> approaches;  ///< A road of each one's kind leads up to it,
    float stub = 160;                         ///< from that far out.
    bool countryRoads = false;                ///< The regions' railed kind of road, rather than a street.
    std::vector<Rect> grass;                  ///< Without any, a strip round each road.
    std::vector<void (*)(const world::SiteContext&)> sites;
    std::vector<YardStart> starts{{}};  ///< The first, then free driving's start positions.
    std::string_view tag = tags::kMainCar;
    /// What else the yard holds, built last.
    void (*extras)(const world::SiteContext&) = nullptr;
};

Quat facing(const world::Approach& approach) {
    return euler(0, approach.heading, 0);
}
Vec3 placeOf(const world::Approach& approach) {
    return {approach.place.x, 0, approach.place.y};
}

Pose startOf(const Yard& yard, const YardStart& start) {
    const world::Approach& approach = yard.approaches[start.approach];
    const Quat heading = facing(approach);
    const float right = start.lane > 0 ? (start.lane - 0.5f) * kLaneWidth : 0;
    return {placeOf(approach) - heading * kForward * start.before + heading * kRight * right, heading};
}

/// Streets of the outer kind up to each approach, kept for good, as a street network must be.
const StreetNetwork& stubsTo(const Yard& yard) {
    StreetPlan plan;
    for (const world::Approach& approach : yard.approaches) {
        const std::string name = fmt::format("Stub{}", plan.junctions.size());
        const Vec3 back = placeOf(approach) - facing(approach) * kForward * yard.stub;
        plan.junctions.push_back({name + "Out", JunctionKind::End, {back.x, back.z}});
        plan.junctions.push_back(world::endAt(name, approach));
        plan.roads.push_back({name + "Out", name, approach.kind});
    }
    static std::map<std::pair<float, float>, StreetNetwork> kept;
    const Vec2 first = yard.approaches.front().place;
    return kept.try_emplace({first.x, first.y}, std::move(plan)).first->second;
}

SceneBuild buildYard(Scene& scene, const Yard& yard) {
    Scenery scenery(scene.add("Yard"));
    std::vector<Rect> grass = yard.grass;
    for (const world::Approach& approach : yard.approaches) {
        const Vec3 from = placeOf(approach) - facing(approach) * kForward * yard.stub, to = placeOf(approach);
        if (yard.countryRoads) regions::addCountryRoad(scenery, {from - facing(approach) * kForward * 20.0f, to});
        if (yard.grass.empty()) {
            const Vec3 low = glm::min(from, to) - Vec3(60, 0, 60), high = glm::max(from, to) + Vec3(60, 0, 60);
            grass.push_back({{low.x, low.z}, {high.x, high.z}});
        }
    }
    for (const Rect& area : grass) world::addMeadow(scenery, area);
    if (!yard.countryRoads) world::layRoads(scenery, stubsTo(yard));
    scenery.finish();

    std::vector<Pose> spawns;
    for (const YardStart& start : yard.starts) spawns.push_back(startOf(yard, start));
    GearSwich& hub = addDrive(scene, {.start = spawns.front(), .spawnPoints = spawns, .tag = std::string(yard.tag)});
    const world::SiteContext site{scene.add("CityOff"), hub};
    // The river shows the airport's group with its own; without the airport it shows an empty one.
    if (std::ranges::find(yard.sites, &world::addAirport) == yard.sites.end()) site.group.addChild("Airport");
    for (const auto addSite : yard.sites) addSite(site);
    if (yard.extras) yard.extras(site);
    co_return;
}

/// A few blocks that stand for the city, which comes and goes as it would, beside each road out to a region.
void buildStandInCity(Object& top) {
    Scenery town(top.addChild("Town"));
    for (const world::Approach& approach : world::kRegionApproaches) {
        const Quat heading = facing(approach);
        const Vec3 start = placeOf(approach) - heading * kForward * 220.0f;
        for (const float side : {-1.0f, 1.0f}) {
            const Site site = town.at({start + heading * Vec3(side * 18, 0, 30), heading});
            shapes::block(site.draw(Skin::Plain, rgb(0xC9B9A0)), kZero, {10, 14, 16});
        }
    }
    town.finish();
}

/// The regions' boundaries, with the city's side that they swap: the stand-in city and its sea.
void addBoundaries(const world::SiteContext& site) {
    Scene& scene = site.group.scene();
    scene.game().scenes().addTemplate(std::string(regions::kCity), buildStandInCity);
    site.group.addChild("Sights");
    scene.add("sea");
    scene.add("sea2");
    scene.add("CityOnOff_Chk").add<CityOnOff_Chk>();
    regions::addBoundaries(site);
}

const Yard kAirportSite{.approaches = {world::kAirportApproaches.begin(), world::kAirportApproaches.end()},
                        .grass = {grown(world::kAirport, 200)},
                        .sites = {world::addAirport}};
const Yard kRiverSite{.approaches = {world::kRiverApproaches.begin(), world::kRiverApproaches.end()},
                      .grass = {{{-300, 500}, {300, world::kRiver.min.y}}},
                      .sites = {world::addRiver}};
/// The railway and the services share one: the car on the road to the level crossing from the north, or on the road
/// into the services.
const Yard kSouthSites{
    .approaches = {world::kRailwayApproaches[0], world::kRailwayApproaches[1], world::kServicesApproaches[0]},
    .grass = {{{-1700, -1080}, {1500, -100}}},
    .sites = {world::addRailway, world::addServices},
    .tag = tags::kFreeJuhang};
const Yard kSeasideSite{
    .approaches = {world::kSeasideApproaches[0]},
    .stub = kSeasideStub,
    .grass = {{world::kSeasideApproaches[0].place - Vec2(kSeasideStub + 40, 300), {world::kSeaside.min.x, 800}}},
    .sites = {world::addSeaside},
    .starts = {{.before = kSeasideStub - 20}}};
/// Free driving's start positions 0, 1 and 2 are on the roads to the mountain, the highway and the course grounds.
const Yard kRegionRoads{.approaches = {world::kMountainApproach, world::kHighwayApproach, world::kGroundsApproach},
                        .stub = 220,
                        .countryRoads = true,
                        .starts = {{0, 220, 0}, {1, 220, 0}, {2, 220, 0}},
                        .extras = addBoundaries};

}  // namespace

SceneBuild buildAirportYard(Scene& scene) {
    return buildYard(scene, kAirportSite);
}

SceneBuild buildRiverYard(Scene& scene) {
    return buildYard(scene, kRiverSite);
}

SceneBuild buildRailwayYard(Scene& scene) {
    static Yard yard = [] {
        Yard railway = kSouthSites;
        railway.starts = {{.approach = 0, .before = -70}};
        return railway;
    }();
    return buildYard(scene, yard);
}

SceneBuild buildServicesYard(Scene& scene) {
    static Yard yard = [] {
        Yard services = kSouthSites;
        services.starts = {{.approach = 2, .before = 60, .lane = 1}};
        return services;
    }();
    return buildYard(scene, yard);
}

SceneBuild buildSeasideYard(Scene& scene) {
    return buildYard(scene, kSeasideSite);
}

SceneBuild buildRegionYard(Scene& scene) {
    return buildYard(scene, kRegionRoads);
}

SceneBuild buildRegionAlone(Scene& scene, std::string_view region) {
    regions::addTemplates(scene.game());
    scene.instantiate(region);
    const world::Approach& approach = region == regions::kHighway   ? world::kHighwayApproach
                                      : region == regions::kGrounds ? world::kGroundsApproach
                                                                    : world::kMountainApproach;
    const Quat heading = facing(approach);
    addDrive(scene, {.start = {placeOf(approach) + heading * Vec3(regions::kRailOffset / 2, 0, 10), heading}});
    co_return;
}

}  // namespace kb
