// The test centre round the course, and the town round that.

#include "content/course/builders.h"
#include "content/roads/markings.h"
#include "content/roads/paving.h"
#include "content/scenery/barriers.h"
#include "content/scenery/buildings.h"
#include "content/scenery/furniture.h"
#include "content/scenery/parked_cars.h"

namespace kb::course {
namespace {

// Furnishes everything off the road: planting on the lawns, the test centre to the west, the
// fence, and the town and hills beyond. Places are plan coordinates, which planRect() turns into
// world rectangles from their west, south, east and north sides. What lines the ring is set out by
// its distance outwards from the outer kerb, so lamps, fence and trees keep the kerb's shape and
// its gap for a gate. A gate also opens the southern row of houses and removes hills that would
// stand in its way.
Rect planRect(float west, float south, float east, float north) {
    const Vec2 origin(kCrossing.x, kCrossing.z);
    return {origin + Vec2(west, south), origin + Vec2(east, north)};
}

/// The examiners watch from its glazed top storey.
void addControlTower(const Site& site) {
    // The storeys are stacked on this height without gaps: slab to 8.3, glass to 10.1, roof to
    // 10.5. Only the shaft is solid, as the wider parts are far overhead.
    constexpr float kDeck = 7.5f;
    site.draw(Skin::Fixture, rgb(0xECE8DE)).box(kUp * (kDeck / 2), {5, kDeck, 5});
    site.draw(Skin::Fixture, kSignBlue).box(kUp * (kDeck + 0.4f), {8, 0.8f, 8});
    site.draw(Skin::Fixture, rgb(0x35566E)).box(kUp * (kDeck + 1.7f), {7.5f, 1.8f, 7.5f});
    site.draw(Skin::Fixture, rgb(0xECE8DE)).box(kUp * (kDeck + 2.8f), {9, 0.4f, 9});
    site.solid(kZero, {5, kDeck, 5});
    site.shadeRound({5, 5}, 1.5f, 0.35f);
    for (const float turn : {0, 90, 180, 270}) {
        const Site side = site.at(kZero, turn);
        addBoard(side, "통제실", {0, kDeck - 1.4f, -2.62f}, {3.2f, 1});
        side.draw(Skin::Fixture, rgb(0x35566E)).box({0, 3, -2.5f}, {2.4f, 1.2f, 0.1f});
        // There is no post at 3.75, because the next side turned by 90 degrees puts one on that
        // corner.
        for (const float x : {-3.75f, -1.25f, 1.25f}) {
            side.draw(Skin::Fixture, rgb(0xECE8DE)).box({x, kDeck + 1.7f, -3.75f}, {0.16f, 1.8f, 0.16f});
        }
    }
}

/// Low and well back from the kerbs, so that nothing hides a sign.
void plantLawns(Scenery& scenery) {
    const auto onLawn = [&](float x, float z) { return scenery.at(plan(x, z, kKerbHeight)); };
    addControlTower(onLawn(-17, 30));
    for (const float z : {-62, -46, -30, 48, 62}) addTree(onLawn(-17, z), z < 0 ? Tree::Pine : Tree::Cherry, 0.8f);
    addGrove(scenery, planRect(16, -62, 42, -20), kKerbHeight, 13);
    addGrove(scenery, planRect(16, 20, 42, 50), kKerbHeight, 13);
    for (const float x : {-9, 9, 49}) {
        for (const float z : {-56, -48, -32, 24, 34, 44, 54})
            addShrub(onLawn(x, z), 1.5f, z > 30 ? kAzalea : kShrubGreen);
    }
}

/// The main building, with the centre's yellow cars drawn up beside it.
void addCentre(Scenery& scenery) {
    constexpr float kYard = 0.06f;
    addPatch(scenery, paths::loop(planRect(-66, -46, -50, 62), 2, kYard), Surface::Concrete);
    addBuilding(scenery.at(plan(-66, 26), West), Building::Hall, {54, 18}, 3, "한빛 운전면허시험장");
    // The step equals the bay's width, so the bays touch. Places 2 and 5 stay empty, which leaves
    // five cars.
    for (int place = 0; place < 7; ++place) {
        const Site site = scenery.at(plan(-58, -12 - 3.2f * static_cast<float>(place), kYard), East);
        paintBay(site, {3.2f, 6}, false);
        if (place % 3 != 2) addParkedCar(site, TrafficKind::Saloon, rgb(0xF4C81E));
    }
    for (const float z : {2, 6, 46, 50}) addBench(scenery.at(plan(-54, z, kYard), West));
    addBooth(scenery.at(plan(-45, 30), West), "대기실");
    addSignboard(scenery.at(plan(-30, kSouth - 13), South), "안전운전  장내기능시험장", {13, 1.7f}, 2.4f);
}

void addTown(Scenery& scenery, const std::optional<Gate>& gate) {
    fillBlock(scenery, planRect(-70, 125, 100, 200), 0, District::Estate);
    fillBlock(scenery, planRect(105, -90, 180, 100), 0, District::Estate);
    if (gate) {
        // The road comes in at x = 0, so a gate 12 m wide, for example, ends one row at x = -10
        // and starts the other at 10.
        const float half = gate->width / 2 + 4;
        fillFrontage(scenery, plan(-70, -118), plan(-half, -118), District::Business);
        fillFrontage(scenery, plan(half, -118), plan(100, -118), District::Business);
    } else {
        fillFrontage(scenery, plan(-70, -118), plan(100, -118), District::Business);
    }
    fillFrontage(scenery, plan(-100, 100), plan(-100, -100), District::Villas);
    addSkyline(scenery, paths::arc(plan(12, 0), 270, 60, 200));
    for (const Vec3 hill : {Vec3(-330, 130, -60), Vec3(-220, 110, 270), Vec3(90, 140, 390), Vec3(-130, 120, -340)}) {
        // Drops a hill that reaches south of the grounds, counting 150 m from its middle. With the
        // south at -130, those at z = -60 and -340 go and those at 270 and 390 stay.
        if (gate && hill.z - 150 < gate->south) continue;
        addHill(scenery.at(plan(hill.x, hill.z)), {170, 150}, hill.y);
    }
}

}  // namespace

void addSurroundings(Scenery& scenery, std::optional<Gate> gate) {
    // Distances count away from the road: lamps at 2.8 stand just behind the 2.2 m footway, the
    // fence at 9.5 near the foot of the bank, the trees outside it.
    const auto along = [&](float right) { return gate ? outerKerb(*gate, right) : paths::offset(outerKerb(), right); };
    const Path fence = along(9.5f);
    addFence(scenery, fence, Fence::Mesh);
    // The boundary follows the fence itself, so what stops a car is where the fence is seen;
    // reversed, it has the course on its right.
    addBoundary(scenery, paths::reversed(fence));
    for (const Pose& place : paths::every(along(12.5f), 15)) {
        // Leaves out the trees along the west side, where this row would run through the centre's
        // yard at about x = -52.
        if (place.position.x > plan(kWest - 10, 0).x) addTree(scenery.at(place), Tree::Ginkgo);
    }
    for (const Pose& place : paths::every(along(2.8f), 47)) addStreetLamp(scenery.at(place));
    plantLawns(scenery);
    addCentre(scenery);
    addTown(scenery, gate);
}

}  // namespace kb::course
