#include "content/world/railway.h"

#include "car/car_controller.h"
#include "content/scenery/backdrop.h"
#include "content/scenery/barriers.h"
#include "content/scenery/plants.h"
#include "content/scenery/shapes.h"
#include "content/world/site_kit.h"
#include "content/world/sites.h"
#include "drivescene/gear_swich.h"
#include "world/zones/area_zones.h"

namespace kb {
namespace railway {
namespace {

using shapes::block;

constexpr Color kBallast = rgb(0x8A847C);
constexpr Color kSleeper = rgb(0xB9B5AC);
constexpr Color kRail = rgb(0x8E949B);
constexpr Color kRailHead = rgb(0xD8DCE0);
constexpr Color kPortal = rgb(0xC9C4B8);
constexpr float kBallastHalfWidth = 5.2f;
constexpr float kSleeperSpacing = 0.65f;
constexpr float kSleeperReach = 70;  // metres either side of the crossing that are drawn sleeper by sleeper
constexpr float kDeckRamp = 4;       // metres over which the road climbs to the rails
constexpr float kPiece = 40;         // metres of rail in one box

float trackZ(int track) {
    return kLine + (track == 0 ? kTrackApart / 2 : -kTrackApart / 2);
}

bool onCrossing(float x) {
    return std::abs(x) < kCrossingHalfWidth;
}

void addBallast(Scenery& scenery) {
    for (const auto& [from, to] :
         {std::pair{kWestPortal - 60, -kCrossingHalfWidth}, std::pair{kCrossingHalfWidth, kEastPortal + 60}}) {
        for (float x = from; x < to; x += kPiece) {
            const float end = std::min(x + kPiece, to);
            const Vec3 middle((x + end) / 2, 0, kLine);
            MeshBuilder& mesh = scenery.draw(Skin::Grain, kBallast, middle);
            // A low bank with sloping shoulders, so that its edge does not cut the grass.
            const float top = kRailTop - 0.16f;
            for (const float side : {-1.0f, 1.0f}) {
                const float inner = kLine + side * kBallastHalfWidth, outer = kLine + side * (kBallastHalfWidth + 0.9f);
                const Vec3 a(x, top, inner), b(end, top, inner), c(end, 0.01f, outer), d(x, 0.01f, outer);
                if (side > 0)
                    mesh.quad(c, b, a, d);
                else
                    mesh.quad(d, a, b, c);
            }
            mesh.floor({middle.x, top, kLine}, {end - x, 2 * kBallastHalfWidth}, {{0, 0}, {(end - x) / 3, 3}});
        }
    }
}

void addSleepers(Scenery& scenery) {
    for (int track = 0; track < 2; ++track) {
        for (float x = -kSleeperReach; x <= kSleeperReach; x += kSleeperSpacing) {
            if (std::abs(x) < kCrossingHalfWidth + 0.5f) continue;
            const Vec3 middle(x, kRailTop - 0.14f, trackZ(track));
            scenery.draw(Skin::Detail, kSleeper, middle).box(middle + kUp * 0.03f, {0.26f, 0.06f, 2.5f});
        }
        // Beyond, the sleepers are only a pattern of the bank.
        for (const float side : {-1.0f, 1.0f}) {
            const float from = side * kSleeperReach, to = side > 0 ? kEastPortal + 60 : kWestPortal - 60;
            for (float x = from; side * x < side * to; x += side * kPiece) {
                const float end = side > 0 ? std::min(x + kPiece, to) : std::max(x - kPiece, to);
                const Vec3 middle((x + end) / 2, kRailTop - 0.135f, trackZ(track));
                scenery.draw(Skin::Slabs, kSleeper, middle)
                    .floor(middle, {std::abs(end - x), 2.5f}, {{0, 0}, {std::abs(end - x) / kSleeperSpacing, 1}});
            }
        }
    }
}

void addRails(Scenery& scenery) {
    for (int track = 0; track < 2; ++track) {
        for (const float side : {-kGauge / 2, kGauge / 2}) {
            const float z = trackZ(track) + side;
            for (float x = kWestPortal - 60; x < kEastPortal + 60; x += kPiece) {
                const float end = std::min(x + kPiece, kEastPortal + 60);
                const Vec3 middle((x + end) / 2, 0, z);
                const float height = onCrossing(middle.x) ? 0.02f : 0.16f;
                MeshBuilder& mesh = scenery.draw(Skin::Fixture, kRail, middle);
                block(mesh, {middle.x, kRailTop - height, z}, {end - x, height - 0.02f, 0.07f});
                block(mesh.color(kRailHead), {middle.x, kRailTop - 0.02f, z}, {end - x, 0.02f, 0.075f});
            }
        }
    }
}

/// Panels between and beside the rails, level with their heads, and the road's climb to them on each side.
void addCrossingDeck(Scenery& scenery) {
    constexpr float kHalf = 8.5f, kNorth = kLine + kTrackApart / 2 + 2.2f, kSouth = kLine - kTrackApart / 2 - 2.2f;
    const Color concrete = rgb(0xA9A6A0), rubber = rgb(0x4A4D52);
    world::addDeck(scenery,
                   {{{-kHalf, kRailTop, kSouth},
                     {-kHalf, kRailTop, kNorth},
                     {kHalf, kRailTop, kNorth},
                     {kHalf, kRailTop, kSouth}}},
                   concrete, Skin::Slabs);
    world::addDeck(scenery,
                   {{{-kHalf, 0.02f, kNorth + kDeckRamp},
                     {kHalf, 0.02f, kNorth + kDeckRamp},
                     {kHalf, kRailTop, kNorth},
                     {-kHalf, kRailTop, kNorth}}},
                   rgb(0x5E6166));
    world::addDeck(scenery,
                   {{{-kHalf, kRailTop, kSouth},
                     {kHalf, kRailTop, kSouth},
                     {kHalf, 0.02f, kSouth - kDeckRamp},
                     {-kHalf, 0.02f, kSouth - kDeckRamp}}},
                   rgb(0x5E6166));
    // The flangeways beside each rail, dark in the concrete.
    for (int track = 0; track < 2; ++track) {
        for (const float side : {-kGauge / 2 - 0.06f, kGauge / 2 + 0.06f}) {
            const Vec3 middle(0, kRailTop + 0.004f, trackZ(track) + side);
            scenery.draw(Skin::Detail, rubber, middle).floor(middle, {2 * kHalf, 0.08f});
        }
    }
}

/// A portal faced in stone, in the foot of a wooded hill that the line goes under; the hill's middle lies `behind` it.
void addTunnel(Scenery& scenery, float x, float outwards, float behind) {
    constexpr float kWidth = 11, kHeight = 7.5f, kFace = 26, kFaceHeight = 12;
    const Site portal = scenery.at({x, 0, kLine}, outwards > 0 ? 90 : -90);  // looking into the tunnel
    MeshBuilder& face = portal.draw(Skin::Masonry, kPortal);
    // The face, around the mouth: two sides and a lintel with a parapet.
    const float side = (kFace - kWidth) / 2;
    block(face, {-(kWidth + side) / 2, 0, -0.8f}, {side, kFaceHeight, 1.6f});
    block(face, {(kWidth + side) / 2, 0, -0.8f}, {side, kFaceHeight, 1.6f});
    block(face, {0, kHeight, -0.8f}, {kWidth, kFaceHeight - kHeight, 1.6f});
    block(face.color(rgb(0xB2AC9E)), {0, kFaceHeight, -1.0f}, {kFace + 0.6f, 0.6f, 2});
    // Inside it is dark, deep enough to hide a waiting train.
    MeshBuilder& bore = portal.draw(Skin::Plain, rgb(0x15171A));
    constexpr float kDepth = 190;
    bore.quad({-kWidth / 2, 0, 0}, {-kWidth / 2, kHeight, 0}, {-kWidth / 2, kHeight, kDepth}, {-kWidth / 2, 0, kDepth});
    bore.quad({kWidth / 2, 0, kDepth}, {kWidth / 2, kHeight, kDepth}, {kWidth / 2, kHeight, 0}, {kWidth / 2, 0, 0});
    bore.quad({-kWidth / 2, kHeight, 0}, {-kWidth / 2, kHeight, kDepth}, {kWidth / 2, kHeight, kDepth},
              {kWidth / 2, kHeight, 0});
    bore.quad({-kWidth / 2, 0, kDepth}, {-kWidth / 2, kHeight, kDepth}, {kWidth / 2, kHeight, kDepth},
              {kWidth / 2, 0, kDepth});
    // Wing walls that hold the hill back either side of the cutting.
    for (const float s : {-1.0f, 1.0f}) {
        MeshBuilder& wing = portal.draw(Skin::Masonry, kPortal);
        const Vec3 from(s * kFace / 2, 0, -0.8f), to(s * (kFace / 2 + 9), 0, -14);
        if (s > 0)
            shapes::wall(wing, to, from, 6);
        else
            shapes::wall(wing, from, to, 6);
    }
    // The line goes in between two spurs, under a hill behind them, all within the railway's strip of land and short of
    // the world's edge.
    for (const float s : {-1.0f, 1.0f}) {
        addHill(portal.at({s * 58, 0, 30}), {48, 110}, 40);
        portal.solid({s * 58, 0, 30}, {60, 30, 140});
    }
    addHill(portal.at({0, 0, behind}), {105, behind}, 60);
    // Nothing drives into the hill or round the portal into the bore.
    portal.solid({0, 0, kDepth / 2}, {kFace + 10, 30, kDepth});
}

void addFences(Scenery& scenery) {
    for (const float side : {-1.0f, 1.0f}) {
        const float z = kLine + side * kFenceApart / 2;
        // Each runs with the line on its right, as seen from above going round it.
        Path west{{kWestPortal + 4, 0, z}, {-kCrossingHalfWidth, 0, z}};
        Path east{{kCrossingHalfWidth, 0, z}, {kEastPortal - 4, 0, z}};
        if (side < 0) {
            west = paths::reversed(west);
            east = paths::reversed(east);
        }
        addFence(scenery, west, Fence::Mesh);
        addFence(scenery, east, Fence::Mesh);
    }
    // The gaps at the crossing are closed across the line, unseen, so that a car cannot turn along the track.
    for (const float x : {-kCrossingHalfWidth, kCrossingHalfWidth}) {
        scenery.at({x, 0, kLine}).solid(kZero, {0.3f, 1.5f, kFenceApart});
    }
}

/// Trees along the fences, away from the crossing so that a driver sees down the line.
void addVerges(Scenery& scenery) {
    constexpr Tree kTrees[] = {Tree::Zelkova, Tree::Pine, Tree::Ginkgo, Tree::Cherry};
    for (const float side : {-1.0f, 1.0f}) {
        for (float x = kWestPortal + 80; x < kEastPortal - 60; x += 23) {
            if (std::abs(x) < 90) continue;
            const Site site = scenery.at({x, 0, kLine + side * (kFenceApart / 2 + 5)});
            Random random = site.random();
            if (random.unit() < 0.35f) continue;
            addTree(site.at({random.range(-5, 5), 0, side * random.range(0, 30)}), pick(random, kTrees),
                    random.range(0.8f, 1.2f));
        }
    }
}

}  // namespace

void addLine(Scenery& scenery) {
    addBallast(scenery);
    addSleepers(scenery);
    addRails(scenery);
    addCrossingDeck(scenery);
    addTunnel(scenery, kWestPortal, -1, 140);
    addTunnel(scenery, kEastPortal, 1, 100);
    addFences(scenery);
    addVerges(scenery);
}

}  // namespace railway

namespace world {

void addRailway(const SiteContext& site) {
    Object& railway = site.group.addChild("Railway");
    Scenery scenery(railway.addChild("Scenery"));
    carryRoad(scenery, kRailwayApproaches[0], kRailwayApproaches[1].place);
    railway::addLine(scenery);
    railway::addCrossingPosts(scenery);
    scenery.finish();

    // The trains and the crossing's moving parts run only while the player is near the line.
    Object& trains = railway.addChild("TrainSet");
    railway::addTrains(trains, *site.hub.imt->rb);
    trains.setActive(false);
    Rect area = kRailway;
    area.min.y -= 80;
    area.max.y += 60;
    world::addZone<TrainCollider>(railway, "TrainCollider", area, 30, 0).group = trains;
}

}  // namespace world
}  // namespace kb
