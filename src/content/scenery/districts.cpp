/*
 * Fills streets and blocks with buildings, and lines pavements with trees and lamps. fillBlock
 * lays a frontage along as many sides as its area has room for, while an estate becomes rows of
 * slabs on a lawn. Both end in addRow, which draws plots until the line is full, scales them to
 * fit and hands each to addBuilding. Points are given so that the buildings lie to the right of
 * the direction of travel, so swapping two ends would put a row on the wrong side.
 */
#include "content/roads/paving.h"
#include "content/scenery/barriers.h"
#include "content/scenery/buildings.h"
#include "content/scenery/furniture.h"

namespace kb {
namespace {

/// By District, in metres.
constexpr float kPlotDepths[] = {16, 26, 13, 12};

struct Plot {
    Building kind;
    float width;
    int storeys;
    // Metres left free before the next plot.
    float gap;
};

float plotDepth(District district) {
    return kPlotDepths[static_cast<int>(district)];
}

// Size and floors are drawn for any district, so wide plots can be given more storeys below.
Plot nextPlot(District district, Random& random) {
    const float size = random.unit();
    const int floors = random.index(4);
    switch (district) {
        // A plot over 0.6 of the range gets one more storey: at 0.7 it is 22.1 m wide with 3 to 6.
        case District::Shopping: return {Building::Shops, lerp(13.0f, 26.0f, size), 2 + floors + (size > 0.6f), 1.2f};
        case District::Estate: return {Building::Flats, lerp(44.0f, 60.0f, size), 13 + 2 * floors, 16};
        case District::Villas: return {Building::Villa, lerp(12.0f, 17.0f, size), 3 + floors / 2, 4};
        case District::Business: break;
    }
    const bool tower = random.chance(0.45f);
    return {tower ? Building::Tower : Building::Office, lerp(26.0f, 38.0f, size),
            tower ? 15 + 4 * floors : 7 + 2 * floors, 7};
}

/// The plots are stretched a little, so that the row ends exactly at `to`. Flats are numbered on from `number`.
void addRow(Scenery& scenery, Vec3 from, Vec3 to, District district, int& number) {
    // Shorter rows stay empty.
    constexpr float kNarrowest = 9;
    const float total = distance(from, to);
    if (total < kNarrowest) return;
    const Site row = scenery.at({from, lookRotation(to - from)});
    Random random = row.random();
    std::vector<Plot> plots{nextPlot(district, random)};
    float taken = plots[0].width;
    // Draws first and then tests, taking a plot if more than half of it fits. In 50 m with 40
    // taken and a gap of 1.2, a 16 m plot is accepted (49.2) and the row shrinks by 0.87; a 20 m
    // one is refused (51.2) and the row grows by 1.25. The first plot is always taken, however
    // short the row.
    for (Plot plot; plot = nextPlot(district, random), taken + plot.gap + plot.width / 2 < total;) {
        plots.push_back(plot);
        taken += plot.gap + plot.width;
    }
    const float stretch = total / taken;
    float along = 0;
    for (const Plot& plot : plots) {
        const std::string name = plot.kind == Building::Flats ? std::to_string(number++) : "";
        const float setBack = random.range(0, 1.2f);
        // What the front steps back is taken off the depth, so the backs stay in line.
        addBuilding(row.at({setBack, 0, (along + plot.width / 2) * stretch}, 90), plot.kind,
                    {plot.width * stretch, plotDepth(district) - setBack}, plot.storeys, name);
        along += plot.width + plot.gap;
    }
}

// One of 101, 201 and so on to 901; the leading digit also picks the estate's colours.
int firstNumber(const Site& estate) {
    return 101 + 100 * estate.random().index(9);
}

/// The slabs all face south, behind a hedge and a belt of trees.
void addEstate(Scenery& scenery, const Rect& area, float height) {
    constexpr float kLawnRise = 0.04f, kBelt = 10, kRowPitch = 42;
    // Raised a little above the given height; everything after it stands on the lawn.
    addPatch(scenery, paths::loop(area, 0, height + kLawnRise), Surface::Grass);
    height += kLawnRise;
    addHedge(scenery, paths::loop(grown(area, -0.6f), 0, height));
    int count = 0;
    for (const Pose& pose : paths::every(paths::loop(grown(area, -4.5f), 0, height), 19))
        addTree(scenery.at(pose), ++count % 3 ? Tree::Pine : Tree::Cherry, 1.2f);

    const auto [min, max] = grown(area, -kBelt);
    // The distance from the first row's front to the last one's. If not even one slab fits, the
    // lawn, hedge and trees remain.
    const float span = max.y - min.y - plotDepth(District::Estate);
    if (span < 0) return;
    // Rounded down, so rows are never closer than 42 m: a span of 100 gives 2 gaps of 50, hence 3
    // rows. A single row goes in the middle.
    const int gaps = static_cast<int>(span / kRowPitch);
    int number = firstNumber(scenery.at({min.x, height, min.y}));
    for (int row = 0; row <= gaps; ++row) {
        const float z = min.y + span * (gaps > 0 ? 1.0f * row / gaps : 0.5f);
        addRow(scenery, {max.x, height, z}, {min.x, height, z}, District::Estate, number);
    }
}

}  // namespace

void fillFrontage(Scenery& scenery, Vec3 from, Vec3 to, District district) {
    // Only flats use the number.
    int number = firstNumber(scenery.at(from));
    addRow(scenery, from, to, district, number);
}

void fillBlock(Scenery& scenery, const Rect& area, float height, District district) {
    if (district == District::Estate) return addEstate(scenery, area, height);
    // Two metres more than a plot, kept between rows that meet.
    const float depth = plotDepth(district) + 2;
    const auto [min, max] = area;
    if (std::min(area.size().x, area.size().y) < depth) return;
    fillFrontage(scenery, {max.x, height, min.y}, {min.x, height, min.y}, district);
    // The far side needs room for two depths. The side rows start beyond the corner rows and need
    // half a depth more: for Shopping, with 18 m, an area 45 m deep leaves them 9 m, the shortest
    // addRow accepts.
    if (area.size().y < 2 * depth) return;
    fillFrontage(scenery, {min.x, height, max.y}, {max.x, height, max.y}, district);
    if (area.size().y < 2.5f * depth) return;
    fillFrontage(scenery, {min.x, height, min.y + depth}, {min.x, height, max.y - depth}, district);
    if (area.size().x < 2 * depth) return;
    fillFrontage(scenery, {max.x, height, max.y - depth}, {max.x, height, min.y + depth}, district);
}

void lineStreet(Scenery& scenery, const Path& edge, Tree tree, float treeSpacing) {
    constexpr int kPlacesPerLamp = 3;
    int count = 0;
    for (const Pose& pose : paths::every(paths::offset(edge, 1.1f, kKerbHeight), treeSpacing)) {
        const Site site = scenery.at(pose);
        // Each third place is a lamp, set 0.4 m nearer the road, over which its arm reaches.
        ++count % kPlacesPerLamp == 0 ? addStreetLamp(site.at(-kRight * 0.4f)) : addStreetTree(site, tree);
    }
}

}  // namespace kb
