#include "content/city/city_plan.h"
#include "content/city/city_scenery.h"
#include "content/roads/paving.h"
#include "content/scenery/barriers.h"
#include "content/scenery/buildings.h"
#include "content/scenery/furniture.h"
#include "content/scenery/shapes.h"
#include "content/streets/kerb_lines.h"

namespace kb::city {
namespace {

constexpr float kMeadow = -0.05f;  // just under the roads that cross it

void addMeadows(Scenery& scenery) {
    constexpr float kRing = kGridLines.back(), kBend = kRing - 100;
    const float far = kLand.max.x;
    // One side and the ground round the bend at its end, four times over.
    for (const float turn : {0, 90, 180, 270}) {
        for (const Rect& area : {Rect{{-kRing, kRing}, {far, far}}, Rect{Vec2(kBend), Vec2(kRing)}}) {
            Path outline = paths::loop(area, 0, kMeadow);
            for (Vec3& corner : outline) corner = euler(0, turn, 0) * corner;
            addPatch(scenery, outline, Surface::Grass);
        }
    }
}

}  // namespace

void addEdge(Scenery& scenery, const StreetNetwork& streets) {
    int count = 0;
    for (const Path& kerb : kerbLoops(streets).outside) {
        const Path edge = paths::offset(kerb, kFootwayWidth - 0.3f, kKerbHeight);
        addFence(scenery, edge, Fence::Railing);
        for (const Pose& pose : paths::every(edge, 17)) {
            const Site site = scenery.at(pose);
            Random random = site.random();
            addTree(site.at({random.range(5, 9), kMeadow - kKerbHeight, 0}), ++count % 4 ? Tree::Zelkova : Tree::Pine,
                    random.range(1.1f, 1.6f));
        }
    }
}

void addVerge(Scenery& scenery) {
    // Four strips round the ring road's footway, not one sheet under the whole town: what lies hidden costs as much to
    // draw as what is seen.
    constexpr float kFrom = kGridLines.back(), kTo = kGround.max.x, kBend = kFrom - 100;
    for (const Rect& strip : {Rect{{-kTo, kFrom}, {kTo, kTo}}, Rect{{-kTo, -kTo}, {kTo, -kFrom}},
                              Rect{{-kTo, -kFrom}, {-kFrom, kFrom}}, Rect{{kFrom, -kFrom}, {kTo, kFrom}}})
        addPatch(scenery, paths::loop(strip, 0, kMeadow), Surface::Grass);
    // And the corners that the ring road sweeps round inside.
    for (const float turn : {0, 90, 180, 270}) {
        Path corner = paths::loop({Vec2(kBend), Vec2(kFrom)}, 0, kMeadow);
        for (Vec3& point : corner) point = euler(0, turn, 0) * point;
        addPatch(scenery, corner, Surface::Grass);
    }
}

void addOutskirts(Scenery& scenery, const StreetNetwork& streets) {
    addMeadows(scenery);
    addEdge(scenery, streets);
    constexpr float kWallBack = kFootwayWidth + 0.7f;
    for (const Path& kerb : kerbLoops(streets).outside) addSolidAlong(scenery, paths::offset(kerb, kWallBack), 2, 12);
    for (const Carriageway& way : streets.carriageways()) {
        if (!way.to.plan.onward) continue;
        const float half = way.kerbOffset() + kWallBack;
        addSolidAlong(scenery, {way.at(way.length(), half).position, way.at(way.length(), -half).position}, 2, 12);
    }

    // Hills to the north and west, and more of the town to the south and east.
    for (const Vec3 hill : {Vec3(-420, 110, 830), Vec3(-100, 150, 880), Vec3(230, 100, 820), Vec3(-830, 120, 420),
                            Vec3(-860, 140, 60), Vec3(-820, 90, -330), Vec3(880, 110, 760)})
        addHill(scenery.at({hill.x, kMeadow, hill.z}), {190, 170}, hill.y);
    addSkyline(scenery, {{790, 0, 380}, {790, 0, -560}, {560, 0, -790}, {-560, 0, -790}, {-740, 0, -600}});
    addBuilding(scenery.at({kGridLines.back(), kMeadow, kGridLines.back() + 135}), Building::Mart, {84, 40}, 3,
                "한빛마트");
}

void addGate(Scenery& scenery, const Carriageway& drive, const Destination& beyond, bool open) {
    const Site gate = scenery.at(drive.at(drive.length() - kGateSetBack));
    const float half = drive.kerbOffset();
    addRouteBoard(gate.at({0, 5.6f, -0.4f}), {beyond}, {2 * half + 2.6f, 1.5f});
    for (const float turn : {0, 180}) {
        const Site side = gate.at(kUp * kKerbHeight, turn);
        shapes::block(side.draw(Skin::Fixture, rgb(0xEEECE6)), {half + 1.4f, 0, 0}, {0.6f, 6.3f, 0.6f});
        addBoomBarrier(side.at({half + 0.5f, 0, 0}), half + 0.3f, open);
    }
}

}  // namespace kb::city
