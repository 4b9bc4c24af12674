/*
 * Lays out the town as plain data, junctions by name and roads as pairs of those names, and turns
 * it into one shared StreetNetwork on first use. The grid goes in first, without its four corners;
 * the harbour step then bends roads round those gaps and remakes one grid junction as the
 * roundabout. Lay-bys and the school zone come last, since they are set on roads already in the
 * plan.
 */
#include "content/open_city/open_city_plan.h"

#include <fmt/core.h>

namespace kb::open_city {
namespace {

// Another avenue in kAvenues also needs a letter in gridName and a column in kTitles.
constexpr int kColumns = kAvenues.size(), kRows = kStreets.size();

/// By row from the south, then by column from the west.
constexpr const char* kTitles[kRows][kColumns] = {
    {"", "부두 삼거리", "어시장 삼거리", "등대 로터리", "동항 삼거리", ""},
    {"옛골 삼거리", "향교 사거리", "문화 사거리", "금융 사거리", "해안 사거리", "해돋이 삼거리"},
    {"서산 삼거리", "한옥 사거리", "광장 사거리", "타워 사거리", "미술관 사거리", "갈매기 삼거리"},
    {"", "솔숲 삼거리", "언덕 삼거리", "전망대 삼거리", "동산 삼거리", ""},
};

std::string gridName(int column, int row) {
    return fmt::format("{}{}", "WPQRSE"[column], row);
}

bool onRing(int column, int row) {
    return column == 0 || column == kColumns - 1 || row == 0 || row == kRows - 1;
}

bool isCorner(int column, int row) {
    return (column == 0 || column == kColumns - 1) && (row == 0 || row == kRows - 1);
}

// Each junction lays roads only to its northern and eastern neighbours, so no road is entered
// twice. W1 gives W1-W2 as Ring and W1-P1 as Street; P1 is not in the plan yet, but a road needs
// only its name.
void addGrid(StreetPlan& plan) {
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            if (isCorner(column, row)) continue;
            const std::string name = gridName(column, row);
            plan.junctions.push_back({name,
                                      onRing(column, row) ? JunctionKind::Tee : JunctionKind::Crossing,
                                      {kAvenues[column], kStreets[row]},
                                      kTitles[row][column]});
            const bool ringColumn = column == 0 || column == kColumns - 1;
            if (row + 1 < kRows && !isCorner(column, row + 1))
                plan.roads.push_back({name, gridName(column, row + 1), ringColumn ? RoadKind::Ring : RoadKind::Avenue});
            const bool ringRow = row == 0 || row == kRows - 1;
            if (column + 1 < kColumns && !isCorner(column + 1, row))
                plan.roads.push_back({name, gridName(column + 1, row), ringRow ? RoadKind::Ring : RoadKind::Street});
        }
    }
}

/// All four corners sweep round. The roundabout stands on the quay where the avenue R comes down to the harbour, and
/// its fourth arm runs out along the pier to the ferry terminal.
void addHarbour(StreetPlan& plan) {
    const float west = kAvenues.front(), east = kAvenues.back(), south = kStreets.front(), north = kStreets.back();
    plan.roads.insert(plan.roads.end(), {{"W1", "P0", RoadKind::Ring, Vec2(west, south)},
                                         {"W2", "P3", RoadKind::Ring, Vec2(west, north)},
                                         {"S3", "E2", RoadKind::Ring, Vec2(east, north)},
                                         {"S0", "E1", RoadKind::Ring, Vec2(east, south)},
                                         {std::string(kRoundabout), std::string(kPier), RoadKind::Drive}});
    // R0 is made by addGrid, which must run first.
    JunctionPlan& roundabout = *std::ranges::find(plan.junctions, kRoundabout, &JunctionPlan::name);
    roundabout.kind = JunctionKind::Roundabout;
    // Worked out before the push_back, which may move the junctions and end the reference. From R0
    // at (120, -320) the pier's end falls at (120, -470).
    const Vec2 pierHead = roundabout.place - Vec2(0, kPierLength);
    plan.junctions.push_back({std::string(kPier), JunctionKind::End, pierHead, "여객선 터미널"});
}

}  // namespace

StreetPlan openCityPlan() {
    StreetPlan plan;
    addGrid(plan);
    addHarbour(plan);
    // Buses stop by the square and by the fish market.
    plan.road("Q1", "Q2").layBys = {{LayBy::BusStop, true, {100, 150}}, {LayBy::BusStop, false, {120, 170}}};
    plan.road("Q0", "Q1").layBys = {{LayBy::Parking, true, {50, 130}}};
    plan.road("R1", "R2").layBys = {{LayBy::Loading, false, {90, 130}}};
    plan.road("P1", "Q1").schoolZone = Stretch{70, 170};
    return plan;
}

const StreetNetwork& openCityStreets() {
    // Built on the first call and kept until the program ends, so OpenCity can hold a reference to
    // it.
    static const StreetNetwork kStreets(openCityPlan());
    return kStreets;
}

}  // namespace kb::open_city
