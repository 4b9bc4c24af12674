#include "content/city/city_scenery.h"
#include "content/open_city/open_city_plan.h"
#include "content/open_city/open_city_scenery.h"
#include "content/roads/paving.h"
#include "content/scenery/backdrop.h"
#include "content/scenery/barriers.h"
#include "content/scenery/buildings.h"
#include "content/scenery/furniture.h"
#include "content/scenery/ground.h"
#include "content/scenery/shapes.h"
#include "content/streets/street_surfaces.h"

namespace kb::open_city {
namespace {

constexpr float kMeadow = -0.05f;                    // just under the roads that cross it
constexpr float kWater = -1.6f;                      // below the quay
constexpr float kFarShore = -1250;                   // where the bay's other side rises
constexpr float kPromenade = kStreets.front() - 40;  // the line of its trees and lamps

/// The water of the bay, in strips from the quay out to the far shore, so that each square is culled on its own.
void addWater(Scenery& scenery) {
    constexpr float kStrip = 160;
    for (float z = kQuay; z > kFarShore; z -= kStrip) {
        for (float x = -1400; x < 1400; x += kStrip) {
            const Vec3 middle(x + kStrip / 2, kWater, z - kStrip / 2);
            scenery.draw(Skin::Plain, rgb(0x2d7fa3), middle).floor(middle, Vec2(kStrip));
        }
    }
}

/// A moored boat, its bow along z.
void addBoat(const Site& site, float length, Color hull) {
    const float beam = length * 0.32f;
    shapes::block(site.draw(Skin::Plain, hull), {0, kWater - 0.4f, 0}, {beam, 1.6f, length});
    shapes::block(site.draw(Skin::Plain, kWhite), {0, kWater + 1.2f, -length * 0.1f},
                  {beam * 0.7f, 2.2f, length * 0.4f});
    shapes::pole(site.draw(Skin::Fixture, rgb(0xEEEEEE)), {0, kWater + 3.4f, length * 0.05f},
                 {0, kWater + 3.4f + length * 0.5f, length * 0.05f}, 0.12f);
    site.shine({0, kWater + 3.6f + length * 0.5f, length * 0.05f}, rgb(0xfff1c9), 3);
}

/// A jetty out into the water, with boats along both sides.
void addJetty(Scenery& scenery, float x, float length) {
    const Site root = scenery.at({x, 0, kQuay});
    shapes::block(root.draw(Skin::Masonry, rgb(0xB7AE9C)), {0, kWater, -length / 2}, {6, -kWater + 0.3f, length});
    constexpr Color kHulls[] = {rgb(0xF2F2F0), rgb(0x2B5FA8), rgb(0xC0392B), rgb(0xF2F2F0), rgb(0x1F8A70)};
    int count = 0;
    for (float along = 12; along < length - 6; along += 14) {
        for (const float side : {-1.0f, 1.0f}) {
            Random random = root.at({side, 0, -along}).random();
            addBoat(root.at({side * (6 + random.range(2, 4)), 0, -along}, 180 + random.range(-6, 6)),
                    random.range(9, 15), kHulls[count++ % 5]);
        }
    }
    for (float along = 10; along < length; along += 30) addStreetLamp(root.at({2.4f, 0.3f, -along}, 180));
}

/// A container crane on the quay of the port, its boom over the water.
void addCrane(const Site& site) {
    constexpr Color kRed = rgb(0xC9412E), kWhiteBand = rgb(0xEDEDED);
    for (const float x : {-6.0f, 6.0f}) {
        for (const float z : {-5.0f, 5.0f})
            shapes::pole(site.draw(Skin::Fixture, kRed), {x, 0, z}, {x, 34, z}, 0.6f, 1, 4);
    }
    shapes::block(site.draw(Skin::Plain, kWhiteBand), {0, 34, 0}, {14, 3, 12});
    shapes::block(site.draw(Skin::Plain, kRed), {0, 37, -18}, {3, 2.4f, 66});
    shapes::block(site.draw(Skin::Plain, kWhite), {0, 35.5f, 8}, {5, 4, 5});
    site.shine({0, 39, -48}, rgb(0xff5040), 2);
}

/// Stacks of containers on the port's apron.
void addContainers(const Site& site) {
    constexpr Color kColours[] = {rgb(0xC9412E), rgb(0x2B5FA8), rgb(0x3E8E4F), rgb(0xE0A43A), rgb(0x7B8088)};
    Random random = site.random();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 6; ++column) {
            const int tiers = 1 + random.index(3);
            for (int tier = 0; tier < tiers; ++tier) {
                shapes::block(site.draw(Skin::Plain, pick(random, kColours)), {column * 13.0f, tier * 2.6f, row * 3.0f},
                              {12, 2.55f, 2.45f});
            }
        }
    }
}

/// Red and white, on the roundabout's island, with a lamp that is seen across the bay at night.
void addLighthouse(const Site& site) {
    constexpr float kBand = 4;
    shapes::block(site.draw(Skin::Masonry, rgb(0xD9D3C6)), kZero, {9, 1, 9});
    site.solid(kZero, {9, 1, 9});
    for (int band = 0; band < 5; ++band) {
        const float radius = 3.0f - band * 0.25f;
        shapes::pole(site.draw(Skin::Plain, band % 2 ? kWhite : rgb(0xD23A32)), kUp * (1 + band * kBand),
                     kUp * (1 + (band + 1) * kBand), radius, (radius - 0.25f) / radius, 10);
    }
    const float top = 1 + 5 * kBand;
    shapes::block(site.draw(Skin::Plain, rgb(0x2F3540)), kUp * top, {4.4f, 0.5f, 4.4f});
    shapes::block(site.draw(Skin::Lamp, rgb(0xfff3c0)), kUp * (top + 0.5f), {2.4f, 2.2f, 2.4f});
    shapes::hipRoof(site.draw(Skin::Plain, rgb(0xD23A32)), kUp * (top + 2.7f), {3.2f, 1.6f, 3.2f});
    site.shine(kUp * (top + 1.6f), rgb(0xfff0b0), 30);
}

/// Half the width of the pier, either side of its drive.
constexpr float kPierHalf = 30;
constexpr float kPierBeyond = 40;  // metres of pier beyond the end of the drive, for the terminal

bool onPier(float x, float margin) {
    return std::abs(x - kAvenues[3]) < kPierHalf + margin;
}

/// The quay's wall, and a railing along its edge that leaves the way onto the pier open.
void addQuayEdge(Scenery& scenery) {
    for (float x = -kLand.max.x; x < kLand.max.x; x += 100) {
        shapes::wall(scenery.draw(Skin::Masonry, rgb(0xC8C2B4), {x + 50, 0, kQuay}), {x, kWater, kQuay},
                     {x + 100, kWater, kQuay}, -kWater);
    }
    const float pierWest = kAvenues[3] - kPierHalf, pierEast = kAvenues[3] + kPierHalf;
    for (const auto& [from, to] : {std::pair(-kLand.max.x, pierWest), {pierEast, kLand.max.x}})
        addFence(scenery, {{from, 0, kQuay + 0.4f}, {to, 0, kQuay + 0.4f}}, Fence::Railing);
}

/// The pier on which the drive runs out into the bay, and the ferry terminal at its head behind a closed gate.
void addPier(Scenery& scenery, const StreetNetwork& streets) {
    const Carriageway& drive = streets.way(kRoundabout, kPier);
    const Vec3 end = drive.to.centre();
    const Rect deck{{end.x - kPierHalf, end.z - kPierBeyond}, {end.x + kPierHalf, kQuay}};
    constexpr float kThickness = 4;
    scenery.at({deck.center().x, -kThickness, deck.center().y})
        .solid(kZero, {deck.size().x, kThickness, deck.size().y}, Layer::Ground);
    addPatch(scenery, paths::loop(deck, 0, kMeadow), Surface::Concrete);
    const Vec3 corners[] = {{deck.min.x, kWater, deck.max.y},
                            {deck.min.x, kWater, deck.min.y},
                            {deck.max.x, kWater, deck.min.y},
                            {deck.max.x, kWater, deck.max.y}};
    for (int side = 0; side < 3; ++side) {
        const Vec3 from = corners[side + 1], to = corners[side];
        shapes::wall(scenery.draw(Skin::Masonry, rgb(0xB7AE9C), (from + to) / 2.0f), from, to, -kWater + kMeadow);
    }
    addFence(scenery, paths::offset({corners[0], corners[1], corners[2], corners[3]}, 0.4f, -kWater), Fence::Railing);
    for (const Carriageway* side : {&drive, &drive.opposite()}) {
        for (float along = side->open().from + 12; along < side->open().to - 20; along += 24)
            addStreetLamp(besideKerb(scenery, *side, along));
    }
    city::addGate(scenery, drive, {"여객선 터미널", "Ferry Terminal"}, false);
    addBuilding(scenery.at({end.x, 0, end.z - 12}, 180), Building::Hall, {48, 18}, 2, "여객선 터미널");
    addBoat(scenery.at({deck.max.x + 9, 0, end.z - 10}), 34, rgb(0xF2F2F0));
    addBoat(scenery.at({deck.min.x - 8, 0, end.z + 20}), 16, rgb(0x2B5FA8));
}

void addPromenade(Scenery& scenery) {
    const Path line{{kLand.max.x, kKerbHeight, kPromenade}, {-kLand.max.x, kKerbHeight, kPromenade}};
    addPatch(scenery, paths::loop({{-kLand.max.x, kQuay}, {kLand.max.x, kStreets.front()}}, 0, kMeadow),
             Surface::Blocks);
    int count = 0;
    for (const Pose& pose : paths::every(line, 16)) {
        if (onPier(pose.position.x, 4)) continue;
        const Site site = scenery.at({pose.position.x, 0, pose.position.z}, 180);
        if (++count % 2) {
            addStreetLamp(site.at({0, 0, -6}, 180));
            addBench(site.at({4, 0, -12}, 180));
        } else {
            addTree(site, Tree::Pine, 1.1f);
        }
    }
}

}  // namespace

void addWaterfront(Scenery& scenery, const StreetNetwork& streets) {
    addPromenade(scenery);
    addWater(scenery);
    addQuayEdge(scenery);
    addPier(scenery, streets);
    for (const auto& [x, length] : {std::pair(-250.0f, 90.0f), {-40.0f, 110.0f}, {300.0f, 80.0f}})
        addJetty(scenery, x, length);
    for (const float x : {-900.0f, -820.0f, -740.0f}) addCrane(scenery.at({x, 0, kQuay + 8}));
    addContainers(scenery.at({-960, 0, kQuay + 22}));
    addLighthouse(scenery.at(streets.junction(kRoundabout).centre() + kUp * kKerbHeight));
    // The far side of the bay.
    for (const Vec3 hill :
         {Vec3(-900, 120, -1350), Vec3(-380, 170, -1420), Vec3(200, 110, -1380), Vec3(760, 150, -1420)})
        addHill(scenery.at({hill.x, kWater, hill.z}), {260, 150}, hill.y);
    addSkyline(scenery, {{-600, kWater, -1240}, {-150, kWater, -1260}, {420, kWater, -1240}});
}

}  // namespace kb::open_city
