#include "content/city/test_city.h"

#include "car/car_controller.h"
#include "content/city/city_scenery.h"
#include "content/navigation/navigation.h"
#include "content/road_test/road_test.h"
#include "content/streets/street_surfaces.h"
#include "content/streets/street_traffic.h"
#include "engine/physics/collider.h"
#include "menu/mode_routes.h"
#include "menu/scene_moves.h"

namespace kb {
namespace {

Pose inKerbLane(const Carriageway& way, float along) {
    return way.at(along, way.laneOffset(way.lanes()));
}

DriveSettings driveSettings(const StreetNetwork& streets) {
    const Pose testCentre = inKerbLane(streets.way("A0", "A1"), 60);
    return {.fromParking = inKerbLane(streets.way("CarPark", "Roundabout"), 30),
            // By StartPosition
            .spawnPoints = {testCentre, inKerbLane(streets.way("B1", "B2"), 180),
                            inKerbLane(streets.way("B3", "A3"), 85), inKerbLane(streets.way("B0", "A0"), 90)}};
}

/// Just inside the gate at the end of a drive. Returns whether the game has the place that it leads to.
template <class Kind>
bool addPortal(Scene& scene, std::string_view name, const Carriageway& drive, int mode) {
    if (!isPlayable(scene.game(), mode)) return false;
    Object& portal = scene.add(name).setPose(drive.at(drive.length() - city::kGateSetBack + 3)).setLayer(Layer::Zone);
    portal.add<BoxCollider>(Vec3(2 * drive.kerbOffset(), 6, 1)).setTrigger(true);
    portal.add<Kind>();
    return true;
}

}  // namespace

SceneBuild buildTestCity(Scene& scene) {
    auto& testCity = scene.add("TestCity").add<TestCity>();
    const StreetNetwork& streets = testCity.streets;

    Scenery scenery(scene.add("Scenery"));
    paveStreets(scenery, streets, city::kLand);
    paintStreets(scenery, streets);
    signStreets(scenery, streets);
    testCity.signals = StreetSignals(scene.add("Signals"), scenery, streets);
    co_yield 0.2f;

    const Carriageway& toCarPark = streets.way("Roundabout", "CarPark");
    const Carriageway& toPlayground = streets.way("Roundabout", "Playground");
    city::addGate(scenery, toCarPark, {"한빛마트 주차장", "Hanbit Mart Parking"},
                  addPortal<ParkingEnter>(scene, "ParkingEnter", toCarPark, PlayMode::Parking));
    city::addGate(scenery, toPlayground, {"자동차 놀이터", "Playground"},
                  addPortal<PlayEnter>(scene, "PlayEnter", toPlayground, PlayMode::Playground));
    city::addOutskirts(scenery, streets);
    city::addDistricts(scenery, streets);
    co_yield 0.5f;
    scenery.finish();
    co_yield 0.7f;

    testCity.hub = addRoadTest(scene, streets, testCity.signals, driveSettings(streets));
    addNavigator(*testCity.hub, streets);
    addTraffic(scene.add("Traffic"), streets, testCity.signals, testCity.hub->imt->object());
}

}  // namespace kb
