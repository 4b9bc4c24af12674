/*
 * Builds a walled street and a car that is driven straight from the on-screen controls. addCar
 * makes the car, its wheels and the following camera; addControls then fills in the control
 * references that ProvingCar reads in each frame. Those references are used without a check, so
 * the car and its controls have to be made in the same stretch of the build, with no yield between
 * them.
 */
#include "common/layers.h"
#include "content/roads/markings.h"
#include "content/roads/paving.h"
#include "content/scenery/barriers.h"
#include "content/scenery/buildings.h"
#include "content/scenery/furniture.h"
#include "content/scenery/ground.h"
#include "content/vehicles/vehicle_model.h"
#include "engine/audio/audio_listener.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/platform/locale.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprites.h"
#include "engine/ui/key_finger.h"
#include "engine/ui/widgets.h"
#include "harness/test_scenes.h"
#include "presentation/idle_skid_mesh.h"
#include "presentation/skid_quads.h"

namespace kb {
namespace {

/// Drives a car straight from the controls, with none of the game's rules in between.
class ProvingCar : public Component {
public:
    // Runs parallel to wheelMeshes: the same index means the same wheel, and indices 0 and 1 are
    // the ones that steer.
    List<Ref<WheelCollider>> wheels;
    List<Ref<Object>> wheelMeshes;
    Ref<Control> accelerator;
    Ref<Control> brake;
    Ref<Slider> steering;
    Ref<Toggle> reverse;
    Ref<Text> speedometer;
    Ref<Object> camera;

private:
    // The car's forward direction is flattened before use, so its pitch on the ramp does not swing
    // the camera up or down. Each step covers a quarter of the remaining way: a gap of 4 becomes
    // 3, then 2.25.
    void onStep() override {
        const Vec3 behind = object().position() - normalized(object().forward() * Vec3(1, 0, 1)) * 6.0f + kUp * 1.6f;
        camera->setPosition(lerp(camera->position(), behind, 0.25f)).lookAt(object().position() + kUp * 0.8f);
    }

    void onFrame() override {
        for (int i = 0; i < wheels.count(); ++i) {
            // All wheels are driven. The toggle only picks the sign and strength of the torque,
            // and letting go sets it to 0, so nothing carries over from the last frame.
            wheels[i]->motorTorque = accelerator->held() ? (reverse->on() ? -200.0f : 300.0f) : 0;
            wheels[i]->brakeTorque = brake->held() ? 2000.0f : 0;
            wheels[i]->steerAngle = i < 2 ? steering->value() : 0;
            // The collider works out where the wheel is; the visible mesh has to be moved there
            // separately.
            wheelMeshes[i]->setPose(wheels[i]->worldPose());
        }
        speedometer->setText(std::to_string(std::lround(object().get<RigidBody>()->speed() * 3.6f)) + " km/h");
    }
};

void addStreet(Scene& scene) {
    constexpr float kKerb = 7, kStart = -60, kWall = 400;
    Scenery street(scene.add("Street"));
    addGround(street, {{-600, -600}, {600, 1000}}, Surface::Asphalt);
    paintLine(street, {{0, 0, kStart}, {0, 0, kWall}}, lines::kCentre);
    paintZebra(street.at({0, 0, 12}), 2 * kKerb);
    // Centred at 3.5 and 7 wide, the line spans x from 0 to 7, one half of the road, and lies 4
    // before the zebra's middle.
    paintStopLine(street.at({kKerb / 2, 0, 8}), kKerb);
    addSign(street.at({kKerb + 0.6f, kKerbHeight, 9}), Sign::Crossing);
    addDirectionSign(street.at({kKerb + 0.6f, kKerbHeight, 44}),
                     {{"시청", "City Hall", -90}, {"한강공원", "River Park", 0}});
    addBusShelter(street.at({kKerb + 2.6f, kKerbHeight, 78}, 90));
    // Climbs 1.5 over a length of 15, stays level for 7 and comes down over another 15.
    addRamp(street, {{-3.8f, 0, 20}, {-3.8f, 1.5f, 35}, {-3.8f, 1.5f, 42}, {-3.8f, 0, 57}}, 5);
    addWall(street, {{-kKerb, 0, kWall}, {kKerb, 0, kWall}}, 3, rgb(0xb5533c));

    // The two kerbs run in opposite directions, so one sign serves both sides: a negative offset
    // leads onto the road and a positive one away from it.
    for (const Path& kerb :
         {Path{{kKerb, 0, kStart}, {kKerb, 0, kWall}}, Path{{-kKerb, 0, kWall}, {-kKerb, 0, kStart}}}) {
        paintLine(street, paths::offset(kerb, -kKerb / 2), lines::kLane);
        addPavement(street, kerb, 6);
        paintLine(street, paths::offset(kerb, -0.55f), lines::kYellow);
        lineStreet(street, kerb, Tree::Ginkgo);
        // A quarter of 7 is 1.75 in from the kerb, at x = 5.25 on the right: the middle of the
        // outer lane, which runs from 3.5 to 7.
        for (const Pose& pose : paths::every(paths::offset(kerb, -kKerb / 4), 75))
            paintArrow(street.at(pose), Arrow::Straight);
        const Path shops = paths::offset(kerb, 4.7f, kKerbHeight), flats = paths::offset(kerb, 45);
        fillFrontage(street, shops[0], shops[1], District::Shopping);
        fillFrontage(street, flats[0], flats[1], District::Estate);
    }
    fillFrontage(street, {40, 0, kWall + 10}, {-40, 0, kWall + 10}, District::Business);
    fillFrontage(street, {-40, 0, kStart}, {40, 0, kStart}, District::Business);
    street.finish();
}

/// Each frame of a slide lays a quad of its own.
void addSkidding(Object& wheel, const MaterialPtr& rubber) {
    auto& skidding = wheel.add<SkiddingScript1>();
    skidding.skidSound = kSkidSound;
    skidding.skidAt = 0.35f;  // slips are shares of the speed, and a third of it sideways is a slide
    skidding.skidMaterial = rubber;
}

ProvingCar& addCar(Scene& scene) {
    Object& car = scene.add("Car").setLayer(Layer::MainCar);
    const VehicleModel model = addVehicle(car, 0);
    const VehicleLayout& layout = model.layout;
    // Lifts the car so that the layout's ground height comes to y = 0. The shadow below, at
    // groundY within the car, lands there too.
    car.setPosition({2, -layout.groundY, 0});
    // A centre of mass below the origin makes the car harder to roll over.
    car.add<RigidBody>(1400).setCenterOfMass({0, -0.3f, 0});
    car.add<BoxCollider>(layout.body.size(), layout.body.center());

    const MaterialPtr shade = materials::decal(Decal::Shadow, kBlack.withAlpha(0.7f), makeSoftSpot());
    car.addChild("Shadow", kUp * layout.groundY).add<MeshRenderer>(MeshBuilder().floor(kZero, {3, 6}).build(), shade);

    auto& driver = car.add<ProvingCar>();
    driver.wheelMeshes = model.wheels;
    const MaterialPtr rubber = materials::decal(Decal::Stain, rgb(0x1c1c1c, 0.75f));
    rubber->shading = Shading::Unlit;
    // With both faces drawn, a mark shows whichever way round its corners were laid. The wheels
    // all share this one material.
    rubber->twoSided = true;
    for (const Ref<Object>& mesh : model.wheels) {
        Object& mount = car.addChild("Wheel" + mesh->name).setLayer(Layer::Wheel);
        auto& wheel = mount.add<WheelCollider>();
        wheel.radius = layout.wheelRadius;
        // Raises the mount so that the wheel's middle at rest falls where the model has its mesh.
        // A rest height of 0.6 and a radius of 0.35, for instance, raise it by 0.25.
        mount.setLocalPosition(mesh->localPosition() + kUp * (wheel.restHeight() - wheel.radius));
        // Pushed in the order of model.wheels, which keeps the two lists in step.
        driver.wheels.push_back(wheel);
        addSkidding(mount, rubber);
    }

    // Starts at the place that onStep steers for, 6 behind and 1.6 up, so there is no swing at the
    // beginning. It belongs to the scene and not to the car, which lets it lag behind.
    driver.camera = scene.add("Camera", car.position() + Vec3(0, 1.6f, -6));
    driver.camera->add<Camera>();
    driver.camera->add<AudioListener>();
    return driver;
}

void addMirror(Object& car, Canvas& canvas) {
    auto& camera = car.addChild("Mirror", {0, 0.6f, -2.2f}, euler(0, 180, 0)).add<Camera>();
    // 256 by 80 has the same shape as the picture it fills: the frame's 328 by 108 less 4 on each
    // side is 320 by 100, also 3.2 to 1.
    camera.target = Texture::renderTarget(256, 80);
    camera.fieldOfView = 22;
    camera.farClip = 90;
    Image& frame = addShape(canvas, "Mirror", at(kTopMiddle, {0, -16}, {328, 108}), theme::kHudButton.rounded(6));
    // Flipped left to right, as a real mirror shows things and a camera facing backwards does not.
    addImage(frame, "Picture", inset(4), camera.target).mirrored = true;
}

void addControls(ProvingCar& car, Canvas& canvas) {
    car.accelerator =
        addAccentButton(canvas, "Accelerator", at(kBottomRight, {-24, 24}, {120, 150}), term("proving.go"));
    // onFrame asks only whether the control is held, so the key needs no handling of its own
    // there.
    car.accelerator->object().add<KeyHold>(Key::Up);
    car.brake = addButton(canvas, "Brake", at(kBottomRight, {-160, 24}, {140, 100}), term("proving.brake"));
    car.brake->object().add<KeyHold>(Key::Down);
    Image& wheel = addPanel(canvas, "Wheel", at(kBottomLeft, {24, 24}, {320, 80}));
    // The slider's range is in degrees and goes to the front wheels unchanged.
    car.steering = addSlider(wheel, "Steering", inset(16), {-30, 30}, 0);
    car.speedometer = addText(canvas, "Speed", at(kBottomMiddle, {0, 24}, {200, 40}), "", theme::kHudText);

    Image& panel = addPanel(canvas, "Panel", at(kTopLeft, {16, -16}, {300, 330}));
    addText(panel, "Title", row(12, 44), term("proving.title"), theme::kTitle);
    car.reverse = addToggle(panel, "Reverse", row(64, 48, 20), term("proving.reverse"));
    ScrollView& notes = addScrollView(panel, "Notes", row(184, 130, 20), {0, 260});
    addText(*notes.content, "Text", {}, term("proving.notes"), {.size = 20, .align = kTopLeft, .color = theme::kInk});

    UiRect& languages = addRect(panel, "Languages", row(120, 52, 20));
    const auto addLanguage = [&](const char* name, const char* label, Vec2 side) {
        Locale& locale = car.game().locale();
        Toggle& choice = addChoice(languages, name, at(side, {0, 0}, {124, 52}), label, locale.language() == name);
        // Acts only on the choice that goes on, not on the one that goes off. The handler outlives
        // this function, so it keeps the game's Locale and a string literal, and no local
        // variable.
        choice.onChange.add(choice, [&locale, name](bool on) {
            if (on) locale.setLanguage(name);
        });
    };
    addLanguage("English", "English", kMiddleLeft);
    addLanguage("Korean", "한국어", kMiddleRight);
}

}  // namespace

SceneBuild buildProvingGround(Scene& scene) {
    addStreet(scene);
    co_yield 0.5f;
    ProvingCar& car = addCar(scene);
    scene.add("Skidmarks").add<MeshRenderer>().object().add<Skidmarks_Ori>();
    Canvas& canvas = addCanvas(scene, "Hud");
    addMirror(car.object(), canvas);
    addControls(car, canvas);
}

}  // namespace kb
