/*
 * Assembles the player's vehicle under "CarSet" and ties its parts to the controller and the
 * drive's hub. addCarRig makes the car object, controller and model, then passes one CarRig
 * through the rig functions, which add components and pick up what earlier steps left there. The
 * chassis comes first because it makes the rigid body and wheels that the paint marker and cameras
 * use. Damage follows the cameras because it reads hub.DownCamera.
 */
#include "content/rig/car_rig.h"

#include "car/paint_pos.h"
#include "common/layers.h"
#include "common/settings.h"
#include "common/tags.h"
#include "content/rig/rig_parts.h"
#include "drivescene/gear_swich.h"
#include "engine/game.h"
#include "presentation/cabin_wheel.h"

namespace kb {
namespace {

// The extra parts are looked up by the stored index, so the saloon shown for the motorbike is
// asked only for its steering wheel and wipers.
void wireMovingParts(const CarRig& rig) {
    CarControleScriptAndroid& controller = *rig.controller;
    Object& body = *rig.model.body;
    controller.body = body;
    body.find("Interior/SteeringWheel")->add<CabinWheel>().imt = controller;
    controller.WiperSW = body.find("Wipers")->get<Animator>();
    if (rig.index == Car::Bugatti) controller.SpoilerAnim = body.find("Spoiler")->get<Animator>();
    if (rig.index == Car::Mclaren) controller.SpoilerAnim = body.find("U_SSC03/Wing/Body03")->get<Animator>();
    if (rig.index == Car::Sian) {
        controller.SpoilerAnim = body.find("Body03")->get<Animator>();
        controller.SianOpenCar = body.find("Body09");
        for (const char* path : {"CaliperFL", "CaliperFR", "CaliperRL", "CaliperRR"}) {
            controller.calipers.push_back(body.find(path));
        }
    }
}

}  // namespace

CarRig addCarRig(Scene& scene, GearSwich& hub, const Pose& onGround) {
    CarRig rig{.index = storedCar(scene.game().store()), .set = scene.add("CarSet")};
    const int shown = rig.index == Car::Motorbike ? Car::Accent : rig.index;
    rig.tuning = tuningOf(rig.index);
    rig.car = rig.set->addChild("Car").setLayer(Layer::MainCar);
    rig.car->tag = tags::kMainCar;
    rig.controller = rig.car->add<CarControleScriptAndroid>();
    rig.model = addVehicle(*rig.car, shown);
    rig.car->setPose(originAbove(onGround, rig.model.layout));

    rig.controller->imt2 = hub;
    hub.imt = rig.controller;
    hub.MainCar = hub.CarPack = rig.car;
    hub.InsideViewG = rig.model.body->find("InsideView");
    wireMovingParts(rig);

    // Measured for the body that is shown, since the box and mirrors must fit that model; the
    // tuning above goes by the stored index.
    const FittingPlaces places = fittingPlaces(shown, rig.model.layout);
    rig::addChassis(rig, places);
    addPaintPos(*rig.model.body, *rig.controller->rb);
    rig::addBeepers(rig, hub, places);
    rig::addLamps(rig, hub);
    rig::addFlames(rig, hub);
    rig::addSounds(rig, hub);
    rig::addSkids(rig, hub);
    rig::addHover(rig);
    rig::addCameras(rig, hub);
    rig::addMirrors(rig, places);
    rig::addDamage(rig, hub);
    if (rig.index == Car::Motorbike) {
        rig.controller->rb->setKinematic(true);  // hidden from the start, and kept still
    } else {
        rig::addShadow(*rig.set, *rig.car, rig.model.layout);
    }
    return rig;
}

void addPaintPos(Object& body, RigidBody& rb) {
    Object& marker = *body.find("PaintPos");
    auto& paintPos = marker.add<PaintPos>();
    paintPos.rb = rb;
    paintPos.lp = marker.localPosition();
}

// groundY is the ground's height seen from the origin: at -0.5 the origin lands 0.5 m from the
// ground along the pose's own up, so a slope tilts the offset too.
Pose originAbove(const Pose& onGround, const VehicleLayout& layout) {
    return {onGround.position - onGround.rotation * kUp * layout.groundY, onGround.rotation};
}

// Hangs on the set, not on the car, so that the marker stays put when the car drives off.
Object& addStartPoint(const CarRig& rig, std::string_view name, const Pose& onGround) {
    return rig.set->addChild(name).setPose(originAbove(onGround, rig.model.layout));
}

}  // namespace kb
