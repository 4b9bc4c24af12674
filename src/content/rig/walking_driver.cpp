#include "content/rig/walking_driver.h"

#include "common/layers.h"
#include "common/play_mode.h"
#include "common/settings.h"
#include "common/tags.h"
#include "content/hud/hud_layout.h"
#include "content/onfoot/character_rig.h"
#include "drivescene/gear_swich.h"
#include "engine/animation/animator.h"
#include "engine/game.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/widgets.h"
#include "onfoot/camera_controller.h"
#include "onfoot/character.h"
#include "onfoot/gui.h"
#include "onfoot/interaction_car.h"

namespace kb {
namespace {

constexpr float kRim = 0.175f;          // of every steering wheel, metres
constexpr float kBesideTheDoor = 1.2f;  // from the seat's middle, clear of the open door's sweep
constexpr float kBehindTheSeat = 0.2f;
constexpr Vec3 kWalkUp{-1.6f, 0, -2.6f};  // where the drive's walk begins, from where the driver gets in
constexpr Vec3 kReach{9, 3, 12};          // of the trigger that lists the car, about its middle
constexpr float kOverTheCar = 10;         // the on-foot view draws over the car's

Driver storedDriver(const Store& store) {
    return isWomanDriver(store) ? Driver::Woman : Driver::Man;
}

/// Sets the driver down beside the car once the car has been put where the drive begins.
class WalkUpStart : public Component {
public:
    Ref<Object> walker;
    Ref<Object> door;  ///< Where the driver gets in.

private:
    void onStart() override { walker->setPose({door->pointToWorld(kWalkUp), door->rotation()}); }
};

Animator& driversDoor(const VehicleModel& model) {
    for (Animator* animator : model.body->getAllBelow<Animator>()) {
        if (animator->hasState("DoorIn")) return *animator;
    }
    throw Miss("the driver's door has no passage");
}

/// Gives the clicks of the menu's button `name` to `hub`'s `handler`, in place of the on-foot menus' own `own`.
void rebind(Object& menu, std::string_view name, void (CGUI::*own)(), GearSwich& hub, void (GearSwich::*handler)()) {
    Control& button = Control::of(*menu.find(name));
    button.onClick.remove(*menu.tryGetAbove<CGUI>(), own);
    button.onClick.add(hub, handler);
}

/// Beside a car, the on-foot pause menu is the drive's: it silences the drive and leaves the world going, and its
/// buttons start the drive again, go home or quit as the driving menu's do.
void bindFootMenu(GearSwich& hub, Object& menus) {
    CGUI& gui = *menus.get<CGUI>();
    Control& open = Control::of(*menus.find("Gameplay/MenuBtn"));
    open.onClick.remove(gui);
    open.onClick.add(hub, &GearSwich::pausePerson);
    hub.CMenuBtn = open.object();
    Object& menu = *menus.find("OnFootPause/Menu");
    rebind(menu, "Play", &CGUI::Play, hub, &GearSwich::continuebtnPerson);
    rebind(menu, "Restart", &CGUI::Restart, hub, &GearSwich::playagainbtnPerson);
    rebind(menu, "Quit", &CGUI::Exit, hub, &GearSwich::escapebtn);
    // As at the wheel, it leads back to the showroom; below the quality list, beside the quit.
    addButton(menu, "HOMEButton", at(kTopRight, {-36, -264}, {300, 64}), term("pause.home"))
        .onClick.add(hub, &GearSwich::homebtn);
}

}  // namespace

void addWalkingDriver(GearSwich& hub, const CarRig& rig) {
    Scene& scene = hub.scene();
    const Store& store = scene.game().store();
    const VehicleLayout& layout = rig.model.layout;
    const Vec3 seat = layout.seat;
    Object& body = *rig.model.body;

    // Seated: each figure holds this car's own wheel at this car's own seat.
    Object& seated = body.addChild("CarInPerson");
    Object& wheel = *body.find("Interior/SteeringWheel");
    hub.CarInActive = addSeatedDriver(seated, "CarInActive", {seat, kNoRotation}, Driver::Man, wheel, kRim).root;
    hub.CarInActiveWoman =
        addSeatedDriver(seated, "CarInActiveWoman", {seat, kNoRotation}, Driver::Woman, wheel, kRim).root;
    const Driver who = storedDriver(store);
    hub.CarInActive->setActive(who == Driver::Man);
    hub.CarInActiveWoman->setActive(who == Driver::Woman);
    hub.CarInPerson = seated;
    hub.SeatPlace = seat;

    // Where the driver stands to get in, facing the way the car does, and is carried while seated.
    Object& start = body.addChild("PersonPosition", {seat.x - kBesideTheDoor, layout.groundY, seat.z - kBehindTheSeat})
                        .setLayer(Layer::PersonZone);
    auto& startCollider = start.add<BoxCollider>(Vec3(0.5f, 2, 0.5f), Vec3(0, 1, 0));
    startCollider.setTrigger(true);
    hub.PersonPosition = start;

    Object& reach = rig.car->addChild("GetIn").setLayer(Layer::PersonZone);
    reach.tag = tags::kFreeJuhang;
    auto& listing = reach.add<BoxCollider>(kReach, layout.body.center());
    listing.setTrigger(true);
    auto& car = reach.add<InteractionCar>();
    car.interactionStartCollider = startCollider;
    car.isInterruptable = true;
    car.animatorTriggerStart = "GetInVehicle";
    car.frontLeftDoor = driversDoor(rig.model);
    car.imt2 = hub;
    car.bc = listing;
    auto& carView = start.addChild("CameraCenter", {0.4f, 1.3f, 0}).add<CameraOrbitCenterInfo>();
    carView.normalOffset = {0, 0.4f, -4.2f};
    car.cameraCenter = carView;
    car.frontLeftDoor->onMessage.add(car, [&car](std::string_view name) {
        if (name == "perchk") car.perchk();
    });

    // On foot: the stick, the buttons and the menus are the on-foot HUD's panel, over which a wait may come.
    Canvas& controls = addCanvas(scene, "CanvasPerson", hud::kControlOrder);
    Object& person = addRect(controls, "Panel_Person").object();
    hub.Panel_Person = person;
    Object& target = scene.add("CharacterMoveTarget");
    Object& onFoot = scene.add("Character");
    const Vec3 seatFromThere = seat - start.localPosition();
    const CharacterRig walker = addCharacterOnFoot(scene, {start.pointToWorld(kWalkUp), rig.car->rotation()}, who,
                                                   person, target, &onFoot, seatFromThere);
    Object& walking = walker.character.object();
    auto& placing = onFoot.add<WalkUpStart>();
    placing.walker = walking;
    placing.door = start;
    walking.addChild("CarDistanceObj_Car");
    hub.CarOutPerson = onFoot;
    hub.CharPhy = walking;
    hub.CharColl = walker.character.capsule;
    hub.CharUi = controls.object();
    hub.MoveBtn = person.find("MoveBtn");
    hub.JumpBtn = person.find("JumpBtn");
    Camera& view = *walker.camera.object().get<Camera>();
    view.depth = kOverTheCar;
    hub.CharCam = view.object();
    hub.CarEnterCamera = view;
    (who == Driver::Man ? hub.CarOutPersonMan : hub.CarOutPersonWoman) = walker.driver.figure.root;

    bindFootMenu(hub, *person.find("CharUi"));
    auto& button = *person.find("CharUi/Gameplay/CharBtn")->get<InteractionButton>();
    button.pressesItself = true;
    button.CharBtn = button.object();
    button.MoveBtn = hub.MoveBtn;
    button.JumpBtn = hub.JumpBtn;

    // In the tests, and in every other drive, the driver is at the wheel from the start.
    const bool walksUp = !isTest(store.get(keys::kPlayMode));
    seated.setActive(!walksUp);
    for (Object* part : {&walking, &view.object(), &controls.object()}) part->setActive(walksUp);
    if (!walksUp) walker.character.capsule->setEnabled(false);

    // Getting out is the end of sitting at the wheel.
    Button& getOut = *hub.PersonBtn->get<Button>();
    getOut.onClick.add(walker.character, [&character = walker.character] { character.InterruptInteraction(); });
}

}  // namespace kb
