/*
 * Turns a street network into ground, asphalt, medians, an underpass and footways. Firm ground
 * comes as boxes that leave the trench open; over it each carriageway paves from its centre line
 * out to its own kerb, so the two directions together make a road. Junction patches then join the
 * carriageways, and the kerb loops become the islands and footways around them. What spans both
 * directions is built by the forwards carriageway alone, or half by each.
 */
#include "content/streets/street_surfaces.h"

#include "content/roads/paving.h"
#include "content/scenery/barriers.h"
#include "content/scenery/furniture.h"
#include "content/scenery/shapes.h"
#include "content/streets/kerb_lines.h"

namespace kb {

// `solid` takes the middle of a box's underside, so a base at -4 with a thickness of 4 brings the
// top to 0. The area's y is the world's z.
void addFirmGround(Scenery& scenery, const Rect& area) {
    constexpr float kThickness = 4;
    scenery.at({area.center().x, -kThickness, area.center().y})
        .solid(kZero, {area.size().x, kThickness, area.size().y}, Layer::Ground);
}

namespace {

/// Leaves a hole for the underpass; a network has one at most.
void addLand(Scenery& scenery, const StreetNetwork& streets, const Rect& land) {
    const auto sunken = std::ranges::find_if(streets.carriageways(),
                                             [](const Carriageway& way) { return way.road.underpass.has_value(); });
    if (sunken == streets.carriageways().end()) return addFirmGround(scenery, land);
    const auto [from, to] = sunken->own(*sunken->road.underpass);
    // Measured to both sides of the centre line, so one carriageway is enough to find the hole for
    // both directions.
    const float half = sunken->kerbOffset() + kTrenchMargin;
    Bounds hole;
    hole.add(sunken->at(from, -half).position);
    hole.add(sunken->at(to, half).position);
    // Two slabs run the full depth of the land and two fill in between. With land from 0 to 100
    // each way and a hole of x 40 to 60, z 20 to 80, they are x 0 to 40, x 60 to 100, and between
    // those z 0 to 20 and 80 to 100. The hole lies along the axes, so a slanting trench would get
    // its whole bounding box cut out.
    addFirmGround(scenery, {land.min, {hole.min.x, land.max.y}});
    addFirmGround(scenery, {{hole.max.x, land.min.y}, land.max});
    addFirmGround(scenery, {{hole.min.x, land.min.y}, {hole.max.x, hole.min.z}});
    addFirmGround(scenery, {{hole.min.x, hole.max.z}, {hole.max.x, land.max.y}});
}

void addAsphalt(Scenery& scenery, const Path& line, float left, float right) {
    for (const paths::Piece& piece : paths::band(line, {left, 0}, {right, 0}))
        addPatch(scenery, {piece.corners.begin(), piece.corners.end()}, Surface::Asphalt);
}

/// One side of the trench, and one mouth of the garden deck over its deepest part.
void addUnderpass(Scenery& scenery, const Carriageway& way) {
    constexpr float kParapet = 1, kDeckLength = 50, kDeckThickness = 0.6f;
    const Stretch trench = way.own(*way.road.underpass);
    const float middle = (trench.from + trench.to) / 2, half = way.kerbOffset() + kTrenchMargin;
    paveStrip(scenery, way.line(trench, 0, 3), 0, half);

    const Site deep = scenery.at(way.at(middle));
    const float depth = -deep.pose().position.y;
    // Straight above the deepest point at ground level; walls and deck are measured from here,
    // lamps from `deep`.
    const Site top = deep.at(kUp * depth);
    const float side = half - kWallThickness, reach = middle - trench.from;
    addRetainingWall(scenery, {top.point({side, 0, -reach}), top.point({side, 0, reach})}, kParapet, -depth);
    shadeBeside(scenery, way.line(trench, side), -1.5f);

    // Each direction builds the half deck from its own mouth to the middle, 25 of the 50, at full
    // width; the opposite carriageway adds the rest.
    const Site mouth = top.at(-kForward * (kDeckLength / 2));
    const Vec3 slab(2 * side, kDeckThickness, kDeckLength / 2), slabMiddle(0, -kDeckThickness / 2, kDeckLength / 4);
    mouth.draw(Skin::Plain, kWallConcrete).box(slabMiddle, slab);
    // `box` goes by its centre but `solid` by its underside, hence another 0.3 down, to -0.6.
    mouth.solid(slabMiddle - kUp * (kDeckThickness / 2), slab);
    addWall(scenery, {mouth.point({-side, 0, 0.15f}), mouth.point({side, 0, 0.15f})}, 1.6f);
    addBoard(mouth, "중앙 지하차도", {0, 0.55f, -0.15f}, {8, 1.5f}, kSignGreen);
    for (const float x : {-6.0f, 6.0f}) addTree(mouth.at({x, 0, 6}), Tree::Cherry);
    // Nine lamps, from -22 to 22, on this side's wall under the whole deck.
    for (float z = 3 - kDeckLength / 2; z < kDeckLength / 2; z += 5.5f)
        deep.draw(Skin::Lamp, rgb(0xFFD9A0)).box({side - 0.25f, depth - 1.2f, z}, {0.2f, 0.25f, 1.6f});
    if (way.forwards) deep.shade({2 * side, kDeckLength - 8}, 4, 0.5f);
}

void addMedian(Scenery& scenery, const Carriageway& way) {
    constexpr float kHalfWidth = kLaneWidth / 2 - 0.45f;
    const auto [from, to] = *way.median();
    const Site site = scenery.at(way.at(from));
    Path loop = paths::loop({{-kHalfWidth, 0}, {kHalfWidth, to - from}}, kHalfWidth - 0.1f);
    // The loop is drawn from the median's start, and addIsland needs it in world coordinates.
    for (Vec3& point : loop) point = site.point(point);
    addIsland(scenery, loop, Surface::Grass);
    int count = 0;
    for (const Pose& pose : paths::every(paths::offset(way.line({from, to}, 0), 0, kKerbHeight), 8)) {
        const Site place = scenery.at(pose);
        // In fours: shrub, lamp, shrub, pine. At 8 apart, lamps come every 32.
        if (++count % 4 == 2) {
            addTwinLamp(place);
        } else {
            count % 2 ? addShrub(place, 1.7f, kAzalea) : addTree(place, Tree::Pine, 0.8f);
        }
    }
}

void paveCarriageway(Scenery& scenery, const Carriageway& way) {
    const Stretch open = way.open();
    if (way.road.underpass) {
        const Stretch trench = way.own(*way.road.underpass);
        // Only the level stretches before and after the trench; addUnderpass paves the slope
        // itself.
        for (const Stretch level : {Stretch{open.from, trench.from}, Stretch{trench.to, open.to}})
            addAsphalt(scenery, way.line(level, 0, 40), 0, way.kerbOffset() + kLaneWidth);
        return addUnderpass(scenery, way);
    }
    float margin = 0.1f;
    // The deepest bay sets the width for the whole length.
    for (const Bay& bay : baysOf(way)) margin = std::max(margin, bay.depth);
    addAsphalt(scenery, way.line(open, 0), 0, way.kerbOffset() + margin);
    if (way.forwards && way.median()) addMedian(scenery, way);
}

void paveJunction(Scenery& scenery, const Junction& junction) {
    if (junction.plan.kind == JunctionKind::End) return;
    Path outline;
    for (const Junction::Arm& arm : junction.arms) {
        // Corners are joined in the order of the arms into a single outline, which runs straight
        // across each gap between them.
        if (arm.in) std::ranges::copy(paths::reversed(kerbCorner(*arm.in)), std::back_inserter(outline));
    }
    addPatch(scenery, outline, Surface::Asphalt);
    if (junction.plan.kind != JunctionKind::Roundabout) return;
    addIsland(scenery, paths::arc(junction.centre(), Junction::kIslandRadius, 0, 360), Surface::Grass);
}

}  // namespace

void paveStreets(Scenery& scenery, const StreetNetwork& streets, const Rect& land) {
    addLand(scenery, streets, land);
    paveRoads(scenery, streets);
}

void paveRoads(Scenery& scenery, const StreetNetwork& streets) {
    for (const Carriageway& way : streets.carriageways()) paveCarriageway(scenery, way);
    for (const Junction& junction : streets.junctions()) paveJunction(scenery, junction);
    const KerbLoops loops = kerbLoops(streets);
    for (const Path& block : loops.blocks) addIsland(scenery, block);
    for (const Path& edge : loops.outside) addPavement(scenery, edge, kFootwayWidth);
}

Site besideKerb(Scenery& scenery, const Carriageway& way, float along, float back) {
    // The full depth applies within a bay and fades to nothing over one taper beyond either end.
    // Half a taper before a bay 3 deep, the factor is -0.5 + 1 = 0.5, so `back` grows by 1.5.
    for (const auto& [stretch, depth] : baysOf(way))
        back += depth * std::clamp(std::min(along - stretch.from, stretch.to - along) / kBayTaper + 1, 0.0f, 1.0f);
    const Pose pose = way.at(along, way.kerbOffset() + back);
    // Only the heading is kept, so things stand upright at kerb height even where the road dips.
    return scenery.at({pose.position.x, kKerbHeight, pose.position.z}, eulerAngles(pose.rotation).y);
}

}  // namespace kb
