// The airport west of the city: the road from the city runs through it, past the terminal, the service gate and the
// car park, on to the mountain. Behind the terminal lie the apron, the plane that the car drives into, the hangars and
// the runway; along its east side the airport trains run on their guideway.

#include "content/pickups/pickups.h"
#include "content/roads/markings.h"
#include "content/scenery/barriers.h"
#include "content/scenery/buildings.h"
#include "content/scenery/furniture.h"
#include "content/scenery/ground.h"
#include "content/scenery/parked_cars.h"
#include "content/scenery/shapes.h"
#include "content/streets/kerb_lines.h"
#include "content/world/airport_layout.h"
#include "content/world/airport_parts.h"
#include "content/world/site_kit.h"
#include "content/world/sites.h"
#include "content/world/world_map.h"
#include "drivescene/gear_swich.h"
#include "engine/physics/collider.h"
#include "menu/gifts.h"
#include "world/props/world_props.h"
#include "world/zones/area_zones.h"

namespace kb::world {
namespace {

using namespace airport;

constexpr float kPatch = 0.03f;   // metres over the ground, on which the airport's paving lies
constexpr float kPassage = 10;    // the width of the drive through the terminal
constexpr float kDoorway = 4.6f;  // the height of its doors
constexpr Color kTerminalRoof = rgb(0x8C97A3);
constexpr Rect kApron{{-1420, kTerminalBack + 5}, {-765, 420}};

StreetPlan airportPlan() {
    const auto& [east, west] = kAirportApproaches;
    StreetPlan plan;
    plan.junctions = {endAt("AirportEast", east),
                      {"ServiceJunction", JunctionKind::Tee, {kServiceX, kRoadZ}},
                      {"ServiceGate", JunctionKind::End, {kServiceX, 60}},
                      {"TerminalJunction", JunctionKind::Tee, {kTerminalX, kRoadZ}, "공항"},
                      {"Forecourt", JunctionKind::End, {kTerminalX, 75}},
                      {"CarParkJunction", JunctionKind::Tee, {kCarParkX, kRoadZ}},
                      {"CarParkGate", JunctionKind::End, {kCarParkX, -60}},
                      endAt("AirportWest", west)};
    plan.roads = {{"AirportEast", "ServiceJunction", RoadKind::Ring},
                  {"ServiceJunction", "TerminalJunction", RoadKind::Ring},
                  {"TerminalJunction", "CarParkJunction", RoadKind::Ring},
                  {"CarParkJunction", "AirportWest", RoadKind::Ring},
                  {"ServiceJunction", "ServiceGate", RoadKind::Drive},
                  {"TerminalJunction", "Forecourt", RoadKind::Drive},
                  {"CarParkJunction", "CarParkGate", RoadKind::Drive}};
    return plan;
}

const StreetNetwork& airportStreets() {
    static const StreetNetwork kStreets(airportPlan());
    return kStreets;
}

/// Trees and lamps along both sides of the road through the airport.
void lineRoad(Scenery& scenery) {
    for (const Carriageway& way : airportStreets().carriageways()) {
        if (way.road.kind != RoadKind::Ring) continue;
        const Path kerb = kerbAlong(way);
        const float length = paths::lengthOf(kerb);
        if (length > 30) lineStreet(scenery, paths::slice(kerb, 10, length - 10), Tree::Zelkova, 16);
    }
}

void pave(Scenery& scenery, const Rect& area, Surface surface) {
    addPatch(scenery, paths::loop(area, 0, kPatch), surface);
}

/// The terminal's two halves either side of the drive through it, joined over the drive by its hall.
void addTerminal(Scenery& scenery) {
    constexpr float kDepth = kTerminalBack - kTerminalFront, kHeight = 16, kHalfPassage = kPassage / 2;
    const float middle = (kTerminalFront + kTerminalBack) / 2;
    for (const float side : {-1.0f, 1.0f}) {
        const float inner = kTerminalX + side * kHalfPassage, outer = kTerminalX + side * 150;
        const Site half = scenery.at({(inner + outer) / 2, 0, middle});
        const Vec3 size{std::abs(outer - inner), kHeight, kDepth};
        shapes::block(half.draw(Skin::Curtain, rgb(0xC7DAE8)), kZero, size);
        shapes::block(half.draw(Skin::Plain, kTerminalRoof), kUp * kHeight, {size.x + 2, 0.8f, size.z + 2});
        half.solid(kZero, size);
        half.shade({size.x, size.z}, 4, 0.35f);
    }
    const Site hall = scenery.at({kTerminalX, 0, middle});
    shapes::block(hall.draw(Skin::Curtain, rgb(0xC7DAE8)), kUp * kDoorway, {kPassage, kHeight - kDoorway, kDepth});
    hall.draw(Skin::Plain, rgb(0xE4E1DA))
        .quad({-kHalfPassage, kDoorway, -kDepth / 2}, {-kHalfPassage, kDoorway, kDepth / 2},
              {kHalfPassage, kDoorway, kDepth / 2}, {kHalfPassage, kDoorway, -kDepth / 2});
    for (float z = -kDepth / 2 + 3; z < kDepth / 2; z += 5)
        hall.draw(Skin::Lamp, rgb(0xFFF1D0)).box({0, kDoorway - 0.05f, z}, {kPassage - 3, 0.06f, 0.5f});
    pave(scenery, {{kTerminalX - kHalfPassage, kTerminalFront}, {kTerminalX + kHalfPassage, kTerminalBack}},
         Surface::Blocks);
    // A canopy over the forecourt, and the name along the roof.
    const Site front = scenery.at({kTerminalX, 0, kTerminalFront});
    front.draw(Skin::Plain, rgb(0xE9ECEF)).box({0, 7, -6}, {180, 0.6f, 12});
    for (float x = -84; x <= 84; x += 24)
        shapes::pole(front.draw(Skin::Fixture, kWhite), {x, 0, -11}, {x, 7, -11}, 0.35f);
    front.write("국제공항  AIRPORT", {0, 12.5f, -0.1f}, {60, 3}, rgb(0x1F3C66));
    addBoard(front.at({0, 0, -0.1f}), "출발 Departures", {-30, 9, 0}, {18, 1.6f});
    addBoard(front.at({0, 0, -0.1f}), "도착 Arrivals", {30, 9, 0}, {18, 1.6f});
}

/// A glass leaf that slides aside into the wall, and back, run by AutoDoor.
Ref<Animator> addLeaf(Object& doorway, std::string_view name, float side) {
    constexpr float kWidth = kPassage / 2;
    Object& leaf = doorway.addChild(name, {side * kWidth / 2, 0, 0});
    Scenery glass(leaf);
    const Site site = glass.at(kZero);
    site.draw(Skin::Pane, rgb(0x9FC3DA)).box({0, kDoorway / 2, 0}, {kWidth, kDoorway, 0.08f});
    MeshBuilder& frame = site.draw(Skin::Fixture, rgb(0x5B636C));
    frame.box({0, kDoorway - 0.1f, 0}, {kWidth, 0.2f, 0.14f})
        .box({-side * (kWidth / 2 - 0.06f), kDoorway / 2, 0}, {0.12f, kDoorway, 0.14f});
    glass.finish();
    leaf.add<BoxCollider>(Vec3(kWidth, kDoorway, 0.2f), kUp * (kDoorway / 2));
    const AnimationClip slide = AnimationClip().move("", {{0, kZero}, {2, {side * (kWidth - 0.3f), 0, 0}}});
    return leaf.add<Animator>().addState(side < 0 ? "DoorAutoL" : "DoorAutoR", slide, "speed");
}

void addAutoDoor(Object& airport, float z) {
    Object& doorway = airport.addChild("AutoDoor", {kTerminalX, 0, z});
    Object& zone = addZone(doorway, "Doorway", {{-kPassage / 2, -14}, {kPassage / 2, 14}}, 4);
    auto& door = zone.add<AutoDoor>();
    door.anim1 = addLeaf(doorway, "DoorL", -1);
    door.anim2 = addLeaf(doorway, "DoorR", 1);
    keepMovable(doorway);
}

/// A barrier whose boom rises as the car comes to it, and falls behind it.
template <class Gate>
void addGate(Object& airport, std::string_view name, Vec3 place, float heading, float reach, std::string_view up,
             std::string_view down) {
    Object& gate = airport.addChild(name, place, euler(0, heading, 0));
    Scenery housing(gate.addChild("Housing"));
    const Site site = housing.at({reach / 2 + 0.6f, 0, 0});
    addBooth(site.at({2.8f, 0, 0}, 90), "경비실");
    shapes::block(site.draw(Skin::Fixture, rgb(0xF59A1E)), kZero, {0.5f, 1.1f, 0.45f});
    site.solid(kZero, {0.5f, 1.1f, 0.45f});
    housing.finish();

    Object& boom = gate.addChild("Boom", {reach / 2 + 0.6f, 0.95f, 0});
    Scenery stripes(boom);
    for (int i = 0; i < 8; ++i) {
        stripes.at(kZero)
            .draw(Skin::Fixture, i % 2 ? rgb(0xDC2A28) : kWhite)
            .box(-kRight * (reach * (i + 0.5f) / 8), {reach / 8, 0.14f, 0.07f});
    }
    stripes.finish();
    boom.add<BoxCollider>(Vec3(reach, 0.3f, 0.3f), -kRight * (reach / 2));
    const AnimationClip raise = AnimationClip().rotation("", {{0, kZero}, {1.5f, {0, 0, -85}}});
    auto& animator = boom.add<Animator>().addState(up, raise).addState(down, raise.reversed());
    Object& zone = addZone(gate, "GateZone", {{-reach / 2, -16}, {reach / 2, 16}}, 4);
    zone.add<Gate>().anim = animator;
    keepMovable(gate);
}

/// A parked airliner at the west stand, and the stair car that rises to its door as the car comes by.
void addStairCar(Object& airport, Scenery& scenery) {
    const Site liner = scenery.at({-1250, 0, 335}, 180);
    liner.draw(Skin::Plain, kWhite).roundedBox({0, 3.6f, 0}, {4.2f, 4.2f, 34}, 1.8f, 2);
    liner.draw(Skin::Plain, kWhite).cone({0, 3.6f, 17}, {0, 3.2f, 22}, 2.1f, 0.6f, 10);
    liner.draw(Skin::Plain, kWhite).cone({0, 3.9f, -17}, {0, 5, -24}, 2.1f, 0.4f, 10);
    liner.draw(Skin::Plain, rgb(0x2456A6)).box({0, 8, -21}, {0.5f, 7, 4.5f});
    liner.draw(Skin::Plain, rgb(0xD6DADF)).box({0, 2.4f, -1}, {34, 0.5f, 5});
    for (const float x : {-7.0f, 7.0f})
        liner.draw(Skin::Plain, rgb(0x9AA3AE)).cylinder({x, 1.4f, 3}, {x, 1.4f, -1.5f}, 1.1f, 10);
    for (const float x : {-2.1f, 2.1f}) {
        MeshBuilder& windows = liner.draw(Skin::Lamp, rgb(0x1D2A3A));
        for (float z = -14; z < 14; z += 1.6f) windows.box({x, 4.2f, z}, {0.06f, 0.6f, 0.45f});
        liner.draw(Skin::Plain, rgb(0x2456A6)).box({x, 3.4f, 0}, {0.06f, 0.35f, 30});
    }
    liner.solid({0, 0, 0}, {4.2f, 5.7f, 34});
    liner.blot({30, 40}, 0.3f);

    // The stair car stands off the left door, facing it.
    Object& truck = airport.addChild("StairCar", liner.point({-7.5f, 0, 12}), euler(0, 90, 0));
    Scenery chassis(truck.addChild("Chassis"));
    const Site base = chassis.at(kZero);
    base.draw(Skin::Plain, rgb(0xF2C230)).roundedBox({0, 1.1f, 2.6f}, {2.3f, 1.6f, 2}, 0.3f);
    base.draw(Skin::Lamp, rgb(0x203040)).box({0, 1.5f, 3.61f}, {2, 0.6f, 0.05f});
    base.draw(Skin::Plain, rgb(0x4A5058)).box({0, 0.6f, -0.6f}, {2.3f, 0.5f, 6.4f});
    for (const float z : {-2.6f, 2.6f})
        for (const float x : {-1.1f, 1.1f})
            base.draw(Skin::Detail, rgb(0x22262B)).cylinder({x - 0.15f, 0.45f, z}, {x + 0.15f, 0.45f, z}, 0.45f);
    base.solid(kZero, {2.3f, 2, 7});
    base.blot({3, 8}, 0.4f);
    chassis.finish();
    Object& stairs = truck.addChild("Stairs", {0, 0.9f, -3.5f});
    Scenery flight(stairs);
    MeshBuilder& steps = flight.at(kZero).draw(Skin::Fixture, rgb(0xD9DCE0));
    for (int step = 0; step < 14; ++step) steps.box({0, 0.08f, 0.5f + step * 0.42f}, {1.4f, 0.06f, 0.4f});
    for (const float x : {-0.75f, 0.75f})
        flight.at(kZero).draw(Skin::Fixture, rgb(0xF2C230)).box({x, 0.5f, 3.2f}, {0.08f, 1, 6.2f});
    flight.finish();
    const AnimationClip rise = AnimationClip().rotation("Stairs", {{0, kZero}, {4, {-32, 0, 0}}});
    auto& animator = truck.add<Animator>().addState("StairCarUp", rise).addState("StairCar", rise.reversed());
    Object& zone = addZone(truck, "StairZone", {{-10, -10}, {10, 10}}, 4);
    zone.add<StairCarCollider>().anim = animator;
    keepMovable(truck);
}

void addRunway(Scenery& scenery) {
    const float half = kRunwayWidth / 2;
    pave(scenery, {{kRunwayFrom, kRunwayZ - half}, {kRunwayTo, kRunwayZ + half}}, Surface::Asphalt);
    const Site runway = scenery.at({kRunwayFrom, kPatch, kRunwayZ}, 90);
    const float length = kRunwayTo - kRunwayFrom;
    paintLine(runway, {{0, 0, 60}, {0, 0, length - 60}}, {.width = 0.9f, .dash = 30, .gap = 20});
    for (const float side : {-1.0f, 1.0f})
        paintLine(runway, {{side * (half - 1.5f), 0, 0}, {side * (half - 1.5f), 0, length}}, {.width = 0.9f});
    for (const float end : {0.0f, 1.0f}) {
        const float z = end == 0 ? 12 : length - 12;
        for (float x = -half + 4; x < half - 3; x += 3.4f)
            paintLine(runway, {{x, 0, z - 15}, {x, 0, z + 15}}, {.width = 1.8f});
    }
    // Edge lamps, white along the sides and green and red at the ends, lit by night.
    for (float z = 0; z <= length; z += 50) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 lamp{side * (half + 1), 0.35f, z};
            runway.draw(Skin::Lamp, rgb(0xFFF4D6)).box(lamp, {0.3f, 0.3f, 0.3f});
            runway.shine(lamp, rgb(0xFFF1C0), 1.5f);
        }
    }
    for (float x = -half; x <= half; x += 4) {
        runway.draw(Skin::Lamp, rgb(0x34C759)).box({x, 0.3f, -2}, {0.4f, 0.3f, 0.4f});
        runway.draw(Skin::Lamp, rgb(0xFF3B30)).box({x, 0.3f, length + 2}, {0.4f, 0.3f, 0.4f});
    }
}

/// The apron and the taxiways, their lines, the lead-in to the stand, and the masts of the floodlights.
void addApron(Scenery& scenery) {
    pave(scenery, kApron, Surface::Concrete);
    for (const float x : {-1380.0f, -780.0f})
        pave(scenery, {{x - 15, kApron.max.y}, {x + 15, kRunwayZ - kRunwayWidth / 2}}, Surface::Asphalt);
    const LineStyle guide{.color = kYellowPaint, .width = 0.3f};
    const float lift = kPatch + 0.005f;
    paintLine(scenery, {{kTerminalX, lift, 235}, {kTerminalX, lift, kStand.z + 18}}, guide);
    paintLine(scenery,
              paths::rounded({{kTerminalX, lift, kStand.z + 30},
                              {kTerminalX, lift, 350},
                              {-780, lift, 350},
                              {-780, lift, kRunwayZ - 30}},
                             30),
              guide);
    paintLine(scenery,
              paths::rounded({{-1380, lift, kRunwayZ - 30}, {-1380, lift, 235}, {kTerminalX - 30, lift, 235}}, 30),
              guide);
    const Site stand = scenery.at({kStand.x, lift, kStand.z});
    paintLine(stand, {{-4, 0, -22}, {4, 0, -22}}, {.color = kYellowPaint, .width = 0.5f});
    for (const Vec3 mast : {Vec3(-1400, 0, 190), Vec3(-900, 0, 190), Vec3(-1400, 0, 405), Vec3(-900, 0, 405)}) {
        const Site foot = scenery.at(mast);
        shapes::pole(foot.draw(Skin::Fixture, rgb(0x9AA0A6)), kZero, kUp * 24.0f, 0.5f, 0.5f, 6);
        foot.draw(Skin::Lamp, rgb(0xFFF4DA)).box(kUp * 24.4f, {3, 0.6f, 1.2f});
        foot.shine(kUp * 24.0f, rgb(0xFFE9B8), 60);
        foot.solid(kZero, {1, 24, 1});
    }
}

/// Two hangars at the west end of the apron, their doors open onto it, and the tower by the service gate.
void addHangarsAndTower(Scenery& scenery) {
    for (const float z : {230.0f, 330.0f}) {
        const Site hangar = scenery.at({-1445, 0, z}, 90);
        const Vec3 size{80, 18, 70};
        shapes::block(hangar.draw(Skin::Plain, rgb(0xB9C2CB)), kZero, size);
        shapes::hipRoof(hangar.draw(Skin::Plain, rgb(0x6F7A86)), kUp * size.y, {size.x + 1, 6, size.z + 1});
        shapes::panel(hangar.draw(Skin::Plain, rgb(0x3A4048)), {0, 7, size.z / 2 + 0.02f}, {60, 13});
        hangar.write("HANGAR", {0, 15.5f, size.z / 2 + 0.05f}, {20, 2.2f}, rgb(0x1F3C66));
        hangar.solid(kZero, size);
        hangar.shade({size.x, size.z}, 5, 0.35f);
    }
    const Site tower = scenery.at({-905, 0, 140});
    shapes::pole(tower.draw(Skin::Plain, rgb(0xE7E3DA)), kZero, kUp * 34.0f, 2.6f, 0.8f, 10);
    tower.draw(Skin::Curtain, rgb(0x9FC3DA)).cylinder(kUp * 34.0f, kUp * 39.0f, 5, 10);
    tower.draw(Skin::Plain, kTerminalRoof).cone(kUp * 39.0f, kUp * 41.0f, 5.6f, 1.5f, 10);
    tower.shine(kUp * 42.0f, rgb(0xFF3B30), 2);
    tower.solid(kZero, {5, 34, 5});
}

/// Long-stay parking south of the road, behind its gate, and the cargo sheds beyond the service road.
void addCarParkAndCargo(Scenery& scenery) {
    const Rect park{{kCarParkX - 90, -220}, {kCarParkX + 90, -70}};
    pave(scenery, park, Surface::Asphalt);
    constexpr TrafficKind kKinds[] = {TrafficKind::Saloon, TrafficKind::Hatchback, TrafficKind::Suv,
                                      TrafficKind::Minivan, TrafficKind::LargeSaloon};
    for (const float row : {-105.0f, -140.0f, -175.0f, -205.0f}) {
        const bool facingNorth = row == -105 || row == -175;
        for (float x = park.min.x + 6; x < park.max.x - 4; x += 2.6f) {
            if (std::abs(x - kCarParkX) < 8) continue;  // the lane down the middle
            const Site bay = scenery.at({x, kPatch, row});
            paintLine(bay, {{-1.3f, 0, -2.6f}, {-1.3f, 0, 2.6f}});
            Random random = bay.random();
            // A few cars in the row by the gate: each costs as much memory as a small building.
            if (row == -105 && std::abs(x - kCarParkX) < 30 && random.range(0, 1) < 0.4f)
                addParkedCar(bay.at(kZero, facingNorth ? 0.0f : 180.0f), pick(random, kKinds));
        }
    }
    // Round it but for the way in from the gate.
    const Rect fence = grown(park, 2);
    constexpr float kWayIn = 5;
    addFence(scenery,
             {{kCarParkX + kWayIn, 0, fence.max.y},
              {fence.max.x, 0, fence.max.y},
              {fence.max.x, 0, fence.min.y},
              {fence.min.x, 0, fence.min.y},
              {fence.min.x, 0, fence.max.y},
              {kCarParkX - kWayIn, 0, fence.max.y}},
             Fence::Mesh);

    for (const float x : {-1010.0f, -900.0f}) {
        const Site shed = scenery.at({x, 0, -150}, 180);
        const Vec3 size{90, 12, 60};
        shapes::block(shed.draw(Skin::Plain, rgb(0xC7B8A0)), kZero, size);
        shapes::block(shed.draw(Skin::Plain, rgb(0x8A6E52)), kUp * size.y, {size.x + 1, 0.6f, size.z + 1});
        for (float door = -36; door <= 36; door += 18)
            shapes::panel(shed.draw(Skin::Plain, rgb(0x5E6670)), {door, 3, size.z / 2 + 0.02f}, {10, 6});
        shed.write("CARGO", {0, 9.5f, size.z / 2 + 0.05f}, {16, 2}, rgb(0x5A3E22));
        shed.solid(kZero, size);
        shed.shade({size.x, size.z}, 5, 0.35f);
    }
    pave(scenery, {{-1070, -122}, {-840, -100}}, Surface::Concrete);
}

/// The airside fence, which leaves the terminal, the service gate and the guideway's feet as the only ways in.
void addPerimeter(Scenery& scenery) {
    constexpr float kSouth = kTerminalBack + 2, kNorth = 690, kWest = -1495, kEast = -760;
    addFence(
        scenery,
        {{kWest, 0, kSouth}, {kWest, 0, kNorth}, {kEast, 0, kNorth}, {kEast, 0, kSouth}, {kServiceX + 9, 0, kSouth}},
        Fence::Mesh);
    addFence(scenery, {{kServiceX - 9, 0, kSouth}, {kTerminalX + 150, 0, kSouth}}, Fence::Mesh);
    addFence(scenery, {{kTerminalX - 150, 0, kSouth}, {kWest, 0, kSouth}}, Fence::Mesh);
    pave(scenery, {{kServiceX - 4, 60}, {kServiceX + 4, kApron.min.y}}, Surface::Asphalt);
    pave(scenery, {{kTerminalX - 30, 75}, {kTerminalX + 30, kTerminalFront}}, Surface::Concrete);
    addGrove(scenery, {{-1480, -600}, {-1410, -280}}, 0, 16);
    addGrove(scenery, {{-800, -600}, {-760, -40}}, 0, 14);
    addGrove(scenery, {{-1480, 40}, {-1420, 160}}, 0, 14);
}

}  // namespace

void addAirport(const SiteContext& site) {
    // What stands still is seen from the road long before the airport's moving parts wake, so it stays with the city's
    // side; beyond the cameras' reach it costs nothing.
    Scenery scenery(site.group.addChild("AirportScenery"));
    Object& airport = site.group.addChild("Airport");
    layRoads(scenery, airportStreets());
    lineRoad(scenery);
    addTerminal(scenery);
    addApron(scenery);
    addRunway(scenery);
    addHangarsAndTower(scenery);
    addCarParkAndCargo(scenery);
    addPerimeter(scenery);
    addStairCar(airport, scenery);
    scenery.finish();

    addAutoDoor(airport, kTerminalFront);
    addAutoDoor(airport, kTerminalBack);
    addGate<GateCollider>(airport, "ServiceGate", {kServiceX, 0, 70}, 0, 7, "AirportGate", "AirportGateDown");
    addGate<GateCollider1>(airport, "CarParkGate", {kCarParkX, 0, -66}, 180, 7, "AirportGate2", "AirportGateDown2");
    // Down the car park's middle lane, beyond its gate, as the Aven's hint says.
    addGiftBox<CarGift_Aven>(airport, "CarGift_Aven", {kCarParkX, 0, -150}, kGiftGreen);
    airport::addAirportTrains(airport, site.group);
    Ref<Object> bikePack = site.hub.MainCar->parent()->find("BikePack");
    if (!bikePack) bikePack = airport.addChild("NoBike").setActive(false);
    airport::addPlane(airport, site, bikePack);

    // Switched by its own zone, which reaches as high as the plane flies.
    auto& zone = addZone(site.group, "AirportCollider", kAirport, 400).add<AirportCollider>();
    zone.Airport = airport;
    zone.cameras = driveCameras(site.hub);
    airport.setActive(false);
}

}  // namespace kb::world
