#include "content/hud/drive.h"

#include "common/play_mode.h"
#include "common/settings.h"
#include "common/start_position.h"
#include "content/hud/hud_builders.h"
#include "content/rig/walking_driver.h"
#include "content/streets/street_traffic.h"
#include "engine/game.h"
#include "engine/physics/rigid_body.h"
#include "presentation/look_around.h"
#include "presentation/wheel_skidmarks.h"
#include "world/distance_link.h"

namespace kb {
namespace {

void addStartPoints(const CarRig& rig, const DriveSettings& settings) {
    CarControleScriptAndroid& car = *rig.controller;
    rig.car->tag = settings.tag;
    for (const Pose& spawn : settings.spawnPoints) {
        car.CarFirstPosition.push_back(addStartPoint(rig, "CarFirstPosition", spawn));
    }
    if (settings.fromParking) car.PositionPark = addStartPoint(rig, "PositionPark", *settings.fromParking);
    if (settings.busStart) car.Position_Bus = addStartPoint(rig, "Position_Bus", *settings.busStart);
}

/// A drag anywhere between the controls turns the driver's head.
void addLookAround(UiParent interiorCanvas, const CarRig& rig) {
    Control& area = addTouchArea(interiorCanvas, "LookAround");
    auto& lookSwitch = area.object().add<DragCamera2>();
    lookSwitch.cm = rig.lookAround;
    area.onDown.add(lookSwitch, [&lookSwitch] { lookSwitch.EnableDrag(true); });
    area.onUp.add(lookSwitch, [&lookSwitch] { lookSwitch.EnableDrag(false); });
}

/// It starts with the car, and follows the vehicle chosen once both have been placed.
Ref<Object> addDistanceReference(Scene& scene, const CarRig& rig) {
    rig.car->addChild("CarDistanceObj_Car");
    Object& reference = scene.add("CarDistance", rig.car->position());
    reference.add<RigidBody>().setKinematic(true);
    reference.add<CarDistanceLink>();
    addTrafficDetector(reference);
    return reference;
}

/// Where the motorbike starts, for each start position that can be stored: the drive's own, or else the one place
/// where this drive begins.
std::vector<Pose> bikeStarts(int mode, const DriveSettings& settings) {
    if (mode == PlayMode::FreeDrive && !settings.spawnPoints.empty()) return settings.spawnPoints;
    const Pose& start =
        mode == PlayMode::FreeDriveFromParking ? settings.fromParking.value_or(settings.start) : settings.start;
    return std::vector<Pose>(kStartPositionCount, start);
}

/// The motorbike stands beside the hidden car, and takes the hub's place for it.
BikeRig addBike(GearSwich& hub, CarRig& rig, const DriveSettings& settings) {
    BikeRig bike = addBikeRig(rig, settings.start, bikeStarts(hub.game().store().get(keys::kPlayMode), settings));
    hub.BikePack = bike.pack;
    hub.BikeCamera = bike.camera->object();
    hub.BikeBody = bike.model.body;
    hub.BikePositionPark = rig.set->addChild("BikePositionPark").setPose(settings.fromParking.value_or(settings.start));
    return bike;
}

void addCarControls(GearSwich& hub, const CarRig& rig) {
    using namespace hud;
    addBelts(hub);
    addSteeringWheel(hub, rig);
    addSpeedometer(hub);
    addDashboardSpeed(hub, rig);
    addPedals(hub);
    addGearLever(hub);
    addGearStick(hub);
    addSwitches(hub, rig);
    addHelpLine(hub);
}

/// What only some vehicles have, and the hints that point at the controls.
void addCarExtras(GearSwich& hub, const CarRig& rig) {
    using namespace hud;
    addPartButtons(hub, rig);
    addHoverButton(hub, rig);
    addNitroButton(hub, rig);
    addHints(hub, rig);
    addHandlingSliders(hub, rig.tuning);
    addTyreButton(hub, rig.index);
}

/// From back to front.
void addHud(GearSwich& hub, const CarRig& rig, const std::optional<BikeRig>& bike, const DriveSettings& settings) {
    using namespace hud;
    Scene& scene = hub.scene();
    hub.CanvasUP = addCanvas(scene, "CanvasUP", kMirrorOrder);
    hub.CanvasDOWN = addCanvas(scene, "CanvasDOWN", kMirrorOrder);
    addLookAround(*hub.CanvasDOWN, rig);
    addMirrors(*hub.CanvasUP, rig.mirrors);
    addMirrors(*hub.CanvasDOWN, rig.mirrors);

    // With the motorbike the car's controls are built all the same, hidden, since the hub keeps hold of them.
    hub.CanvasCar = addCanvas(scene, "CanvasCar", kControlOrder);
    hub.Panel = addRect(*hub.CanvasCar, "Panel").object();
    addCarControls(hub, rig);
    if (bike) {
        addCarExtras(hub, rig);
        addBikeControls(hub, *bike);  // whose panel becomes the hub's
    }
    addReadouts(hub);
    hub.Displays = addRect(*hub.Panel, "Displays").object();
    if (!bike) addCarExtras(hub, rig);  // over the scene's displays
    addPauseMenu(hub, settings);

    addCourseFaultPanel(hub, settings);
    addFades(hub);
}

}  // namespace

GearSwich& addDrive(Scene& scene, const DriveSettings& settings) {
    auto& hub = scene.add("GearSwich").add<GearSwich>();
    hub.checkScene = settings.test;
    hub.keyready = settings.keyready;

    CarRig rig = addCarRig(scene, hub, settings.start);
    addStartPoints(rig, settings);
    const std::optional<BikeRig> bike =
        rig.index == Car::Motorbike ? std::optional(addBike(hub, rig, settings)) : std::nullopt;
    hub.CarDistance = addDistanceReference(scene, rig);
    hud::addCockpitSounds(hub);
    addHud(hub, rig, bike, settings);
    if (isWalkOutCar(rig.index)) addWalkingDriver(hub, rig);
    for (const Ref<WheelSkidmarks>& skids : rig.skids) skids->TSmoke = hub.TireSliderSM;
    return hub;
}

}  // namespace kb
