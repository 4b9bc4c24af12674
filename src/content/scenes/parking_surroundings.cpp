/*
 * Adds everything round the car park to one shared Scenery: the raised island that encloses the
 * lot and carries the supermarket, the marked streets on three of its sides, the neighbouring
 * blocks and the horizon. Nearly all positions are world coordinates, with the gate and the front
 * street on the min.y side of kBlock. addSurroundings is the way in and runs the helpers one after
 * another.
 */
#include "content/roads/markings.h"
#include "content/roads/paving.h"
#include "content/scenery/buildings.h"
#include "content/scenery/furniture.h"
#include "content/scenery/parked_cars.h"
#include "content/scenes/parking.h"
#include "content/scenes/parking_layout.h"

namespace kb::parking {
namespace {

/// The supermarket's block, from kerb to kerb.
constexpr Rect kBlock{{-67, -56}, {80, 104}};
// The numbers in kBlocks have this 14 built in: the block across from the gate ends at -70 where
// kBlock starts at -56. A new width here would move the paint but not those kerbs.
constexpr float kStreetWidth = 14;
constexpr float kFootway = 4.5f;

/// One kerb runs round the block, in at the gate, round the car park and out again.
void addOwnBlock(Scenery& scenery) {
    constexpr float kHalfGate = kGateWidth / 2;
    const auto corners = [](const Rect& area) -> Path {
        const auto [min, max] = area;
        return {{-kHalfGate, 0, min.y}, {min.x, 0, min.y}, {min.x, 0, max.y},
                {max.x, 0, max.y},      {max.x, 0, min.y}, {kHalfGate, 0, min.y}};
    };
    const Path outer = corners(kBlock);
    Path kerb = outer;
    // The outer path ends on the gate's +x side, so the inner one is walked backwards to start
    // there too, and the first point again closes the far side. Unreversed, the outline would
    // cross itself at the gate.
    for (const Vec3 corner : paths::reversed(corners(kLot))) kerb.push_back(corner);
    kerb.push_back(kerb.front());
    addIsland(scenery, paths::rounded(kerb, 2));

    // Edge 2, along the back, gets no trees. Edges 0 and 4 are the front on either side of the
    // gate and give remainder 0, so cherries; 1 and 3 are the flanks, with zelkovas.
    for (const std::size_t side : {0, 1, 3, 4}) {
        const Path edge{outer[side], outer[side + 1]};
        lineStreet(scenery, paths::slice(edge, 5, paths::lengthOf(edge) - 5), side % 4 ? Tree::Zelkova : Tree::Cherry,
                   11);
    }
    addBusShelter(scenery.at({33, kKerbHeight, kBlock.min.y + 3.4f}), "한빛마트 앞");
}

void addSupermarket(Scenery& scenery) {
    const Site front = scenery.at({0, kKerbHeight, 58});
    addBuilding(front, Building::Mart, {84, 40}, 3, "한빛마트");
    for (const float x : {-26, -22, 24, 28}) addBench(front.at({x, 0, -1}));
    for (const float x : {18.4f, 19.6f}) addVendingMachine(front.at({x, 0, -0.5f}));
    for (const float x : {-38, -20, 20, 38}) addTwinLamp(front.at({x, 0, -8}));
    addBuilding(front.at({61, 0, -2}), Building::Shops, {24, 18}, 4);

    constexpr Rect kGarden{{-61, 51}, {-45, 98}};
    // Lifted 4 cm so that the grass does not share a plane with the footway at kKerbHeight.
    constexpr float kLawn = kKerbHeight + 0.04f;
    addPatch(scenery, paths::loop(kGarden, 3, kLawn), Surface::Grass);
    addGrove(scenery, kGarden, kLawn, 9);
}

struct Block {
    Rect kerb;
    District district;
};

/// The streets are what is left between these. Each ends at a block, so that none runs on to the horizon.
constexpr Block kBlocks[] = {
    {{{-67, -125}, {80, -70}}, District::Shopping},  {{{-190, -125}, {-81, -70}}, District::Shopping},
    {{{94, -140}, {200, -70}}, District::Business},  {{{-130, -56}, {-81, 104}}, District::Shopping},
    {{{94, -56}, {230, 104}}, District::Estate},     {{{-130, 118}, {130, 230}}, District::Estate},
    {{{-250, -56}, {-144, 104}}, District::Estate},  {{{-150, -235}, {20, -139}}, District::Estate},
    {{{34, -225}, {140, -154}}, District::Business}, {{{214, -140}, {280, -60}}, District::Villas},
    {{{-270, -125}, {-204, -62}}, District::Villas},
};

void addStreets(Scenery& scenery) {
    // Growing by half a street turns the kerb into centre lines: the corner (-67, -56) becomes
    // (-74, -63), midway between the kerbs at -56 and -70.
    const auto [min, max] = grown(kBlock, kStreetWidth / 2);
    const float clear = kStreetWidth / 2 + 7;  // of a junction's middle
    const Path streets[] = {{{min.x, 0, min.y}, {max.x, 0, min.y}},
                            {{min.x, 0, min.y}, {min.x, 0, max.y}},
                            {{max.x, 0, min.y}, {max.x, 0, max.y}}};
    for (const Path& street : streets) {
        for (const Path& way : {street, paths::reversed(street)}) {
            const Path lanes = paths::slice(way, clear, paths::lengthOf(way) - clear);
            paintLine(scenery, paths::offset(lanes, 0.15f), lines::kYellow);
            paintLine(scenery, paths::offset(lanes, kStreetWidth / 4), lines::kLane);
            const Site end = scenery.at(paths::poseAt(lanes, paths::lengthOf(lanes)));
            // The lanes end facing the junction, so the stop line covers the right half only, for
            // the traffic arriving there, and the zebra lies 3.5 m further on across the full
            // width.
            paintStopLine(end.at(kRight * (kStreetWidth / 4)), kStreetWidth / 2);
            paintZebra(end.at(kForward * 3.5f), kStreetWidth);
        }
    }
    addDirectionSign(scenery.at({-40, kKerbHeight, kBlock.min.y + 0.7f}, -90),
                     {{"시청", "City Hall", -90}, {"면허시험장", "Test Centre", 0}});
    // Stands at the shelter that addOwnBlock puts at the same x of 33; move both together.
    addParkedCar(scenery.at({33, 0, kBlock.min.y - 1.7f}, -90), TrafficKind::Bus);
}

}  // namespace

void addSurroundings(Scenery& scenery) {
    addOwnBlock(scenery);
    addSupermarket(scenery);
    addStreets(scenery);
    for (const auto& [kerb, district] : kBlocks) {
        addIsland(scenery, paths::loop(kerb, 4));
        fillBlock(scenery, grown(kerb, -kFootway), kKerbHeight, district);
    }
    lineStreet(scenery, {{74, 0, -70}, {-61, 0, -70}}, Tree::Ginkgo, 15);
    lineStreet(scenery, {{-81, 0, 98}, {-81, 0, -50}}, Tree::Ginkgo, 15);

    // The skyline takes bearings 115 to 290, and the hills stand in the remaining arc, from about
    // 313 through 0 to 81.
    addSkyline(scenery, paths::arc(kZero, 330, 115, 290));
    addHill(scenery.at({-250, 0, 230}), {120, 115}, 70);
    addHill(scenery.at({-20, 0, 335}), {230, 100}, 85);
    addHill(scenery.at({250, 0, 215}), {120, 110}, 65);
    addHill(scenery.at({325, 0, 50}), {90, 170}, 60);
}

}  // namespace kb::parking
