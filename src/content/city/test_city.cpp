/*
 * Builds the test city in a scene and chooses between its two uses by the stored play mode. Free
 * driving is handed to buildFreeWorld(); otherwise the road test is laid on the city in steps.
 * addTestCity() makes the streets, signals, gates and surroundings and returns the component that
 * holds them, to which the road test adds its hub, and then the navigator and the traffic.
 */
#include "content/city/test_city.h"

#include "common/play_mode.h"
#include "common/settings.h"
#include "content/city/city_scenery.h"
#include "content/navigation/navigation.h"
#include "content/road_test/road_test.h"
#include "content/road_test/test_route.h"
#include "content/streets/street_surfaces.h"
#include "content/streets/street_traffic.h"
#include "content/world/free_world.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "menu/mode_routes.h"
#include "menu/scene_moves.h"

namespace kb {
namespace {

// The lane count doubles as the number of the last lane, the one at the kerb, so this holds for
// roads of different widths.
Pose inKerbLane(const Carriageway& way, float along) {
    return way.at(along, way.laneOffset(way.lanes()));
}

DriveSettings driveSettings(const StreetNetwork& streets) {
    // Beside the parking lay-by that the city plan sets from 30 to 75 on this road.
    const Pose testCentre = inKerbLane(streets.way("A0", "A1"), 60);
    return {.start = TestRoute(streets).start(),
            .fromParking = inKerbLane(streets.way("CarPark", "Roundabout"), 30),
            // By StartPosition
            .spawnPoints = {testCentre, inKerbLane(streets.way("B1", "B2"), 175),
                            inKerbLane(streets.way("B3", "A3"), 85), inKerbLane(streets.way("B0", "A0"), 84)}};
}

/// Just inside the gate at the end of a drive. Returns whether the game has the place that it leads to.
template <class Kind>
bool addPortal(Object& parent, std::string_view name, const Carriageway& drive, int mode) {
    // Without the mode no trigger is made, and the false goes on to addGate(), which leaves the
    // barriers down.
    if (!isPlayable(parent.scene().game(), mode)) return false;
    // With a set-back of 18 this is 15 m before the end of the drive and 3 m beyond the gate, so a
    // car goes under the arch before it touches the trigger.
    Object& portal = parent.addChild(name).setPose(drive.at(drive.length() - city::kGateSetBack + 3));
    portal.setLayer(Layer::Zone).add<BoxCollider>(Vec3(2 * drive.kerbOffset(), 6, 1)).setTrigger(true);
    portal.add<Kind>();
    return true;
}

struct Exit {
    const char* from;
    const char* to;
    Destination beyond;
};
// Each pair must be a road that addExits() puts in the city plan, named outwards from the ring
// road, so that the gate stands at its far end.
constexpr Exit kExits[] = {{"W2", "WestExit", {"공항 · 산", "Airport · Mountains"}},
                           {"B4", "NorthExit", {"강변 · 기능시험장", "Riverside · Test Grounds"}},
                           {"B0", "SouthExit", {"철길 · 고속도로", "Railway · Highway"}},
                           {"E1", "EastExit1", {"모노레일 · 세차장", "Monorail · Car Wash"}},
                           {"E3", "EastExit3", {"공원 · 해변", "Park · Beach"}}};

}  // namespace

// The component's hub stays unset here; buildRoadTestCity() fills it in afterwards.
TestCity& addTestCity(Object& parent, bool freeDrive) {
    auto& testCity = parent.addChild("TestCity").add<TestCity>();
    const StreetNetwork& streets = testCity.streets;

    Scenery scenery(parent.addChild("Scenery"));
    paveStreets(scenery, streets, freeDrive ? city::kGround : city::kLand);
    paintStreets(scenery, streets);
    signStreets(scenery, streets);
    testCity.signals = StreetSignals(parent.addChild("Signals"), scenery, streets);

    const Carriageway& toCarPark = streets.way("Roundabout", "CarPark");
    const Carriageway& toPlayground = streets.way("Roundabout", "Playground");
    city::addGate(scenery, toCarPark, {"한빛마트 주차장", "Hanbit Mart Parking"},
                  addPortal<ParkingEnter>(parent, "ParkingEnter", toCarPark, PlayMode::Parking));
    city::addGate(scenery, toPlayground, {"자동차 놀이터", "Playground"},
                  addPortal<PlayEnter>(parent, "PlayEnter", toPlayground, PlayMode::Playground));
    for (const Exit& exit : kExits) city::addGate(scenery, streets.way(exit.from, exit.to), exit.beyond, freeDrive);
    if (freeDrive) {
        city::addEdge(scenery, streets);
        city::addVerge(scenery);
    } else {
        city::addOutskirts(scenery, streets);
    }
    city::addDistricts(scenery, streets);
    city::addSchoolBells(parent.addChild("SchoolBells"), streets);
    // Comes after the last call that draws into this scenery.
    scenery.finish();
    return testCity;
}

SceneBuild buildRoadTestCity(Scene& scene) {
    TestCity& testCity = addTestCity(scene.root(), false);
    const StreetNetwork& streets = testCity.streets;
    co_yield 0.7f;

    // The hub has to exist before the next two steps: the navigator is added to it, and the
    // traffic takes its CarDistance.
    testCity.hub = addRoadTest(scene, streets, testCity.signals, driveSettings(streets));
    addNavigator(*testCity.hub, streets);
    addTraffic(scene.add("Traffic"), streets, testCity.signals, *testCity.hub->CarDistance);
}

// Not a coroutine itself: the mode is read at the call, and the chosen builder's steps are passed
// back as they are.
SceneBuild buildTestCity(Scene& scene) {
    if (isFreeDrive(scene.game().store().get(keys::kPlayMode)))
        return buildFreeWorld(scene, driveSettings(testCityStreets()));
    return buildRoadTestCity(scene);
}

}  // namespace kb
