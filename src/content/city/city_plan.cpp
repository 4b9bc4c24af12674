/*
 * Lays out the test city as a plan of named junctions and the roads between them, and keeps one
 * street network worked out from it. The grid comes first, then the ring road's corners, then the
 * roads out of town, since the later steps refer to junctions by names that the grid has made.
 * Lay-bys and other features are then set on roads looked up by their two ends.
 */
#include "content/city/city_plan.h"

#include <algorithm>
#include <tuple>

#include <fmt/core.h>

namespace kb {
namespace {

// The lines lie evenly about the middle, so -kRing is the first of them and one number serves all
// four corners.
constexpr float kRing = kGridLines.back();

/// By row from the south, then by column from the west.
constexpr const char* kTitles[5][5] = {
    {"", "시험장 삼거리", "남문 삼거리", "강변 삼거리", ""},
    {"서원 삼거리", "시험장 사거리", "시장 사거리", "동부 사거리", "새말 삼거리"},
    {"서문 삼거리", "역전 사거리", "시청 사거리", "중앙 사거리", "동문 삼거리"},
    {"솔밭 삼거리", "학교 사거리", "은행 사거리", "공원 사거리", "한빛 삼거리"},
    {"", "산성 삼거리", "북문 삼거리", "타워 삼거리", ""},
};

// Column 0 is W and column 4 is E, the two sides of the ring road; column 1 with row 3 gives "A3".
// Both indices run from 0 to 4.
std::string gridName(int column, int row) {
    return fmt::format("{}{}", "WABCE"[column], row);
}

void addGrid(StreetPlan& plan) {
    const auto onRing = [](int index) { return index == 0 || index == 4; };
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 5; ++row) {
            // No junction stands where two ring lines meet, which leaves 21 of the 25 places.
            // addRingCorners() closes the four gaps.
            if (onRing(column) && onRing(row)) continue;
            const std::string name = gridName(column, row);
            plan.junctions.push_back({name,
                                      onRing(column) || onRing(row) ? JunctionKind::Tee : JunctionKind::Crossing,
                                      {kGridLines[column], kGridLines[row]},
                                      kTitles[row][column]});
            // A junction adds just the roads to its north and east, so none is made twice. A road
            // towards an empty corner is left out: W3 gets none to the north, while A3 gets one to
            // A4.
            if (row < 4 && !(onRing(column) && onRing(row + 1))) {
                plan.roads.push_back(
                    {name, gridName(column, row + 1), onRing(column) ? RoadKind::Ring : RoadKind::Avenue});
            }
            if (column < 4 && !(onRing(row) && onRing(column + 1))) {
                plan.roads.push_back(
                    {name, gridName(column + 1, row), onRing(row) ? RoadKind::Ring : RoadKind::Street});
            }
        }
    }
}

void addRingCorners(StreetPlan& plan) {
    plan.junctions.insert(plan.junctions.end(), {{"Roundabout", JunctionKind::Roundabout, {kRing, kRing}},
                                                 {"CarPark", JunctionKind::End, {kRing, kRing + 110}},
                                                 {"Playground", JunctionKind::End, {kRing + 110, kRing}}});
    // Three corners are mere bends, whose road carries the point where the ring lines meet, such
    // as (-560, -560) between W1 and A0. The north-east corner is a junction, so two ring roads
    // end there instead.
    plan.roads.insert(plan.roads.end(), {{"W1", "A0", RoadKind::Ring, Vec2(-kRing, -kRing)},
                                         {"C0", "E1", RoadKind::Ring, Vec2(kRing, -kRing)},
                                         {"A4", "W3", RoadKind::Ring, Vec2(-kRing, kRing)},
                                         {"C4", "Roundabout", RoadKind::Ring},
                                         {"E3", "Roundabout", RoadKind::Ring},
                                         {"Roundabout", "CarPark", RoadKind::Drive},
                                         {"Roundabout", "Playground", RoadKind::Drive}});
}

/// Roads out of town from the ring road, each as far as the edge of the city's ground. In the road test they end at
/// closed gates; in free driving they go on into the world.
void addExits(StreetPlan& plan) {
    for (const auto& [from, exit, place] : {std::tuple{"W2", "WestExit", Vec2(-kExitAt, 0)},
                                            {"B4", "NorthExit", Vec2(0, kExitAt)},
                                            {"B0", "SouthExit", Vec2(0, -kExitAt)},
                                            {"E1", "EastExit1", Vec2(kExitAt, kGridLines[1])},
                                            {"E3", "EastExit3", Vec2(kExitAt, kGridLines[3])}}) {
        // The road out of town is a fourth arm, so the tee becomes a crossing. The search has to
        // succeed, so the name must be one that addGrid() has made.
        std::ranges::find(plan.junctions, from, &JunctionPlan::name)->kind = JunctionKind::Crossing;
        plan.junctions.push_back({exit, JunctionKind::End, place, "", true});
        plan.roads.push_back({from, exit, RoadKind::Ring});
    }
}

}  // namespace

StreetPlan testCityPlan() {
    StreetPlan plan;
    addGrid(plan);
    addRingCorners(plan);
    addExits(plan);

    plan.road("A0", "A1").layBys = {{LayBy::Parking, true, {30, 75}}};    // the road test starts here
    plan.road("A2", "A3").layBys = {{LayBy::Parking, false, {60, 150}}};  // and ends here
    plan.road("C2", "C3").uTurn = true;
    plan.road("C2", "C3").layBys = {{LayBy::Parking, false, {290, 340}, 8},  // room for a bus to swing round in
                                    {LayBy::Loading, false, {170, 210}}};
    plan.road("A1", "B1").layBys = {{LayBy::Loading, true, {80, 120}}};
    plan.road("B2", "C2").underpass = Stretch{90, 280};
    plan.road("A3", "B3").schoolZone = Stretch{120, 250};
    // The two stops mirror each other on a block of 370: 370 - 260 is 110 and 370 - 210 is 160.
    plan.road("B1", "B2").layBys = {{LayBy::BusStop, true, {110, 160}}, {LayBy::BusStop, false, {210, 260}}};
    plan.road("A2", "B2").layBys = {{LayBy::BusStop, true, {110, 160}}, {LayBy::BusStop, false, {210, 260}}};
    // The inner blocks that have a route round them; the one with the U-turn on its side has none.
    const float block = kGridLines[2] - kGridLines[1];
    // Offsets from A1, with a block of 370: they land on A1, B1 and A2, the south-west corners of
    // three inner blocks.
    plan.packBlocks = PackBlocks{"A1", {{0, 0}, {block, 0}, {0, block}}};
    return plan;
}

// Worked out on the first call and kept until the program ends, so a reference to it may be held
// for good.
const StreetNetwork& testCityStreets() {
    static const StreetNetwork kStreets(testCityPlan());
    return kStreets;
}

}  // namespace kb
