#include "content/road_test/road_test.h"

#include "car/car_controller.h"
#include "content/road_test/test_builders.h"
#include "engine/physics/collider.h"

namespace kb {
namespace {

/// The forward sensor disqualifies, and it looks out from the middle of the car. It must not reach the car ahead in an
/// ordinary queue.
void fitForwardSensor(CarControleScriptAndroid& car) {
    constexpr float kTooClose = 1.5f;  // metres from the bumper
    const BoxCollider& body = *car.object().get<BoxCollider>();
    car.sensorLength = body.center().z + body.size().z / 2 + kTooClose;
}

}  // namespace

GearSwich& addRoadTest(Scene& scene, const StreetNetwork& streets, const StreetSignals& signals,
                       DriveSettings settings) {
    using namespace road_test;
    const TestRoute route(streets);
    Object& test = scene.add("RoadTest");
    auto& scorer = test.add<SceneJuhang>();  // before the hub, so that it starts first

    settings.start = route.start();
    GearSwich& hub = addDrive(scene, settings);
    hub.imt4 = scorer;
    scorer.imt3 = hub;
    scorer.MainCar = hub.MainCar;
    addScorerHud(scorer, settings);
    fitForwardSensor(*hub.imt);

    const Zones zones(test.addChild("Zones"), scorer);
    bool afterUTurn = false;
    for (const Stage& stage : route.stages) {
        addLaneZones(zones, stage, std::exchange(afterUTurn, stage.turn == Instruction::TurnAround));
    }
    addSchoolZones(zones, streets);
    addWarnings(zones, streets);
    addCrossingZones(zones, route, signals);
    addStartZones(zones, route);
    addFinishZones(zones, route);
    addStoppedTrucks(zones, route);
    addGuidance(zones, route, addDistancePanel(hub));
    addLaneSigns(test.addChild("Signs"), route);
    return hub;
}

void addFreeDrivingZones(Object& parent, GearSwich& hub, const StreetNetwork& streets) {
    const road_test::Zones zones(parent.addChild("Zones"), hub);
    road_test::addSchoolZones(zones, streets);
    road_test::addWarnings(zones, streets);
}

}  // namespace kb
