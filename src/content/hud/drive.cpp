#include "content/hud/drive.h"

#include "content/hud/hud_builders.h"
#include "presentation/look_around.h"
#include "presentation/wheel_skidmarks.h"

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

/// From back to front.
void addHud(GearSwich& hub, const CarRig& rig, const DriveSettings& settings) {
    using namespace hud;
    Scene& scene = hub.scene();
    hub.CanvasUP = addCanvas(scene, "CanvasUP", kMirrorOrder);
    hub.CanvasDOWN = addCanvas(scene, "CanvasDOWN", kMirrorOrder);
    addLookAround(*hub.CanvasDOWN, rig);
    addMirrors(*hub.CanvasUP, rig.mirrors);
    addMirrors(*hub.CanvasDOWN, rig.mirrors);

    hub.CanvasCar = addCanvas(scene, "CanvasCar", kControlOrder);
    hub.Panel = addRect(*hub.CanvasCar, "Panel").object();
    addBelts(hub);
    addSteeringWheel(hub, rig);
    addSpeedometer(hub);
    addDashboardSpeed(hub, rig);
    addPedals(hub);
    addGearLever(hub);
    addGearStick(hub);
    addSwitches(hub, rig);
    addReadouts(hub);
    hub.Displays = addRect(*hub.Panel, "Displays").object();
    addPartButtons(hub, rig);
    addHoverButton(hub, rig);
    addNitroButton(hub, rig);
    addHints(hub, rig);
    addHandlingSliders(hub, rig.tuning);
    addTyreButton(hub, rig.index);
    addPauseMenu(hub, settings);

    addCourseFaultPanel(hub, settings);
    addFades(hub);
}

}  // namespace

GearSwich& addDrive(Scene& scene, const DriveSettings& settings) {
    auto& hub = scene.add("GearSwich").add<GearSwich>();
    hub.checkScene = settings.test;
    hub.keyready = settings.keyready;

    const CarRig rig = addCarRig(scene, hub, settings.start);
    addStartPoints(rig, settings);
    hud::addCockpitSounds(hub);
    addHud(hub, rig, settings);
    for (const Ref<WheelSkidmarks>& skids : rig.skids) skids->TSmoke = hub.TireSliderSM;
    return hub;
}

}  // namespace kb
