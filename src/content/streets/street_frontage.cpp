/*
 * Takes the carriageways one at a time and, where the land on their right lies within the town,
 * builds landmarks, rows of buildings, then trees and lamps along the kerb. A landmark is placed
 * first and reports the stretch it takes; rows then fill what is left before, between and after.
 * Signs before crossings go up ahead of the test for frontage, so a carriageway at the town's edge
 * gets them too.
 */
#include "content/streets/street_frontage.h"

#include "content/roads/paving.h"
#include "content/streets/kerb_lines.h"
#include "content/streets/street_surfaces.h"

namespace kb {
namespace {

using enum District;

constexpr float kBuildingLine = 7.5f;  // metres behind the lanes, which leaves room for a lay-by

// One sample, 40 m out from the carriageway's middle, decides for its whole length, so a frontage
// never changes district halfway.
District districtBeside(const Frontages& frontages, const Carriageway& way) {
    return frontages.districtAt(way.at(way.length() / 2, 40).position);
}

/// Returns the stretch of frontage that it takes, with its forecourt.
Stretch addLandmark(Scenery& scenery, const Carriageway& way, const Landmark& landmark) {
    constexpr float kForecourt = 14;
    const Site gate = scenery.at(way.at(landmark.along, way.kerbOffset() + kBuildingLine)).at(kUp * kKerbHeight, 90);
    addBuilding(gate.at(kForward * kForecourt), landmark.kind, landmark.footprint, landmark.storeys,
                landmark.name.korean);
    const float half = landmark.footprint.x / 2;
    for (const float side : {-1.0f, 1.0f}) {
        addPlanter(gate.at({side * 9, 0, 2}), 6);
        for (const float x : {half - 6, half + 4}) addTree(gate.at({side * x, 0, 6}), Tree::Pine, 1.2f);
    }
    addGuideSign(gate.at({half, 0, 0}, -90), {landmark.name});
    // Keeps 10 m clear at each end: a front 40 m wide at 100 takes 70 to 130.
    return {landmark.along - half - 10, landmark.along + half + 10};
}

void addFrontage(Scenery& scenery, const Carriageway& way, const Frontages& frontages) {
    const District district = districtBeside(frontages, way);
    const auto fill = [&](float from, float to) {
        const auto onLine = [&](float along) {
            const Vec3 place = way.at(along, way.kerbOffset() + kBuildingLine).position;
            return Vec3(place.x, kKerbHeight, place.z);
        };
        if (from < to) frontages.fill(scenery, onLine(from), onLine(to), district);
    };
    // The corner plots belong to the roads that run north and south.
    const bool northSouth = way.from.centre().x == way.to.centre().x;
    // The other roads hold their rows back at both ends, so that two rows do not meet on one
    // corner.
    const float corner = northSouth ? 0 : district == Business ? 28 : 18;
    const Stretch open{way.open().from + corner, way.open().to - corner};
    if (way.road.corner) {
        // A row is given only its two ends, so a road that bends gets four short ones. If open
        // runs from 0 to 220, side is 50 and the rows cover 18-50, 68-100, 118-150 and 168-200.
        constexpr int kSides = 4;
        const float side = (open.to - open.from - 20) / kSides;
        for (int i = 0; i < kSides; ++i) fill(open.from + 18 + side * i, open.from + side * (i + 1));
        return;
    }
    // Everything before this point is settled. One carriageway's landmarks must be listed in order
    // along it: a nearer one listed later would move this back, and a row would be built over the
    // farther one.
    float from = open.from;
    for (const Landmark& landmark : frontages.landmarks) {
        if (landmark.from != way.from.plan.name || landmark.to != way.to.plan.name) continue;
        const Stretch taken = addLandmark(scenery, way, landmark);
        fill(from, taken.from);
        from = taken.to;
    }
    fill(from, open.to);
}

/// Names the junctions that each turn leads to.
void addDirections(Scenery& scenery, const Carriageway& way) {
    std::vector<Destination> destinations;
    for (const auto& [turn, bearing] :
         {std::pair(Instruction::Left, -90.0f), {Instruction::Straight, 0.0f}, {Instruction::Right, 90.0f}}) {
        // Needs a road out of each of the three arms ahead, so call it for crossings only.
        const Junction& next = way.to.arm(armAfter(way.to.armOf(way), turn)).out->to;
        const std::string_view title = next.plan.title;
        destinations.push_back(
            {title.substr(0, title.find(' ')), next.plan.kind == JunctionKind::Tee ? "Ring Road" : "", bearing});
    }
    addDirectionSign(besideKerb(scenery, way, way.stopLine() - 95), destinations);
}

/// Whether its kerb is a block's, or the town's edge.
bool hasFrontage(const Carriageway& way, const Rect& inside) {
    // Each direction is tested on its own right, so a road may have buildings on one side only.
    const Vec3 beside = way.at(way.length() / 2, 80).position;
    return way.road.kind != RoadKind::Drive && inside.contains({beside.x, beside.z});
}

}  // namespace

void addFrontages(Scenery& scenery, const StreetNetwork& streets, const Frontages& frontages) {
    for (const Carriageway& way : streets.carriageways()) {
        if (way.to.plan.kind == JunctionKind::Crossing) addDirections(scenery, way);
        if (!hasFrontage(way, frontages.inside)) continue;
        addFrontage(scenery, way, frontages);
        const Path kerb = kerbAlong(way);
        lineStreet(scenery, paths::slice(kerb, 12, paths::lengthOf(kerb) - 22),
                   frontages.streetTrees[static_cast<int>(districtBeside(frontages, way))], 16);
    }
}

}  // namespace kb
