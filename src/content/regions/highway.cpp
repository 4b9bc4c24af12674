// The highway south of the railway: a divided road that runs out across the plain for nearly two kilometres and turns
// round in a loop at its end, which takes the southbound lanes back into the northbound ones.

#include <array>

#include "content/pickups/pickups.h"
#include "content/regions/alignment.h"
#include "content/regions/country_road.h"
#include "content/regions/regions.h"
#include "content/roads/markings.h"
#include "content/scenery/backdrop.h"
#include "content/scenery/barriers.h"
#include "content/scenery/buildings.h"
#include "content/scenery/furniture.h"
#include "content/world/world_map.h"
#include "menu/gifts.h"

namespace kb::regions {
namespace {

constexpr Rect kArea{{-700, -3300}, {700, world::kHighwayApproach.place.y}};
constexpr float kBarrierFrom = 30;  // metres along; before it the directions are parted by paint, as on the ring road
constexpr float kLoopRadius = 70;   // of the loop's middle line
constexpr float kVeer = 45;         // degrees, out to the right into the loop and back in from it

constexpr Leg kLegs[] = {straight(260), bend(14, 1400), straight(480), bend(-14, 1400), straight(380)};

struct Highway {
    Path middle;  ///< Of the whole road, southwards.
    Path lanes;   ///< Down the southbound side, round the loop and back up the northbound.
    Path island;  ///< The loop's inner edge.
};

/// Each way on its own: one path that ended where it began would be taken for a loop.
std::array<Path, 2> bothWays(const Highway& road) {
    Path south = road.middle;
    south.insert(south.end(), road.island.begin() + 1, road.island.end());
    return {south, paths::reversed(road.middle)};
}

/// The loop is symmetric about the road's middle line: out by a gentle right, round a left of 180 + 2 veers, and in by
/// another right, with the left's centre on the line.
Highway lay() {
    Highway road;
    const world::Approach& start = world::kHighwayApproach;
    const Alignment main = regions::lay({start.place.x, 0, start.place.y}, start.heading, kLegs);
    road.middle = main.middle;
    const float cosine = std::cos(kVeer * kPi / 180);
    const float veerRadius = kLoopRadius * cosine / (1 - cosine);
    const Leg loop[] = {bend(kVeer, veerRadius), bend(-(180 + 2 * kVeer), kLoopRadius), bend(kVeer, veerRadius)};
    road.island = regions::lay(main.middle.back(), main.heading, loop).middle;
    const auto [south, north] = bothWays(road);
    road.lanes = south;
    road.lanes.insert(road.lanes.end(), north.begin() + 1, north.end() - 1);
    // Short of where it began, so as not to be a loop.
    road.lanes.push_back(north.back() + normalize(north[north.size() - 2] - north.back()));
    return road;
}

const Highway& highway() {
    static const Highway kHighway = lay();
    return kHighway;
}

/// A concrete barrier down the middle, railed round the loop's island.
void addMedian(Scenery& scenery) {
    const Highway& road = highway();
    const float length = paths::lengthOf(road.middle);
    paintLine(scenery, paths::slice(road.middle, 0, kBarrierFrom), lines::kCentre);
    addWall(scenery, paths::slice(road.middle, kBarrierFrom, length), 0.85f);
    addGuardRail(scenery, paths::reversed(paths::offset(road.island, -0.2f)));
    for (const Pose& pose : paths::every(paths::slice(road.middle, kBarrierFrom + 20, length - 20), 64))
        addTwinLamp(scenery.at(pose));
}

void addSigns(Scenery& scenery) {
    const Highway& road = highway();
    const float length = paths::lengthOf(road.middle);
    const float right = kMedian + kRailOffset + 1;
    addSignboard(scenery.at(paths::poseAt(road.middle, 40)).at({right + 3, 0, 0}), "한빛고속도로  Hanbit Expressway",
                 {8, 1.4f}, 2.6f, kSignGreen);
    addDirectionSign(scenery.at(paths::poseAt(road.middle, 420)).at({right, 0, 0}),
                     {{"대전", "Daejeon", 0.0f}, {"부산", "Busan", 0.0f}});
    addDirectionSign(scenery.at(paths::poseAt(road.middle, length - 160)).at({right, 0, 0}),
                     {{"회차로", "Turning loop", 0.0f}});
    // Northbound, by the loop's end and on the way in.
    const Path back = paths::reversed(road.middle);
    addDirectionSign(scenery.at(paths::poseAt(back, 120)).at({right, 0, 0}), {{"한빛시", "Hanbit City", 0.0f}});
    addDirectionSign(scenery.at(paths::poseAt(back, length - 500)).at({right, 0, 0}),
                     {{"시내", "City centre", 0.0f}, {"공항", "Airport", -45.0f}});
    for (const Pose& pose : paths::every(paths::slice(road.island, 40, paths::lengthOf(road.island) - 40), 28))
        addSign(scenery.at(pose).at({-(1.2f), 0, 0}, 180), Sign::Chevron);
}

/// Rice fields in their dykes, farms and hills beyond.
void addPlain(Scenery& scenery) {
    addGround(scenery, kArea, Surface::Grass, -0.05f);
    const Highway& road = highway();
    const float length = paths::lengthOf(road.middle);
    for (const Pose& pose : paths::every(paths::slice(road.middle, 60, length), 90)) {
        const Site site = scenery.at(pose);
        Random random = site.random();
        for (const float side : {-1.0f, 1.0f}) {
            const float near = kMedian + kRailOffset + 14;
            const Vec3 corner{side * near, 0.03f, -38};
            const Vec3 far{side * (near + random.range(50, 90)), 0.03f, 38};
            const Vec3 a = site.point({std::min(corner.x, far.x), 0.03f, -38});
            const Vec3 b = site.point({std::min(corner.x, far.x), 0.03f, 38});
            const Vec3 c = site.point({std::max(corner.x, far.x), 0.03f, 38});
            const Vec3 d = site.point({std::max(corner.x, far.x), 0.03f, -38});
            addCoating(scenery, {a, b, c, d}, random.range(0, 1) < 0.5f ? rgb(0x8DB34E) : rgb(0x9FBF5A));
            if (random.range(0, 1) < 0.2f) {
                const Vec3 farm{side * (near + 110), 0, random.range(-20, 20)};
                addBuilding(site.at(farm, side > 0 ? -90.0f : 90.0f), Building::Villa, {12, 10}, 2);
                addTree(site.at(farm + Vec3(side * 8, 0, 12)), Tree::Zelkova, 1.3f);
            }
        }
    }
    constexpr Vec3 kHills[] = {{-480, 150, -1500}, {520, 170, -1900},  {-520, 190, -2500}, {480, 160, -2900},
                               {0, 220, -3200},    {-560, 130, -1150}, {560, 140, -1250}};
    for (const Vec3 hill : kHills) addHill(scenery.at({hill.x, 0, hill.z}), {240, 200}, hill.y);
}

}  // namespace

const Path& highwayLanes() {
    return highway().lanes;
}

void buildHighway(Object& top) {
    Scenery scenery(top.addChild("Scenery"));
    for (const Path& way : bothWays(highway())) addCarriageway(scenery, way);
    addEdgeWalls(scenery, world::kHighwayApproach);
    addMedian(scenery);
    addSigns(scenery);
    addPlain(scenery);
    scenery.finish();
    // Half way round the loop at the end, in the lane next to its island, as the Veneno's hint says.
    const Path& lanes = highwayLanes();
    const Pose apex = paths::poseAt(lanes, paths::lengthOf(lanes) / 2);
    addGiftBox<CarGift_Veneno>(top, "CarGift_Veneno",
                               apex.position + apex.rotation * kRight * (kMedian + kLaneWidth / 2), kGiftRed);
}

}  // namespace kb::regions
