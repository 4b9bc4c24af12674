/*
 * Fills the land outside the ring road, from the grass at its edge to the hills on the horizon.
 * The positions near the town derive from the outer avenues and streets, so they follow the plan
 * if it moves, while the hills and the view tower stand at fixed coordinates. A Rect here is flat,
 * its y being the world's z.
 */
#include "content/open_city/open_city_plan.h"
#include "content/open_city/open_city_scenery.h"
#include "content/roads/paving.h"
#include "content/scenery/backdrop.h"
#include "content/scenery/barriers.h"
#include "content/scenery/buildings.h"
#include "content/scenery/ground.h"
#include "content/scenery/shapes.h"
#include "content/streets/kerb_lines.h"

namespace kb::open_city {
namespace {

constexpr float kMeadow = -0.05f;  // just under the roads that cross it
constexpr float kWest = kAvenues.front(), kEast = kAvenues.back(), kNorth = kStreets.back();

/// Grass beyond the ring road to the west, north and east; the harbour has the south.
void addMeadows(Scenery& scenery) {
    // Serves as the northern limit too, which fits because kLand ends at 1000 both to the east and
    // to the north.
    const float far = kLand.max.x;
    for (const Rect& area : {Rect{{-far, kStreets.front()}, {kWest, far}}, Rect{{kEast, kStreets.front()}, {far, far}},
                             Rect{{kWest, kNorth}, {kEast, far}}})
        addPatch(scenery, paths::loop(area, 0, kMeadow), Surface::Grass);
    // The ground that each sweeping corner leaves over, inside the lines of the ring.
    constexpr float kSweep = 230;
    // The squares reach past the nearest avenue: in the south-west from x -620 to -390, with P at
    // -400. They lie 0.02 lower than the meadow.
    for (const Rect& corner : {Rect{{kWest, kStreets.front()}, {kWest + kSweep, kStreets.front() + kSweep}},
                               Rect{{kWest, kNorth - kSweep}, {kWest + kSweep, kNorth}},
                               Rect{{kEast - kSweep, kNorth - kSweep}, {kEast, kNorth}},
                               Rect{{kEast - kSweep, kStreets.front()}, {kEast, kStreets.front() + kSweep}}})
        addPatch(scenery, paths::loop(corner, 0, kMeadow - 0.02f), Surface::Grass);
}

/// Rows of houses up the hill to the north, each on a terrace behind a stone wall.
void addTerraces(Scenery& scenery) {
    constexpr float kDepth = 34, kRise = 5.5f, kFirst = kNorth + 40;
    constexpr int kTerraces = 3;
    for (int terrace = 0; terrace < kTerraces; ++terrace) {
        // Terraces start at z 420, 454 and 488, at heights 0, 5.5 and 11, and each is 140 m
        // narrower than the one before. The first stands at street level, so it gets no wall or
        // grass of its own.
        const float z = kFirst + terrace * kDepth, height = terrace * kRise;
        const float west = kWest + 110 + terrace * 70, east = kEast - 110 - terrace * 70;
        if (terrace > 0) {
            const Path front{{west, kMeadow, z}, {east, kMeadow, z}};
            addRetainingWall(scenery, front, height, kMeadow, rgb(0xBDB5A4));
            addPatch(scenery, paths::loop({{west, z}, {east, z + kDepth}}, 0, height), Surface::Grass);
        }
        // Runs from east to west, which puts the uphill side on the right of the line.
        fillFrontage(scenery, {east, height, z + 6}, {west, height, z + 6}, District::Villas);
    }
    const float top = kFirst + kTerraces * kDepth;
    // The first terrace is at height 0, so the top one is at 2 * 5.5 = 11, where the trees stand.
    addGrove(scenery, {{kWest + 150, top - 20}, {kEast - 150, top + 60}}, (kTerraces - 1) * kRise, 34);
}

/// An observation tower on the hill above the town.
void addViewTower(const Site& site) {
    // Shaft, cabin and mast are stacked by shared heights, 38 and 44, so a change to one part must
    // be carried to the next.
    shapes::pole(site.draw(Skin::Plain, rgb(0xE8E6E0)), kZero, kUp * 38.0f, 2.2f, 0.8f, 8);
    shapes::pole(site.draw(Skin::Plain, rgb(0x3A6EA5)), kUp * 38.0f, kUp * 44.0f, 5.5f, 1, 12);
    shapes::pole(site.draw(Skin::Fixture, rgb(0xE8E6E0)), kUp * 44.0f, kUp * 58.0f, 0.4f, 0.3f, 5);
    site.shine(kUp * 58.0f, rgb(0xff4a3a), 4);
}

}  // namespace

void addSurroundings(Scenery& scenery, const StreetNetwork& streets) {
    addMeadows(scenery);
    for (const Path& kerb : kerbLoops(streets).outside) {
        addFence(scenery, paths::offset(kerb, kFootwayWidth - 0.3f, kKerbHeight), Fence::Railing);
        addSolidAlong(scenery, paths::offset(kerb, kFootwayWidth + 0.7f), 2, 12);
    }

    addTerraces(scenery);
    for (const Vec3 hill : {Vec3(-500, 160, 860), Vec3(-60, 210, 900), Vec3(400, 170, 880), Vec3(-950, 130, 520),
                            Vec3(-960, 110, 40), Vec3(950, 140, 560), Vec3(970, 100, 80)})
        addHill(scenery.at({hill.x, kMeadow, hill.z}), {220, 190}, hill.y);
    // On the second hill above, 4 m below its height of 210; the two must move together.
    addViewTower(scenery.at({-60, kMeadow + 206, 900}));
}

}  // namespace kb::open_city
