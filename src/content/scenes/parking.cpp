#include "content/scenes/parking.h"

#include "common/play_mode.h"
#include "content/hud/drive.h"
#include "content/roads/markings.h"
#include "content/roads/paving.h"
#include "content/scenery/barriers.h"
#include "content/scenery/buildings.h"
#include "content/scenery/furniture.h"
#include "content/scenery/ground.h"
#include "content/scenery/parked_cars.h"
#include "content/scenery/shapes.h"
#include "content/scenes/parking_layout.h"
#include "engine/physics/collider.h"
#include "menu/mode_routes.h"
#include "menu/scene_moves.h"

namespace kb {
namespace {

using namespace parking;

constexpr float kVerge = 7;    // from the lot's kerb to the streets round it
constexpr float kStreet = 14;  // their width
constexpr float kFootway = 5;
constexpr float kHorizon = 900;

void addBays(Scenery& scenery) {
    for (const BayRow& row : bayRows()) {
        for (std::size_t index = 0; index < row.bays.size(); ++index) {
            const Bay bay = row.bay(index);
            const Site site = scenery.at(bay.center, bay.heading);
            const char use = row.bays[index];
            const bool kerbside = row.kind == BayKind::Parallel || row.kind == BayKind::LargeParallel;
            paintBay(site, bay.size, !kerbside, use == '*' ? kYellowPaint : kWhitePaint);
            if (use == 'W' || use == 'E') {
                site.draw(Skin::Coating, use == 'W' ? kBluePaint : rgb(0x3f9f62)).floor(kZero, bay.size);
                paintWords(site, use == 'W' ? "장애인" : "전기차", 1.8f);
            }
            if (std::isdigit(use)) addParkedCar(site, static_cast<TrafficKind>(use - '0'));
        }
    }
}

void addAisleMarkings(Scenery& scenery) {
    paintLine(scenery, {{0, 0, kRing.min.y + 8}, {0, 0, kRing.max.y - 8}}, lines::kYellow);
    paintLine(scenery, {{0, 0, kExit.z - 3}, {0, 0, kRing.min.y - 7}}, lines::kYellow);
    for (const float z : {-8.0f, 18.0f}) {
        paintArrow(scenery.at({2.8f, 0, z}), Arrow::Straight);
        paintArrow(scenery.at({-2.8f, 0, z}, 180), Arrow::Straight);
    }
    for (const Pose& pose : paths::every(paths::reversed(paths::loop(kRing)), 27.4f))
        paintArrow(scenery.at(pose), Arrow::Straight);
    paintWords(scenery.at({2.8f, 0, 5}), "서행");
    paintWords(scenery.at({-2.8f, 0, kRing.min.y - 9}, 180), "출구");
    paintZebra(scenery.at({0, 0, kLot.max.y - 3.5f}, 90), 6, 5);
}

void addRoofedBays(Scenery& scenery) {
    constexpr float kHeadroom = 4.2f;
    const Site site = scenery.at({kRoofed.center().x, 0, kRoofed.center().y});
    const Vec2 size = kRoofed.size();
    site.draw(Skin::Coating, colorOf(Surface::FloorGreen)).floor(kZero, size);
    site.shade(size, 1.5f, 0.3f);
    for (const float side : {-1.0f, 1.0f}) {
        const float z = side * (size.y / 2 - 0.3f);
        for (const float x : {-13.9f, -4.6f, 4.6f, 13.9f}) {
            shapes::block(site.draw(Skin::Fixture, kYellowPaint), {x, 0, z}, {0.52f, 1.1f, 0.52f});
            shapes::block(site.draw(Skin::Fixture, kWallConcrete), {x, 1.1f, z}, {0.5f, kHeadroom - 1.1f, 0.5f});
            site.solid({x, 0, z}, {0.5f, kHeadroom, 0.5f});
        }
        site.draw(Skin::Plain, rgb(0x2f74cc)).box({0, kHeadroom + 0.25f, z}, {size.x, 0.6f, 0.7f});
    }
    // Slats, through which the view from above still finds the car.
    for (float x = -size.x / 2 + 0.4f; x < size.x / 2; x += 2.02f)
        site.draw(Skin::Plain, rgb(0xeef0f2)).box({x, kHeadroom + 0.6f, 0}, {0.7f, 0.2f, size.y + 1});
    addBoard(site.at({size.x / 2 + 0.3f, 0, 0}, -90), "높이 제한 4.2m", {0, kHeadroom + 0.5f, 0}, {5, 0.9f});
}

void addObstacles(Scenery& scenery) {
    addRamp(scenery, ramp(), kRampWidth);
    addSignboard(scenery.at(kRampFoot + Vec3(kRampWidth / 2 + 1.6f, 0, 0)), "경사로 10%", {2.2f, 0.7f});
    for (int cone = 0; cone < 4; ++cone) addCone(scenery.at({-36.0f + cone * 8, 0, -4}));  // a slalom
    for (const float z : {-26.0f, 26.0f}) {
        for (const float x : {-7.5f, 7.5f}) {
            addIsland(scenery, paths::loop({{x - 1.2f, z - 1.6f}, {x + 1.2f, z + 1.6f}}, 1.1f), Surface::Grass);
            addTree(scenery.at({x, kKerbHeight, z}), Tree::Cherry);
        }
    }
    for (const float z : {-12.0f, 12.0f}) addStreetLamp(scenery.at({7.2f, 0, z}));
}

/// The verge runs round the lot from one side of the gate to the other.
void addVerge(Scenery& scenery) {
    const float gate = kGateWidth / 2;
    const auto [min, max] = kLot;
    const Path edge{{gate, 0, min.y - kVerge}, {gate, 0, min.y},  {max.x, 0, min.y}, {max.x, 0, max.y},
                    {min.x, 0, max.y},         {min.x, 0, min.y}, {-gate, 0, min.y}, {-gate, 0, min.y - kVerge}};
    const Path round(edge.begin() + 1, edge.end() - 1);
    addKerb(scenery, edge);
    paveStrip(scenery, paths::offset(round, 0, kKerbHeight), kKerbWidth, 3.5f, Surface::Grass);
    addPavement(scenery, paths::reversed(paths::offset(round, kVerge)), kVerge - 3.7f);
    addHedge(scenery, paths::offset(round, 0.9f, kKerbHeight));
    for (const Pose& pose : paths::every(paths::offset(round, 2.4f, kKerbHeight), 13)) {
        if (pose.position.z < max.y || std::abs(pose.position.x) > 22) addTree(scenery.at(pose), Tree::Zelkova);
    }
    addBoundary(scenery, paths::loop({min - Vec2(1.2f, kVerge - 1), max + 1.2f}));
}

/// It leads to the test city; while the game has none, its barrier is down.
void addGate(Scene& scene, Scenery& scenery) {
    const Site gate = scenery.at(kExit, 180);
    const bool open = isPlayable(scene.game(), PlayMode::FreeDriveFromParking);
    addSignboard(gate, "출구 · 시내 방면  Exit to the city", {kGateWidth + 3, 1.1f}, 4.6f, kSignGreen);
    const Site barrier = gate.at({kGateWidth / 2 - 0.3f, 1, 0}, euler(0, 0, open ? -80 : 0));
    shapes::block(gate.draw(Skin::Fixture, kYellowPaint), {kGateWidth / 2 - 0.3f, 0, 0}, {0.45f, 1.15f, 0.45f});
    for (int band = 0; band < (open ? 3 : 10); ++band) {
        barrier.draw(Skin::Fixture, band % 2 ? kWhite : rgb(0xd8232a)).box({-0.5f - band, 0, 0}, {1, 0.12f, 0.06f});
    }
    if (!open) return gate.solid(kZero, {kGateWidth, 1.1f, 0.2f});

    Object& portal = scene.add("ParkingExit", kExit).setLayer(Layer::Zone);
    portal.add<BoxCollider>(Vec3(kGateWidth, 6, 1)).setTrigger(true);
    portal.add<ParkingExit>();
}

void addNeighbourhood(Scenery& scenery) {
    const Rect streets = grown(kLot, kVerge + kStreet);
    const Path kerb = paths::reversed(paths::loop(streets));
    paintLine(scenery, paths::loop(grown(kLot, kVerge + kStreet / 2), 8), lines::kCentre);
    addPavement(scenery, kerb, kFootway);
    for (const Pose& pose : paths::every(paths::offset(kerb, 1, kKerbHeight), 36)) addStreetLamp(scenery.at(pose));

    const auto row = [&](float margin, int side, District district) {
        const Path corners = paths::reversed(paths::loop(grown(streets, margin)));
        fillFrontage(scenery, corners[side], corners[side + 1], district);
    };
    const float north = streets.max.y + kFootway;
    addBuilding(scenery.at({0, 0, north}), Building::Shops, {64, 30}, 3, "한빛마트 HANBIT MART");
    fillFrontage(scenery, {-36, 0, north}, {streets.min.x - 20, 0, north}, District::Shopping);
    fillFrontage(scenery, {streets.max.x + 20, 0, north}, {36, 0, north}, District::Shopping);
    for (int side = 0; side < 4; ++side) {
        const Path corners = paths::reversed(paths::loop(streets));
        const bool isNorth = corners[side].z == streets.max.y && corners[side + 1].z == streets.max.y;
        if (!isNorth) row(kFootway, side, side % 2 ? District::Shopping : District::Villas);
        row(52, side, side == 2 ? District::Business : District::Estate);
    }
    for (int hill = 0; hill < 7; ++hill)
        addHill(scenery.at(euler(0, hill * 52.0f + 15, 0) * kForward * 360.0f), {170, 150}, 70 + 14 * (hill % 3));
}

}  // namespace

SceneBuild buildParking(Scene& scene) {
    Scenery scenery(scene.add("Scenery"));
    const Rect paved = grown(kLot, kVerge + kStreet + 40);
    addGround(scenery, paved, Surface::Asphalt);
    addGround(scenery, grown(kLot, kHorizon), Surface::Grass, -0.3f);
    addBays(scenery);
    addAisleMarkings(scenery);
    addRoofedBays(scenery);
    addObstacles(scenery);
    co_yield 0.3f;
    addVerge(scenery);
    addGate(scene, scenery);
    addNeighbourhood(scenery);
    scenery.finish();
    co_yield 0.7f;
    addDrive(scene, {.start = kStart, .retry = &GearSwich::playagainbtnParking});
}

}  // namespace kb
