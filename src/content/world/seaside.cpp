// The seaside east of the city: a road from the ring road's east side to a roundabout, and from there drives to the
// park's gate, to the promenade above the beach and to a lookout. The sea beyond the beach runs on to the horizon.

#include "content/pickups/pickups.h"
#include "content/scenery/furniture.h"
#include "content/scenery/ground.h"
#include "content/scenery/plants.h"
#include "content/scenery/signs.h"
#include "content/streets/street_surfaces.h"
#include "content/world/seaside_parts.h"
#include "content/world/site_kit.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "menu/gifts.h"
#include "world/zones/area_zones.h"

namespace kb::seaside {
namespace {

constexpr Vec2 kCircle{960, 370};
constexpr Vec2 kPromenadeEnd{1240, 370};
constexpr Vec2 kLookout{960, 250};
constexpr float kZoneTop = 7;  // of the triggers at the gate and the beach, which reach a metre below the ground

StreetPlan plan() {
    const world::Approach& approach = world::kSeasideApproaches[0];
    StreetPlan plan;
    plan.junctions = {world::endAt("SeasideGate", approach),
                      {"SeasideCircle", JunctionKind::Roundabout, kCircle, "해변 로터리"},
                      {"ParkGate", JunctionKind::End, kParkGate - Vec2(0, 10)},
                      {"Promenade", JunctionKind::End, kPromenadeEnd},
                      {"Lookout", JunctionKind::End, kLookout}};
    plan.roads = {{"SeasideGate", "SeasideCircle", approach.kind},
                  {"SeasideCircle", "ParkGate", RoadKind::Drive},
                  {"SeasideCircle", "Promenade", RoadKind::Drive},
                  {"SeasideCircle", "Lookout", RoadKind::Drive}};
    return plan;
}

/// The turning places at the ends of the drives, and the paving that runs on from them.
void addTurningPlaces(Scenery& scenery) {
    const Vec3 lookout(kLookout.x, 0.02f, kLookout.y - 14);
    addPatch(scenery, paths::arc(lookout, 16, 0, 360), Surface::Asphalt);
    // Where the drive south ends, benches look out over the wind farm.
    for (const float bearing : {165.0f, 190.0f, 215.0f}) {
        const Vec3 seat = lookout + euler(0, bearing, 0) * kForward * 19.0f;
        addBench(scenery.at(seat, bearing + 180));
    }
    for (const float bearing : {220.0f, 245.0f, 295.0f, 320.0f}) {
        addShrub(scenery.at(lookout + euler(0, bearing, 0) * kForward * 18.5f), 1.8f,
                 bearing > 300 ? kAzalea : kShrubGreen);
    }
    addSignboard(scenery.at(lookout + Vec3(-12, 0, 16)), "해변 풍력단지  Seaside Wind Farm", {8, 1.2f}, 2.4f,
                 kSignGreen);
    addPatch(scenery, paths::loop({{kPromenadeEnd.x - 2, 320}, {kPromenadeWest, 420}}, 6, 0.02f), Surface::Blocks);
    addPatch(scenery, paths::loop({{kParkGate.x - 7, kParkGate.y - 12}, {kParkGate.x + 7, kParkGate.y + 2}}, 0, 0.02f),
             Surface::Blocks);
}

/// The sun over the city, which the park's own sun replaces while the car is inside: the same light as the sky's.
Object& addCitySun(Object& parent) {
    const Vec3 toSun = environmentOf(parent.scene()).toSun;
    Object& sun = parent.addChild("citysun", kZero, lookRotation(-normalized(toSun)));
    sun.add<Light>(LightKind::Sun).color = kWhite;
    return sun;
}

}  // namespace

const StreetNetwork& streets() {
    static const StreetNetwork network(plan());
    return network;
}

}  // namespace kb::seaside

namespace kb::world {

void addSeaside(const SiteContext& site) {
    using namespace seaside;
    Object& root = site.group.addChild("Seaside");
    Scenery scenery(root.addChild("Scenery"));
    const Rect land{kSeaside.min, {kWaterline + 6, kSeaside.max.y}};
    addGround(scenery, {land.min, {kPromenadeEast, land.max.y}}, Surface::Grass, kMeadow);
    paveStreets(scenery, streets(), land);
    paintStreets(scenery, streets());
    signStreets(scenery, streets());
    addTurningPlaces(scenery);

    const Park park = addPark(root);
    const Shore shore = addShore(root, scenery);
    addProps(park.group, scenery, site);
    scenery.finish();
    // Where the showroom's hints send the player: on the path between the park's ponds, and along the sand.
    addGiftBox<CarGift_Bike>(root, "CarGift_Bike", {kParkGate.x, 0, 600}, kGiftGreen);
    addGiftBox<CarGift_G70>(root, "CarGift_G70", {kWaterline - 40, 0, kPromenadeEnd.y + 60}, kGiftBlue);

    // The park is shown from the moment the car comes in at the gate; leaving the seaside puts the city's sun back.
    Object& sun = addCitySun(root);
    Object& zones = root.addChild("Zones");
    auto& parkZone = addZone<ParkCollider>(zones, "ParkCollider", grown(kSeaside, -2), 29, -1);
    parkZone.Park = park.group;
    parkZone.DayNightSystem = park.dayNight;
    parkZone.citysun = sun;

    // Into the park through its gate, the day and night; back out of it, the city's fixed sun.
    // The way out is wide, so that no car leaves the gate by its side without passing through it.
    const Rect inside{{kParkGate.x - 8, kParkGate.y + 6}, {kParkGate.x + 8, kParkGate.y + 10}};
    const Rect outside{{kParkGate.x - 16, kParkGate.y - 18}, {kParkGate.x + 16, kParkGate.y - 1}};
    for (DayNightZone* zone :
         {static_cast<DayNightZone*>(&addZone<DayNightSW>(zones, "DayNightSW", inside, kZoneTop, -1)),
          static_cast<DayNightZone*>(&addZone<DayNightOut>(zones, "DayNightOut", outside, kZoneTop, -1))}) {
        zone->DayNightSystem = park.dayNight;
        zone->citysun = sun;
        zone->Seaoff = shore.glint;
    }

    auto& beach = addZone<BeachChk>(
        zones, "BeachChk", {{kPromenadeWest - 60, kSeaside.min.y}, {kWaterline + 6, kSeaside.max.y}}, kZoneTop, -1);
    beach.BeachSet = shore.beachSet;
    beach.BeachSet2 = shore.nearSea;
    beach.Sea = shore.openSea;
}

}  // namespace kb::world
