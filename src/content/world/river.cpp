// The river across the north of the world: its water and banks, the bridge that carries the road to the course
// grounds, a ferry that crosses farther west between two jetties, and a ramp off which a car flies into the water.
// A car that ends in the water is put back on the south bank.

#include "car/car_controller.h"
#include "content/pickups/pickups.h"
#include "content/roads/markings.h"
#include "content/scenery/backdrop.h"
#include "content/scenery/barriers.h"
#include "content/scenery/furniture.h"
#include "content/scenery/ground.h"
#include "content/scenery/shapes.h"
#include "content/streets/street_surfaces.h"
#include "content/world/river_layout.h"
#include "content/world/site_kit.h"
#include "content/world/sites.h"
#include "content/world/world_map.h"
#include "drivescene/gear_swich.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/scene/assets.h"
#include "menu/gifts.h"
#include "world/props/world_props.h"
#include "world/rides/rides.h"
#include "world/zones/area_zones.h"

namespace kb::world {
namespace {

using namespace river;

constexpr Color kWaterBlue = rgb(0x2F86A8), kEmbankment = rgb(0xB7AE9C);
constexpr float kBridgeHalf = 12.5f;  // the carriageway and both footways

StreetPlan riverPlan() {
    const auto& [south, north] = kRiverApproaches;
    StreetPlan plan;
    plan.junctions = {endAt("RiverSouth", south),
                      {"SouthBank", JunctionKind::Tee, {0, kSouthBankRoad}, "나루터"},
                      {"SouthFerry", JunctionKind::End, {kBankRoadEnd, kSouthBankRoad}},
                      {"NorthBank", JunctionKind::Tee, {0, kNorthBankRoad}, "나루터"},
                      {"NorthFerry", JunctionKind::End, {kBankRoadEnd, kNorthBankRoad}},
                      endAt("RiverNorth", north)};
    plan.roads = {{"RiverSouth", "SouthBank", RoadKind::Ring},
                  {"SouthBank", "NorthBank", RoadKind::Ring},
                  {"NorthBank", "RiverNorth", RoadKind::Ring},
                  {"SouthBank", "SouthFerry", RoadKind::Drive},
                  {"NorthBank", "NorthFerry", RoadKind::Drive}};
    return plan;
}

const StreetNetwork& riverStreets() {
    static const StreetNetwork kStreets(riverPlan());
    return kStreets;
}

/// Gaps in the railing along a bank's edge: where the bridge, a jetty or the ramp leaves it.
struct Opening {
    float from, to;
};

void addBankEdge(Scenery& scenery, float z, float facing, std::vector<Opening> openings) {
    for (float x = kRiver.min.x; x < kRiver.max.x; x += 100) {
        const Vec3 left{facing > 0 ? x + 100 : x, kWater - 1, z}, right{facing > 0 ? x : x + 100, kWater - 1, z};
        shapes::wall(scenery.draw(Skin::Masonry, kEmbankment, {x + 50, 0, z}), left, right, 1 - kWater);
    }
    // A parapet along the edge, low enough to see the water over, which stops a car.
    std::ranges::sort(openings, {}, &Opening::from);
    float from = kRiver.min.x;
    const float parapet = z - facing * 0.3f;
    for (const Opening& opening : openings) {
        addWall(scenery, {{from, 0, parapet}, {opening.from, 0, parapet}}, 0.8f, kEmbankment);
        from = opening.to;
    }
    addWall(scenery, {{from, 0, parapet}, {kRiver.max.x, 0, parapet}}, 0.8f, kEmbankment);
}

/// Water from end to end, in squares so that each is culled by itself, over a bed that nothing reaches.
void addWater(Scenery& scenery) {
    constexpr float kSquare = 160;
    for (float x = kRiver.min.x; x < kRiver.max.x; x += kSquare) {
        const Vec3 middle(x + kSquare / 2, kWater, (kSouthEdge + kNorthEdge) / 2);
        scenery.draw(Skin::Plain, kWaterBlue, middle).floor(middle, {kSquare, kNorthEdge - kSouthEdge});
    }
    scenery.at({(kRiver.min.x + kRiver.max.x) / 2, -20, (kSouthEdge + kNorthEdge) / 2})
        .solid(kZero, {kRiver.size().x, 2, kNorthEdge - kSouthEdge}, Layer::Ground);
}

void addBridge(Scenery& scenery) {
    const float length = kNorthEdge - kSouthEdge + 10;
    const Site deck = scenery.at({0, 0, (kSouthEdge + kNorthEdge) / 2});
    // The street kit paves the carriageway but lays no ground under it: the deck is that ground.
    addFirmGround(scenery, {{-kBridgeHalf, kSouthEdge - 1}, {kBridgeHalf, kNorthEdge + 1}});
    deck.draw(Skin::Plain, rgb(0xCBC6BB)).box({0, -1.1f, 0}, {2 * kBridgeHalf + 1, 2.2f, length});
    for (const float x : {-kBridgeHalf, kBridgeHalf}) {
        const float out = x > 0 ? 1.0f : -1.0f;
        deck.draw(Skin::Plain, rgb(0xE2DED5)).box({x + out * 0.25f, 0.3f, 0}, {0.5f, 0.9f, length});
        deck.solid({x + out * 0.25f, 0, 0}, {0.5f, 1.2f, length});
    }
    for (float z = -60; z <= 60; z += 40) {
        for (const float x : {-7.0f, 7.0f})
            shapes::pole(deck.draw(Skin::Plain, rgb(0xB9B3A6)), {x, kWater - 1, z}, {x, -2.2f, z}, 1.6f, 1, 8);
        deck.draw(Skin::Plain, rgb(0xB9B3A6)).box({0, -2.6f, z}, {20, 1, 3});
    }
    for (float z = -length / 2 + 10; z < length / 2; z += 30) {
        addStreetLamp(scenery.at(deck.point({-kBridgeHalf + 0.6f, 0, z}), 0));
        addStreetLamp(scenery.at(deck.point({kBridgeHalf - 0.6f, 0, z}), 180));
    }
    // A steel arch over the middle of the river on each side, the deck hung from it.
    constexpr float kArchHalf = 60, kArchRise = 20;
    for (const float x : {-kBridgeHalf - 0.3f, kBridgeHalf + 0.3f}) {
        Path arch;
        for (float z = -kArchHalf; z <= kArchHalf + 0.01f; z += 6)
            arch.push_back({x, 0.6f + kArchRise * (1 - (z / kArchHalf) * (z / kArchHalf)), z});
        deck.draw(Skin::Fixture, rgb(0xC9412E)).tube(arch, 0.6f, 6);
        for (float z = -kArchHalf + 12; z < kArchHalf - 6; z += 12) {
            const float top = 0.6f + kArchRise * (1 - (z / kArchHalf) * (z / kArchHalf));
            shapes::pole(deck.draw(Skin::Fixture, rgb(0xE2DED5)), {x, 0.6f, z}, {x, top, z}, 0.08f, 1, 4);
        }
    }
    for (float z = -kArchHalf + 24; z < kArchHalf - 20; z += 24)
        deck.draw(Skin::Fixture, rgb(0xC9412E))
            .box({0, 0.6f + kArchRise * (1 - (z / kArchHalf) * (z / kArchHalf)) - 0.3f, z},
                 {2 * kBridgeHalf, 0.4f, 0.4f});
    addBoard(scenery.at({kBridgeHalf + 1, 0, kSouthEdge - 6}), "한강대교", {0, 2.6f, 0}, {6, 1.2f}, rgb(0x1F8A70));
    for (const float x : {-kBridgeHalf - 1, kBridgeHalf + 1})
        shapes::pole(scenery.at({x, 0, kSouthEdge - 6}).draw(Skin::Fixture, rgb(0x5B636C)), kZero, kUp * 2.0f, 0.08f);
}

/// A jetty on its piles, and the yard from the bank road to it.
void addJetty(Scenery& scenery, float x, float bankEdge, float head, float yardZ) {
    const float from = std::min(bankEdge, head), to = std::max(bankEdge, head);
    const Site jetty = scenery.at({x, 0, (from + to) / 2});
    const Vec3 size{kJettyWidth, 1 - kWater, to - from};
    shapes::block(jetty.draw(Skin::Masonry, kEmbankment), {0, kWater - 1, 0}, size);
    jetty.solid({0, kWater - 1, 0}, size, Layer::Ground);
    addPatch(scenery, paths::loop({{x - kJettyWidth / 2, from}, {x + kJettyWidth / 2, to}}, 0, 0.03f),
             Surface::Concrete);
    // A railing on the side away from the ferry and round the head; the ferry's side stays open.
    const float away = x < kFerryX ? -1.0f : 1.0f;
    const float rail = x + away * (kJettyWidth / 2 - 0.3f), headRail = head + (head > bankEdge ? -0.3f : 0.3f);
    const float ferrySide = x - away * (kJettyWidth / 2);
    addFence(scenery, {{rail, 0, bankEdge}, {rail, 0, headRail}, {ferrySide, 0, headRail}}, Fence::Railing);
    for (float z = from + 6; z < to - 3; z += 12)
        scenery.draw(Skin::Fixture, rgb(0xF2C230), {ferrySide, 0, z}).box({ferrySide, 0.1f, z}, {0.3f, 0.2f, 1.2f});
    const Rect yard{{std::min(x - kJettyWidth / 2, kBankRoadEnd - 40), std::min(yardZ, bankEdge) - 10},
                    {kBankRoadEnd, std::max(yardZ, bankEdge) + 0.5f}};
    addPatch(scenery, paths::loop({{yard.min.x, yard.min.y}, {yard.max.x, std::max(yardZ, bankEdge) - 0.5f}}, 0, 0.03f),
             Surface::Asphalt);
    const Site sign = scenery.at({x + away * 4, 0, bankEdge - (head > bankEdge ? 4.0f : -4.0f)});
    addSignboard(sign.at(kZero, head > bankEdge ? 0.0f : 180.0f), "나루터 Ferry", {5, 1.2f}, 2.2f, rgb(0x1F8A70));
}

/// A shed over the water at each end of the ferry's course, open towards the other bank, in which the ferry is out of
/// sight as it starts its course again. Its sides stand on the jetties' edges.
// Each shed over the ferry's way: its walls either side of it, its eaves, the top of its mouth, and its foot in the
// water.
constexpr float kShedHalf = kFerryWidth / 2 + kGap / 2, kEaves = 7.5f, kOpening = 5.5f, kShedFoot = kWater - 1;

void addFerryShed(Scenery& scenery, float bankEdge) {
    constexpr float kHalf = kShedHalf, kFoot = kShedFoot;
    constexpr Color kCladding = rgb(0x4F7F99), kTrim = rgb(0xECEEF0), kInside = rgb(0x1A1D21);
    const float outwards = bankEdge < kFerryFrom ? 1.0f : -1.0f;  // from the bank towards the mouth
    // In the shed's axes its length runs along x from the bank at -x to the mouth at +x.
    const Site shed = scenery.at({kFerryX, 0, bankEdge + outwards * kShedLength / 2}, outwards > 0 ? -90.0f : 90.0f);
    const float end = kShedLength / 2;
    MeshBuilder& cladding = shed.draw(Skin::Plain, kCladding);
    for (const float side : {-1.0f, 1.0f}) {
        shapes::block(cladding, {0, kFoot, side * (kHalf + 0.1f)}, {kShedLength, kEaves - kFoot, 0.2f});
        shed.solid({0, kFoot, side * (kHalf + 0.1f)}, {kShedLength, kEaves - kFoot, 0.2f});
    }
    shapes::block(cladding, {-end - 0.1f, kFoot, 0}, {0.2f, kEaves - kFoot, 2 * kHalf + 0.4f});
    shed.solid({-end - 0.1f, kFoot, 0}, {0.2f, kEaves - kFoot, 2 * kHalf + 0.4f});
    shapes::block(cladding, {end - 0.1f, kOpening, 0}, {0.2f, kEaves - kOpening, 2 * kHalf + 0.4f});
    shapes::hipRoof(shed.draw(Skin::Plain, rgb(0xA8432F)), {0, kEaves, 0}, {kShedLength + 1.2f, 3, 2 * kHalf + 1.6f});
    // White trim round the mouth, and its name over it.
    MeshBuilder& trim = shed.draw(Skin::Fixture, kTrim);
    for (const float side : {-1.0f, 1.0f})
        shapes::block(trim, {end + 0.02f, kFoot + 1, side * (kHalf - 0.1f)}, {0.1f, kOpening - kFoot - 1, 0.4f});
    shapes::block(trim, {end + 0.02f, kOpening - 0.3f, 0}, {0.1f, 0.3f, 2 * kHalf});
    addBoard(shed.at({end + 0.15f, 0, 0}, -90), "나루터 FERRY", {0, kOpening + 0.9f, 0}, {6, 1.1f}, rgb(0x1F8A70));
    // Inside it is dark, so that the ferry is not seen at the back of it.
    MeshBuilder& inside = shed.draw(Skin::Plain, kInside);
    for (const float side : {-1.0f, 1.0f})
        shapes::block(inside, {0, kFoot, side * (kHalf - 0.05f)}, {kShedLength - 0.1f, kEaves - kFoot - 0.05f, 0.02f});
    shapes::block(inside, {-end + 0.05f, kFoot, 0}, {0.02f, kEaves - kFoot - 0.05f, 2 * kHalf - 0.1f});
    const float top = kEaves - 0.06f;
    inside.quad({-end, top, -kHalf}, {end, top, -kHalf}, {end, top, kHalf}, {-end, top, kHalf});
    inside.quad({-end, top, kHalf}, {end, top, kHalf}, {end, top, -kHalf}, {-end, top, -kHalf});
}

void addBanks(Scenery& scenery) {
    addMeadow(scenery, {{kRiver.min.x, kRiver.min.y}, {kRiver.max.x, kSouthEdge}});
    addMeadow(scenery, {{kRiver.min.x, kNorthEdge}, {kRiver.max.x, kRiver.max.y}});
    addFerryShed(scenery, kSouthEdge);
    addFerryShed(scenery, kNorthEdge);
    addBankEdge(scenery, kSouthEdge, 1,
                {{-kBridgeHalf - 1, kBridgeHalf + 1},
                 {kSouthJettyX - kJettyWidth / 2, kSouthJettyX + kJettyWidth / 2},
                 {kJumpX - 5, kJumpX + 5}});
    addBankEdge(
        scenery, kNorthEdge, -1,
        {{-kBridgeHalf - 1, kBridgeHalf + 1}, {kNorthJettyX - kJettyWidth / 2, kNorthJettyX + kJettyWidth / 2}});
    addHill(scenery.at({kRiver.min.x - 60, 0, (kSouthEdge + kNorthEdge) / 2}), {120, 260}, 70);
}

/// What stands on the banks: the jetties, and trees, lamps and benches along both, clear of the roads.
void addBankside(Scenery& scenery) {
    addJetty(scenery, kSouthJettyX, kSouthEdge, kSouthJettyTo, kSouthBankRoad);
    addJetty(scenery, kNorthJettyX, kNorthEdge, kNorthJettyTo, kNorthBankRoad);
    // Only along the stretch that is seen from the bridge and the ferry; beyond it the banks are open grass.
    constexpr float kWest = -1000, kEast = 600;
    for (const float z : {kRiver.min.y + 8, kNorthEdge + 22}) {
        for (float x = kWest; x < kEast; x += 32) {
            if (std::abs(x) < 40 || (x > -680 && x < -420)) continue;
            Random random = scenery.at({x, 0, z}).random();
            addTree(scenery.at({x + random.range(-4, 4), 0, z + random.range(-3, 3)}),
                    random.range(0, 1) < 0.5f ? Tree::Cherry : Tree::Zelkova);
        }
    }
    for (float x = kWest + 20; x < kEast; x += 60) {
        if (std::abs(x) < 30 || (x > -680 && x < -420)) continue;
        addStreetLamp(scenery.at({x, 0, kSouthEdge - 2}, 90));
        addBench(scenery.at({x + 12, 0, kSouthEdge - 3}, 180));
        addStreetLamp(scenery.at({x, 0, kNorthEdge + 2}, 270));
    }
}

/// The ramp to the water, with its warning sign.
void addJumpRamp(Scenery& scenery) {
    const Site foot = scenery.at({kJumpX, 0, kSouthEdge - 14});
    constexpr float kLength = 12, kRise = 1.6f, kWidth = 6;
    const float pitch = -glm::degrees(std::atan2(kRise, kLength));
    const Site slope = foot.at(kZero, euler(pitch, 0, 0));
    const float run = std::hypot(kLength, kRise);
    slope.draw(Skin::Grain, rgb(0x8A8F96)).box({0, -0.15f, run / 2}, {kWidth, 0.3f, run});
    for (const float x : {-kWidth / 2, kWidth / 2})
        slope.draw(Skin::Fixture, rgb(0xF2C230)).box({x, 0.05f, run / 2}, {0.2f, 0.1f, run});
    slope.solid({0, -0.3f, run / 2}, {kWidth, 0.3f, run}, Layer::Ground);
    shapes::block(foot.draw(Skin::Masonry, kEmbankment), {0, 0, kLength - 1}, {kWidth, kRise - 0.1f, 2});
    addSign(scenery.at({kJumpX + kWidth / 2 + 1.5f, 0, kSouthEdge - 24}, 180), Sign::Slow, "점프 주의");
}

/// The ferry on its course, which starts again in the south shed as it comes into the north one.
void addFerry(Object& river, const SiteContext& site) {
    Object& course = river.addChild("FerryCourse", {kFerryX, 0, kFerryTo - 4.9f});
    Object& origin = course.addChild("FerryOrigin", {0, 0, kFerryFrom - (kFerryTo - 4.9f)});
    Object& boat = course.addChild("Ferry", origin.localPosition());
    Scenery hull(boat);
    const Site deck = hull.at(kZero);
    deck.draw(Skin::Plain, rgb(0xE8EAEC)).box({0, -1.4f, 0}, {kFerryWidth, 2.8f, kFerryLength});
    deck.draw(Skin::Plain, rgb(0xC0392B)).box({0, -2.4f, 0}, {kFerryWidth + 0.1f, 0.8f, kFerryLength + 0.1f});
    deck.draw(Skin::Grain, rgb(0x5E646B)).box({0, -0.02f, 0}, {kFerryWidth - 0.2f, 0.06f, kFerryLength - 0.2f});
    deck.solid({0, -2.8f, 0}, {kFerryWidth, 2.8f, kFerryLength}, Layer::Ground);
    for (const float end : {-1.0f, 1.0f}) {
        const float z = end * (kFerryLength / 2 - 0.4f);
        deck.draw(Skin::Fixture, rgb(0xF2C230)).box({0, 0.5f, z}, {kFerryWidth, 1, 0.15f});
        deck.solid({0, 0, z}, {kFerryWidth, 1, 0.3f});
        // A wheelhouse at each end, by the rail, on the side away from the jetty that the cars leave by there.
        const Site house = deck.at({-end * (kFerryWidth / 2 - 1.6f), 0, z - end * 2});
        shapes::block(house.draw(Skin::Plain, kWhite), kZero, {2.6f, 3.2f, 2.6f});
        shapes::block(house.draw(Skin::Lamp, rgb(0x203040)), {0, 2.2f, 0}, {2.7f, 0.8f, 2.7f});
        house.solid(kZero, {2.6f, 3.2f, 2.6f});
        house.shine({0, 3.6f, 0}, rgb(0xFFF1C9), 4);
    }
    for (float z = -kFerryLength / 2 + 4; z < kFerryLength / 2 - 3; z += 6)
        for (const float x : {-kFerryWidth / 2 + 0.3f, kFerryWidth / 2 - 0.3f})
            deck.draw(Skin::Paint, kYellowPaint).floor({x, 0.02f, z}, {0.2f, 3});
    hull.finish();

    Object& aboard = boat.addChild("FerryDeck", kUp * 1.5f).setLayer(Layer::Zone);
    aboard.add<BoxCollider>(Vec3(kFerryWidth - 0.4f, 3, kFerryLength - 1)).setTrigger(true);
    auto& ferry = aboard.add<BoatMove>();
    ferry.Boat = boat;
    ferry.BoatOriginPosition = origin;
    ferry.Velocity = kFerrySpeed;
    ferry.ParentObject = boat;
    ferry.ChildObject = site.hub.MainCar->parent();  // the whole rig, with the car or the motorbike
    keepMovable(boat);
}

MeshPtr makeShutter() {
    // Rolled down from the top of the shed's mouth, across it along x.
    constexpr float kSlat = 0.3f;
    MeshBuilder mesh;
    for (float y = 0; y > kShedFoot - kOpening; y -= kSlat) {
        mesh.color(std::fmod(-y / kSlat, 2.0f) < 1 ? rgb(0xC9CED3) : rgb(0xAEB4BA))
            .box({0, y - kSlat / 2, 0}, {2 * kShedHalf, kSlat, 0.06f});
    }
    return mesh.build();
}

/// A roller door at each shed's mouth that opens for the ferry and shuts behind it.
void addShedDoors(Object& river, Object& ferry) {
    const MeshPtr shutter = river.scene().game().assets().get<Mesh>("ferry shed door", makeShutter);
    for (const float mouth : {kSouthEdge + kShedLength, kNorthEdge - kShedLength}) {
        Object& door = river.addChild("ShedDoor", {kFerryX, 0, mouth});
        Object& roller = door.addChild("Shutter", {0, kOpening, 0});
        roller.add<MeshRenderer>(shutter, materials::glossy(kWhite, 0.3f)).mergeable = false;
        const AnimationClip roll = AnimationClip().scale("Shutter", {{0, {1, 1, 1}}, {kShedDoorTime, {1, 0.03f, 1}}});
        auto& control = door.add<ShedDoor>();
        control.door = door.add<Animator>().addState("DoorOpen", roll).addState("DoorShut", roll.reversed());
        control.vehicle = ferry;
        control.reach = kFerryLength / 2 + 1.5f * kFerrySpeed * kShedDoorTime;
    }
}

/// Whatever of the player's car reaches the water is set back on the south bank, by the ferry's yard.
void addRecovery(Object& river, const SiteContext& site) {
    Object& bank = river.addChild("RecoveryPoint", {kBankRoadEnd - 20, 0.6f, kSouthBankRoad}, euler(0, 90, 0));
    const Rect water{{kRiver.min.x, kSouthEdge}, {kRiver.max.x, kNorthEdge}};
    auto& recovery = addZone(river, "Drowning", water, kWater - 0.8f, kWater - 12).add<CarMovePoint>();
    recovery.MainCar = site.hub.MainCar;
    recovery.Position = bank;
}

void addWaterJump(Object& river, const SiteContext& site) {
    Object& zone = addZone(river, "WaterJump", {{kJumpX - 3, kSouthEdge - 3.5f}, {kJumpX + 3, kSouthEdge - 1}}, 3, 1);
    auto& jump = zone.add<WaterJumpCol>();
    jump.MainCar = site.hub.imt->rb;
    jump.Flybtn = site.hub.HoverBtn ? site.hub.HoverBtn : river.addChild("NoFlying").setActive(false);
}

}  // namespace

void addRiver(const SiteContext& site) {
    // The water, the banks and the bridge are seen from farther off than the rest of the riverside.
    Object& water = site.group.addChild("RiverWater");
    Scenery surface(water);
    layRoads(surface, riverStreets());
    addWater(surface);
    addBanks(surface);
    addBridge(surface);
    surface.finish();
    addZone(site.group, "WaterCollider", grown(kRiver, 150), 80).add<WaterCollider>().group = water;
    water.setActive(false);

    Object& river = site.group.addChild("Riverside");
    Scenery scenery(river.addChild("RiverScenery"));
    addBankside(scenery);
    addJumpRamp(scenery);
    scenery.finish();
    addFerry(river, site);
    addShedDoors(river, *river.find("FerryCourse/Ferry"));
    addRecovery(river, site);
    addWaterJump(river, site);
    // In the corner of the north yard, where the cars come off the ferry, as the Camaro's hint says.
    addGiftBox<CarGift_Camaro>(river, "CarGift_Camaro", {kBankRoadEnd - 8, 0, kNorthEdge + 18}, kGiftRed);

    // The ferry's signs come up as the car nears either end of the bridge.
    Object& signs = site.group.addChild("FerrySigns");
    Scenery boards(signs);
    for (const auto& [z, heading] : {std::pair(kRiver.min.y + 12, 0.0f), std::pair(kRiver.max.y - 12, 180.0f)}) {
        const Site place = boards.at({heading == 0 ? 13.5f : -13.5f, 0, z}, heading);
        addSignboard(place, "← 나루터 Ferry", {6, 1.4f}, 2.4f, rgb(0x1F8A70));
    }
    boards.finish();
    auto& navi = addZone(site.group, "RiverNaviChk", grown(kRiver, 60), 40).add<RiverNaviChk>();
    navi.RiverNavi.push_back(signs);
    signs.setActive(false);

    auto& zone = addZone(site.group, "RiverCollider", kRiver, 80).add<RiverCollider>();
    zone.Riverside = river;
    zone.Airport = site.group.find("Airport");
    zone.cameras = driveCameras(site.hub);
    river.setActive(false);
}

}  // namespace kb::world
