// The mountain west of the airport: a road that winds up a valley from the world's edge to a lookout at the top, where
// it ends in a place to turn. One builder makes it in summer and under snow.

#include "content/pickups/pickups.h"
#include "content/regions/alignment.h"
#include "content/regions/country_road.h"
#include "content/regions/regions.h"
#include "content/roads/markings.h"
#include "content/scenery/backdrop.h"
#include "content/scenery/barriers.h"
#include "content/scenery/furniture.h"
#include "content/scenery/ground.h"
#include "content/scenery/shapes.h"
#include "content/world/world_map.h"
#include "menu/gifts.h"

namespace kb::regions {
namespace {

constexpr Rect kArea{{-2900, -700}, {world::kMountainApproach.place.x, 400}};
constexpr float kBankReach = 42;  // from the rail to the top of the valley's side
constexpr float kBankRise = 24;

// Up the valley: a long left, a right, a hairpin left, a right, and a last left to the lookout. Some 1.25 km, 62 m
// up; the legs never come within 100 m of each other.
constexpr Leg kLegs[] = {
    straight(140),        bend(-35, 160, 0.03f), straight(140, 0.07f), bend(80, 80, 0.06f),
    straight(110, 0.07f), bend(-150, 45, 0.05f), straight(150, 0.07f), bend(110, 60, 0.06f),
    straight(120, 0.06f), bend(-40, 120, 0.04f), straight(60, 0.02f),
};
/// Where the last climb begins, in metres along the road: from there on the valley opens on the right.
constexpr float kOpensAt = 980;

struct Season {
    bool winter;
    Surface ground;
    Color forest;
    Color rock;
    Color hills;
};
constexpr Season kInSummer{false, Surface::Grass, kHillGreen, rgb(0x8C8478), rgb(0x4C7A46)};
constexpr Season kInWinter{true, Surface::Snow, rgb(0xDCE6EE), rgb(0x9A9C9F), rgb(0xE6ECF2)};

const Path& road() {
    return mountainRoad();
}

/// The valley's sides: forest up from the rails; near the top the right side falls away to the valley floor.
void addValley(Scenery& scenery, const Season& season) {
    const Path& middle = road();
    const float length = paths::lengthOf(middle);
    const Path climb = paths::slice(middle, 0, kOpensAt), top = paths::slice(middle, kOpensAt, length);
    const float from = kRailOffset + 0.4f;
    // The valley opens out gently where the road comes in, and on the right where it opens onto the view.
    constexpr float kMouth = 160, kOpening = 90;
    addBank(scenery, climb, -from, kBankReach, kBankRise, Skin::Thicket, season.forest, {kMouth, 0});
    addBank(scenery, climb, from, kBankReach, kBankRise, Skin::Thicket, season.forest, {kMouth, kOpening});
    addBank(scenery, top, -from, kBankReach, kBankRise, Skin::Thicket, season.forest);
    const float height = top.front().y;
    addBank(scenery, top, from, 2.2f * height, -height - 0.2f, Skin::Grass, colorOf(season.ground), {kOpening, 0});
}

/// Stone walls that hold the valley's side back where the road is cut into it, on the inside of the hairpins.
void addCuttings(Scenery& scenery, const Season& season) {
    constexpr Stretch kCuttings[] = {{330, 560}, {720, 900}};
    for (const Stretch& cutting : kCuttings) {
        const Path foot = paths::offset(paths::slice(road(), cutting.from, cutting.to), -(kRailOffset + 0.9f));
        addWall(scenery, paths::reversed(foot), 2.6f, season.rock.shaded(1.25f));
    }
}

/// A rocky knoll under the turning place, falling to the valley floor all round but for the road.
void addKnoll(Scenery& scenery, const Season& season) {
    const Pose end = paths::poseAt(road(), paths::lengthOf(road()));
    const Vec3 centre = end.position + end.rotation * Vec3(0, 0, kLookoutRadius - 2);
    const float facing = std::atan2(-(end.rotation * kForward).x, -(end.rotation * kForward).z) * 180 / kPi;
    Path rim = paths::arc(centre, kLookoutRadius + 0.6f, facing + 30, facing + 330);
    const auto slope = paths::band(paths::reversed(rim), {0, 0}, {2.4f * centre.y, -centre.y - 0.2f});
    addBand(scenery, slope, Skin::Grass, colorOf(season.ground), 20, {0, 6});
}

/// Trees up the valley's sides, on the slope, and boulders at the foot of it.
void addForest(Scenery& scenery, const Season& season) {
    const Path& middle = road();
    int count = 0;
    for (const Pose& pose : paths::every(paths::slice(middle, 0, kOpensAt), 17)) {
        const Site site = scenery.at(pose);
        Random random = site.random();
        ++count;
        for (const float side : {-1.0f, 1.0f}) {
            const float out = random.range(3.5f, 16);
            const float up = kBankRise * out / kBankReach;
            const bool broadleaf = (count + (side > 0)) % 3 == 0;
            const Tree tree = season.winter ? Tree::SnowyPine : broadleaf ? Tree::Zelkova : Tree::Pine;
            addTree(site.at({side * (kRailOffset + 0.4f + out), up - 0.3f, random.range(-5, 5)}), tree,
                    random.range(0.9f, 1.3f));
        }
        if (count % 4 == 1) {
            // Boulders fallen to the foot of the slope, half sunk in it.
            const float side = random.range(0, 1) < 0.5f ? -1.0f : 1.0f;
            const Vec3 foot{side * (kRailOffset + 3), 0.2f, 0};
            site.draw(Skin::Plain, season.rock).ellipsoid(foot, {1.5f, 1.1f, 1.3f}, 6);
            site.draw(Skin::Plain, season.rock.shaded(0.9f))
                .ellipsoid(foot + Vec3(side * 1.1f, 0.6f, 1.2f), {1, 0.8f, 0.9f}, 5);
        }
    }
}

/// A roofed pavilion with benches at the lookout, and a board that names the view.
void addLookout(Scenery& scenery, const Season& season) {
    const Pose end = paths::poseAt(road(), paths::lengthOf(road()));
    const Site middle = scenery.at({end.position + end.rotation * Vec3(0, 0, kLookoutRadius - 2), end.rotation});
    const Site pavilion = middle.at({-kLookoutRadius + 6, 0, 6}, 90);
    constexpr Color kTimber = rgb(0x7A3E2A), kTiles = rgb(0x3E4A55);
    for (const float x : {-2.4f, 2.4f}) {
        for (const float z : {-2.4f, 2.4f})
            pavilion.draw(Skin::Fixture, kTimber).cylinder({x, 0, z}, {x, 3, z}, 0.16f, 6);
    }
    pavilion.draw(Skin::Fixture, kTimber).box({0, 0.25f, 0}, {5.6f, 0.5f, 5.6f});
    pavilion.draw(Skin::Fixture, rgb(0x3C8C6E)).box({0, 3.1f, 0}, {6, 0.3f, 6});
    shapes::hipRoof(pavilion.draw(Skin::Plain, season.winter ? rgb(0xF2F5F8) : kTiles), {0, 3.25f, 0},
                    {7.4f, 1.8f, 7.4f});
    pavilion.solid(kZero, {5.6f, 3.2f, 5.6f});
    pavilion.shadeRound({5.6f, 5.6f}, 1.2f, 0.3f);
    addBench(middle.at({kLookoutRadius - 6, 0, 4}, -90));
    addBench(middle.at({kLookoutRadius - 6, 0, -4}, -90));
    addSignboard(middle.at({0, 0, kLookoutRadius - 3.5f}),
                 season.winter ? "설봉산 전망대  Snow Peak Lookout" : "청봉산 전망대  Blue Peak Lookout", {9, 1.4f},
                 1.8f, kSignGreen);
}

/// Signs at the foot, and a warning before each bend.
void addSigns(Scenery& scenery) {
    const Path& middle = road();
    addSignboard(scenery.at(paths::poseAt(middle, 30)).at({kRailOffset + 1.2f, 0, 0}),
                 "청봉산  산악도로  Mountain Road", {7, 1.3f}, 2.4f, kSignGreen);
    float along = 0;
    for (const Leg& leg : kLegs) {
        if (leg.turn != 0 && along > 60) {
            const Pose pose = paths::poseAt(middle, along - 45);
            addSign(scenery.at(pose).at({kRailOffset + 0.9f, 0, 0}), Sign::Bend);
        }
        along += leg.length;
    }
}

void addDistance(Scenery& scenery, const Season& season) {
    constexpr Vec3 kHills[] = {
        {-2500, 190, 240}, {-2850, 240, -150}, {-2300, 170, -620}, {-1950, 140, 330}, {-2700, 200, -560}};
    for (const Vec3 hill : kHills) addHill(scenery.at({hill.x, 0, hill.z}), {260, 220}, hill.y, season.hills);
    // The valley floor, and a lake in it below the lookout.
    addGround(scenery, kArea, season.ground, -0.05f);
    const Vec3 lake{-2470, -0.05f, -105};
    Path shore;
    for (int i = 0; i < 18; ++i) {
        const float turn = 2 * kPi * static_cast<float>(i) / 18;
        shore.push_back(lake + Vec3(std::sin(turn) * (70 + 14 * std::sin(3 * turn)), 0, std::cos(turn) * 48));
    }
    if (season.winter)
        addCoating(scenery, shore, rgb(0xC9DCEB));
    else
        addCoating(scenery, shore, rgb(0x3F7FA6));
}

}  // namespace

const Path& mountainRoad() {
    static const Path kRoad = lay({world::kMountainApproach.place.x, 0, world::kMountainApproach.place.y},
                                  world::kMountainApproach.heading, kLegs)
                                  .middle;
    return kRoad;
}

void buildMountain(Object& top, bool winter) {
    const Season& season = winter ? kInWinter : kInSummer;
    Scenery scenery(top.addChild("Scenery"));
    addCountryRoad(scenery, road(), {.snow = winter});
    addEdgeWalls(scenery, world::kMountainApproach);
    addTurningPlace(scenery, road(), kLookoutRadius, {.snow = winter});
    addValley(scenery, season);
    addKnoll(scenery, season);
    addCuttings(scenery, season);
    addForest(scenery, season);
    addLookout(scenery, season);
    addSigns(scenery);
    addDistance(scenery, season);
    scenery.finish();
    // In the middle of the turning place at the top, as the Lykan's hint says. In the snow the box up there holds
    // every gift, the Lykan's among them.
    const Pose end = paths::poseAt(road(), paths::lengthOf(road()));
    const Vec3 middle = end.position + end.rotation * Vec3(0, 0, kLookoutRadius - 2);
    if (winter)
        addGiftBox<CarGift_All>(top, "CarGift_All", middle, kGiftViolet);
    else
        addGiftBox<CarGift_Lykan>(top, "CarGift_Lykan", middle, kGiftGold);
}

}  // namespace kb::regions
