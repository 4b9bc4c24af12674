/*
 * Shows two drivers on foot and one seated at a wheel, to be looked at from several cameras while
 * keys set off their animations. The builder lays the floor, then adds the control component,
 * which it fills with the walkers, the coupé's door, the boarding place, the steering wheel and
 * the camera. From then on the control reads the keys every frame, passes them to the animators
 * and places the camera. It uses those references unchecked, so the builder must have set them all
 * before the first frame.
 */
#include "harness/walker_yard.h"

#include "common/car_index.h"
#include "common/layers.h"
#include "content/figures/hand_items.h"
#include "content/vehicles/vehicle_model.h"
#include "engine/game.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace kb {
namespace {

constexpr Vec3 kCar{-6, 0, -4};
constexpr Vec3 kCoupe{6, 0, -4};
// The boarding place is worked out from this, and the clips' path to the seat from that place in
// turn.
constexpr float kBesideTheDoor = 1.2f;  // from the seat's middle, clear of the open door

}  // namespace

void WalkerYardControl::onFrame() {
    const Input& input = game().input();
    for (Ref<Animator>& walker : walkers) {
        if (input.pressed(digitKey(1))) walker->setFloat("Vertical", 0);
        // Both keys set the walking value, and Run is true only for key 3, so pressing 2 also ends
        // a run.
        if (input.pressed(digitKey(2)) || input.pressed(digitKey(3))) {
            walker->setFloat("Vertical", kWalkingVertical);
            walker->setBool("Run", input.pressed(digitKey(3)));
        }
        if (input.pressed(digitKey(4))) walker->play("jump_start");
        // Key 5 is item 0 and key 6 is item 1. The index is set before the trigger because the
        // clip's events read it to pick the object to show.
        for (const int item : {0, 1}) {
            if (!input.pressed(digitKey(5 + item))) continue;
            walker->setInt("ItemIndex", item);
            walker->setTrigger("UseItem");
        }
        Object& body = walker->object();
        // The clip's own travel moves the body, doubled while Run is set.
        body.setPosition(body.position() + walker->deltaPosition() * (walker->getBool("Run") ? 2.0f : 1.0f));
    }
    // The builder adds the man first and the woman second; this index depends on that order.
    Animator& woman = *walkers[1];
    if (input.pressed(digitKey(7))) {
        door->play("R8DoorLOpen");
        // She must stand exactly here before the trigger, since her way to the seat was measured
        // from this place.
        woman.object().setPose(boardingPlace);
        woman.setTrigger("GetInVehicle");
    }
    if (input.pressed(digitKey(8))) woman.setTrigger("GetOutVehicle");
    if (input.pressed(digitKey(9))) door->play("R8DoorLClose");
    if (input.pressed(Key::V)) view = (view + 1) % 5;
    // Both keys together cancel out. Multiplying on the right turns the wheel about its own axis,
    // however the column leans, and the frame time keeps the rate even.
    const float steer = (input.held(Key::Right) ? -1.0f : 0.0f) + (input.held(Key::Left) ? 1.0f : 0.0f);
    wheel->setLocalRotation(wheel->localRotation() * angleAxis(steer * 180 * frameTime(), kForward));
    // The first two views follow the midpoint of the pair, so they keep up as both walk; the
    // others stay fixed on the cars.
    const Vec3 between = (walkers[0]->object().position() + walkers[1]->object().position()) / 2.0f;
    switch (view) {
        case 0: camera->setPose({between + Vec3(3.6f, 1.0f, 0), lookRotation({-1, -0.02f, 0})}); break;
        case 1: camera->setPose({between + Vec3(0.5f, 1.1f, 3.6f), lookRotation({-0.12f, -0.06f, -1})}); break;
        case 2: camera->setPose({kCar + Vec3(-2.0f, 1.45f, 0.3f), lookRotation({1, -0.32f, 0})}); break;
        case 3: camera->setPose({kCar + Vec3(-1.9f, 2.1f, -1.6f), lookRotation({0.55f, -0.6f, 0.75f})}); break;
        default: camera->setPose({kCoupe + Vec3(-2.6f, 3.6f, 1.2f), lookRotation({0.5f, -0.8f, -0.3f})}); break;
    }
}

SceneBuild buildWalkerYard(Scene& scene) {
    Object& yard = scene.add("Yard").setLayer(Layer::Ground);
    // The collider reaches well past the painted tiles, with its top at height 0.
    yard.add<BoxCollider>(Vec3(200, 4, 200), Vec3(0, -2, 0));
    MeshBuilder tiles;
    for (int x = -20; x < 20; ++x) {
        for (int z = -20; z < 60; ++z) {
            // For negative odd sums the remainder is -1, which still counts as dark, so the
            // pattern runs on unbroken across zero.
            const bool light = (x + z) % 2 == 0;
            tiles.color(light ? rgb(0xa9adb4) : rgb(0x8d9199)).floor({x + 0.5f, 0, z + 0.5f}, {1, 1});
        }
    }
    yard.add<MeshRenderer>(tiles.build(), materials::matt()).castsShadows = false;

    auto& control = scene.add("Control").add<WalkerYardControl>();
    // A coupé for the woman to get into.
    Object& coupe = scene.add("Coupe", kCoupe);
    const VehicleModel coupeModel = addVehicle(coupe, Car::R8);
    // Brings the model's ground level to height 0: a groundY of -0.3 lifts it by 0.3. This must
    // come before the points below are taken from the coupé.
    coupe.setLocalPosition(kCoupe + kUp * -coupeModel.layout.groundY);
    const Vec3 seat = coupeModel.layout.seat;
    const Vec3 standing = coupe.pointToWorld(Vec3(seat.x - kBesideTheDoor, 0, seat.z - 0.2f));
    // The height is dropped so that she stands on the floor. A seat at local x -0.4 gives -1.6,
    // which is 4.4 in the world.
    control.boardingPlace = {{standing.x, 0, standing.z}, kNoRotation};
    control.door = coupeModel.body->find("Body01")->get<Animator>();
    // Neither the boarding place nor her pose there is turned, so this world offset is also the
    // offset as she sees it.
    const Vec3 seatFromThere = coupe.pointToWorld(seat) - control.boardingPlace.position;
    // Side by side, the woman a little behind, so that both are seen from the side.
    for (const auto& [who, at] :
         {std::pair{Driver::Man, Vec3(0.5f, 0, 0)}, std::pair{Driver::Woman, Vec3(-0.5f, 0, -1.3f)}}) {
        // The events show and hide what the hand holds.
        auto items = std::make_shared<List<Ref<Object>>>();
        // The count before the push below is this walker's own index. The item list is shared
        // because it can be filled only once the figure exists, which is after this callback has
        // been handed over.
        const auto events = [items, &control, index = control.walkers.count()](std::string_view event) {
            const int item = control.walkers[index]->getInt("ItemIndex");
            if (event == "ShowItem") (*items)[static_cast<std::size_t>(item)]->setActive(true);
            // Hides every item rather than the current one, so a change of index midway leaves
            // nothing in the hand.
            if (event == "HideItem") {
                for (Ref<Object>& held : *items) held->setActive(false);
            }
        };
        const DriverOnFoot walker = addDriverOnFoot(scene.add(who == Driver::Man ? "Man" : "Woman"), "Model",
                                                    {at, kNoRotation}, who, events, seatFromThere);
        *items = addItemsInHand(walker.figure);
        control.walkers.push_back(walker.animator);
    }
    // The man at the wheel of a roadster, open to be seen into.
    Object& car = scene.add("Car", kCar);
    const VehicleModel model = addVehicle(car, Car::VenenoRoadster);
    car.setLocalPosition(kCar + kUp * -model.layout.groundY);
    Object& wheel = *model.body->find("Interior/SteeringWheel");
    addSeatedDriver(*model.body, "Driver", {model.layout.seat, kNoRotation}, Driver::Man, wheel, 0.175f);
    // The control turns the same wheel that the seated driver was given.
    control.wheel = wheel;
    control.camera = scene.add("Camera");
    control.camera->add<Camera>().fieldOfView = 40;
    co_return;
}

}  // namespace kb
