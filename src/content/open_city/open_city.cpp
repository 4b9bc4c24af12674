#include "content/open_city/open_city.h"

#include "car/car_controller.h"
#include "content/city/city_scenery.h"
#include "content/hud/drive.h"
#include "content/open_city/open_city_scenery.h"
#include "content/pickups/pickups.h"
#include "content/streets/street_surfaces.h"
#include "content/streets/street_traffic.h"
#include "engine/game.h"
#include "engine/render/light.h"
#include "engine/scene/assets.h"
#include "menu/gifts.h"

namespace kb {
namespace {

using namespace open_city;

constexpr Color kBeam = rgb(0xfff1d6);
constexpr Color kTail = rgb(0xff3020, 0.45f);

/// Low over the hills behind the town, so that the towers stand against the glow of the bay.
void addMoon(Scene& scene) {
    auto& moon = scene.add("Moon", kZero, euler(35, 160, 0)).add<Light>(LightKind::Sun);
    moon.color = rgb(0xaebbe0);
    moon.intensity = 0.1f;
}

/// Headlamps lit, with halos seen from ahead and a pool of light on the road before the bumper; tail lamps aglow.
void lightHeadlamps(AICAR& car) {
    Object& lamps = *car.object().find("Model/Model/HeadLight");
    lamps.setActive(true);
    const Bounds lens = lamps.get<MeshRenderer>()->mesh->bounds();
    for (const float x : {lens.min.x + 0.15f, lens.max.x - 0.15f}) {
        const Vec3 middle = lamps.pointToWorld({x, lens.center().y, lens.max.z + 0.06f});
        lamps.addChild("Halo")
            .setPosition(middle)
            .setRotation(car.object().rotation())
            .add<Glow>(kBeam.withAlpha(0.8f), 0.8f)
            .directional = true;
    }
    // The tail lamps glow dimly too, and the brake lamps brighter over them.
    for (const char* name : {"BrakeLightL", "BrakeLightR"}) {
        Object& lamp = *car.object().find(std::string("Model/Model/BrakeLights/") + name);
        const Bounds tail = lamp.get<MeshRenderer>()->mesh->bounds();
        car.object()
            .addChild("TailGlow")
            .setPosition(lamp.pointToWorld({tail.center().x, tail.center().y, tail.min.z - 0.06f}))
            .setRotation(car.object().rotation() * euler(0, 180, 0))
            .add<Glow>(kTail, 0.55f)
            .directional = true;
    }
    const Vec3 nose = car.object().pointToLocal(lamps.pointToWorld(lens.center()));
    auto& pool = car.object().addChild("HeadlampPool", {0, -0.5f, nose.z + 5.5f}).add<MeshRenderer>();
    pool.mesh = car.game().assets().get<Mesh>("headlamp pool", [] {
        return MeshBuilder().color(kBeam.withAlpha(0.35f)).floor(kZero, {4.5f, 9}).build();
    });
    dress(pool, Skin::LightPool, Hour::Night);
}

/// Puts the pool on the road: a car's origin is at the height of its ray.
void settlePools(Object& traffic) {
    for (AICAR* car : traffic.getAllBelow<AICAR>()) {
        const Ref<Object> pool = car->object().find("HeadlampPool");
        const Vec3 wheel = car->object().pointToLocal(car->wheels[0]->object().position());
        pool->setLocalPosition({0, wheel.y - car->wheels[0]->restHeight() + 0.04f, pool->localPosition().z});
    }
}

SceneBuild buildOpenCity(Scene& scene, Hour hour) {
    auto& city = scene.add("OpenCity").add<OpenCity>();
    const StreetNetwork& streets = city.streets;
    if (hour == Hour::Night) addMoon(scene);

    Scenery scenery(scene.add("Scenery"), hour);
    paveStreets(scenery, streets, kLand);
    paintStreets(scenery, streets);
    signStreets(scenery, streets);
    city.signals = StreetSignals(scene.add("Signals"), scenery, streets);
    co_yield 0.2f;

    addQuarters(scenery, streets);
    addWaterfront(scenery, streets);
    addSurroundings(scenery, streets);
    city::addSchoolBells(scene.add("SchoolBells"), streets);
    co_yield 0.5f;
    scenery.finish();
    co_yield 0.7f;

    city.hub = addDrive(scene, {.start = start()});
    Object& traffic = scene.add("Traffic");
    addTraffic(traffic, streets, city.signals, *city.hub->CarDistance);
    // At the end of the pier, where the ferry would berth.
    const Carriageway& pier = streets.way(kRoundabout, kPier);
    addGiftBox<CarGift_Mclaren>(scene.root(), "CarGift_Mclaren", pier.at(pier.length() - 25).position, kGiftOrange);
    if (hour == Hour::Day) co_return;
    // By night only, half-way along the street under the hill, as the roadster's hint says.
    const Carriageway& hillStreet = streets.way("Q3", "R3");
    addGiftBox<CarGift_VenenoRs>(scene.root(), "CarGift_VenenoRs",
                                 hillStreet.at(hillStreet.length() / 2, hillStreet.laneOffset(1)).position, kGiftBlue);
    for (AICAR* car : traffic.getAllBelow<AICAR>()) lightHeadlamps(*car);
    settlePools(traffic);
}

}  // namespace

Pose open_city::start() {
    const Carriageway& way = openCityStreets().way("Q0", "Q1");
    return way.at(60, way.laneOffset(way.lanes()));
}

SceneBuild buildOpenCityDay(Scene& scene) {
    return buildOpenCity(scene, Hour::Day);
}

SceneBuild buildOpenCityNight(Scene& scene) {
    return buildOpenCity(scene, Hour::Night);
}

}  // namespace kb
