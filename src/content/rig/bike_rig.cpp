#include "content/rig/bike_rig.h"

#include "car/bike_animation.h"
#include "common/layers.h"
#include "common/tags.h"
#include "content/figures/rider.h"
#include "content/rig/rig_parts.h"
#include "content/sounds/effects.h"
#include "content/sounds/engine_sounds.h"
#include "content/vehicles/designs/motorbike_holds.h"
#include "engine/audio/audio_listener.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/scene/assets.h"
#include "menu/scene_moves.h"
#include "presentation/police_lights.h"

namespace kb {
namespace {

constexpr float kMass = 600;  // kg, the bike and its rider
constexpr float kWheelTravel = 0.2f;
constexpr std::string_view kWheelDust = "BikeWheelDust";
constexpr Color kRiderJacket = rgb(0xd8342c);

/// A hub that the suspension moves, carrying its wheel. It starts as far above the wheel's place in the model as the
/// wheel hangs below its spring's top at rest, so that at rest the wheel is where the model has it.
Object& addAxle(Object& parent, std::string_view name, Object& wheel, float restDrop) {
    Object& axle = parent.addChild(name);
    axle.setPosition(wheel.position()).setRotation(parent.rotation());
    wheel.setParent(&axle);
    wheel.setLocalPosition(kZero);
    axle.setLocalPosition(axle.localPosition() + kUp * restDrop);
    wheel.add<SphereCollider>(0.31f).setEnabled(false);
    wheel.setLayer(Layer::CarPart);
    return axle;
}

/// Dust and smoke thrown back from under a tyre; the bike copies it for each wheel.
void buildWheelDust(Object& top) {
    top.setRotation(euler(0, 180, 0));
    top.add<ParticleSystem>(ParticleLook{.playsOnEnable = true,
                                         .emitting = false,
                                         .rate = 40,
                                         .lifetime = 1.4f,
                                         .startSpeed = 1.6f,
                                         .startSize = 0.45f,
                                         .startColor = rgb(0xd8d4cc, 0.5f),
                                         .spread = 35,
                                         .growth = 3.5f,
                                         .acceleration = {0, 0.5f, 0},
                                         .drag = 1.5f});
}

/// A jet from the exhaust, lit only while the boost runs.
Ref<ParticleSystem> addBoostFlame(Object& mainBody, Vec3 place, Color color) {
    Object& jet = mainBody.addChild("BoostFlame", place, euler(0, 180, 0));
    ParticleLook look = rig::exhaustJet(color);
    look.rate = 0;
    return jet.add<ParticleSystem>(look);
}

AudioSource& onBike(AudioSource& source) {
    source.spatialBlend = 0.7f;
    source.minDistance = 8;
    source.maxDistance = 200;
    source.dopplerLevel = 0.4f;
    return source;
}

void addSounds(BikeControl& control, Object& bike) {
    Assets& assets = bike.scene().game().assets();
    Object& engine = bike.addChild("EngineSound");
    const auto layer = [&](BikeLayer which, float volume) -> Ref<AudioSource> {
        AudioSource& source = onBike(engine.add<AudioSource>(sounds::bikeLayer(assets, which)));
        source.loop = source.playOnEnable = true;
        source.volume = volume;
        return source;
    };
    BikeSounds& sounds = control.bikeSounds;
    sounds.IdleEngine = layer(BikeLayer::Idle, 1);
    sounds.LowEngine = layer(BikeLayer::Coasting, 0.5f);
    sounds.HighEngine = layer(BikeLayer::Pulling, 0);
    sounds.lowCrash = onBike(sounds::addSource(bike.addChild("Crash"), SoundEffect::Crash2));
    sounds.nitro = onBike(sounds::addSource(bike.addChild("Boost"), SoundEffect::Nitro));
    sounds.nitro->volume = 0;
    sounds.switchGear = onBike(sounds::addSource(bike.addChild("Gear"), SoundEffect::GearLever));
}

void addSurfaces(BikeControl& control, Assets& assets) {
    const SharedClip skid = sounds::effect(assets, SoundEffect::Skid);
    std::vector<HitGround>& grounds = control.bikeSetting.hitGround;
    // Tarmac gives smoke under a locked or sliding tyre; loose ground raises its dust just by rolling.
    for (const std::string_view tag : {kUntagged, tags::kOutStreet})
        grounds.push_back({.tag = std::string(tag), .brakeSound = skid, .brakeColor = rgb(0xe6e4df, 0.55f)});
    for (const auto& [tag, dust] : {std::pair(tags::kGrass, rgb(0xb9a98a, 0.45f)),
                                    {tags::kSoil, rgb(0xa88a66, 0.6f)},
                                    {tags::kSand, rgb(0xe2cfa4, 0.6f)},
                                    {tags::kSnow, rgb(0xf4f7fa, 0.7f)}})
        grounds.push_back({.tag = std::string(tag), .grounded = true, .brakeSound = skid, .brakeColor = dust});
}

/// Views that stay with the bike: low by the front wheel, over the rider's shoulder, and from the side.
void addFixedViews(BikeControl& control, Object& bike, const VehicleLayout& layout) {
    const Vec3 front = layout.frontWheel, seat = layout.seat;
    const std::initializer_list<Pose> views = {
        {front + Vec3(1.1f, 0.2f, 2.2f), euler(4, 208, 0)},
        {seat + Vec3(0, 1.05f, -1.9f), euler(14, 0, 0)},
        {Vec3(3.6f, 0.5f, 0.2f), euler(6, -90, 0)},
    };
    int index = 0;
    for (const Pose& view : views) {
        control.bikeSetting.cameraSwitchView.push_back(
            bike.addChild("BikeView" + std::to_string(++index), view.position, view.rotation));
    }
}

void addLightBar(Object& body) {
    Object& bar = *body.find("LightBar");
    auto& flasher = bar.add<PoliceLights>();
    flasher.activeLight = false;  // dark until its button is pressed
    flasher.policeAudioSource = onBike(sounds::addSource(bar, SoundEffect::SirenWail));
    for (const SoundEffect siren :
         {SoundEffect::SirenWail, SoundEffect::SirenYelp, SoundEffect::SirenTwoTone, SoundEffect::SirenWarble}) {
        flasher.policeAudioClips.push_back(sounds::effect(bar.scene().game().assets(), siren));
    }
    for (const auto& [name, color, list] : {std::tuple{"Red", rgb(0xff2020, 0.8f), &flasher.RedLights},
                                            std::tuple{"Blue", rgb(0x2a6bff, 0.8f), &flasher.BlueLights}}) {
        Object& lens = *bar.find(name);
        lens.add<Glow>(color, 0.9f);
        list->push_back(lens);
    }
}

/// The rider on the seat, hands on the grips and boots on the pegs, who is thrown off when the bike runs into
/// something fast, and the ray from the headlamp that feels for it.
void seatRider(BikeControl& control, const VehicleModel& vehicle, Object& fork) {
    Object& mainBody = *control.bikeSetting.MainBody;
    Object& model = *vehicle.body;
    const VehicleLayout& layout = vehicle.layout;
    addMotorbikeGrips(model, &fork);  // first, so that the riding pose is fitted to them
    const RiderRig rider =
        addRider(mainBody, {mainBody.pointToLocal(model.pointToWorld(layout.seat)), kNoRotation}, kRiderJacket);
    Object& bike = control.object();
    auto& animation = rider.root->add<BikeAnimation>();
    animation.ikActive = true;
    animation.IKPoints = {fork.find("IKRightHand"), fork.find("IKLeftHand"), model.find("IKRightFoot"),
                          model.find("IKLeftFoot")};
    animation.myBike = bike;
    animation.player = rider.root;
    animation.eventPoint = bike.addChild("EventPoint", bike.pointToLocal(model.pointToWorld(layout.headLamp)));
    animation.crashSound = onBike(sounds::addSource(*rider.root, SoundEffect::Crash3));
    // The camera watches the body as it tumbles, so its hips rather than the root, which stays where the throw began.
    control.bikeSetting.bikerMan = rider.root->getBelow<RigidBody>()->object();
}

Ref<BikeCamera> addCamera(CarRig& rig, BikeControl& control) {
    Object& object = rig.set->addChild("Main Camera").setActive(false);
    object.add<AudioListener>();
    auto& camera = object.add<Camera>();
    camera.fieldOfView = 60;
    auto& follow = object.add<BikeCamera>();
    follow.target = control.object();
    follow.distance = 4.6f;
    follow.height = 1.1f;
    follow.Angle = 15;
    follow.lineOfSightMask = layerMask(Layer::Scenery, Layer::Ground);
    follow.PLValue = 0;  // the bar starts dark, so its first press lights it
    return follow;
}

}  // namespace

BikeRig addBikeRig(CarRig& rig, const Pose& onGround, const std::vector<Pose>& spawnPoints) {
    Game& game = rig.set->scene().game();
    game.scenes().addTemplate(std::string(kWheelDust), buildWheelDust);

    BikeRig bike{.pack = rig.set->addChild("BikePack")};
    rig.bikePack = bike.pack;
    Object& root = bike.pack->addChild("Motorbike1").setLayer(Layer::MainCar);
    bike.bike = root;
    root.tag = rig.car->tag;
    root.add<TagNameChange>();  // as the car is retagged by the play mode
    auto& body = root.add<RigidBody>(kMass);
    body.drag = 0.02f;
    body.angularDrag = 10;

    // The model leans about the line under its wheels: "MainBody" stands on the ground below the rear hub.
    Object& holder = root.addChild("Model");
    bike.model = addVehicle(holder, Car::Motorbike);
    const VehicleLayout& layout = bike.model.layout;
    Object& mainBody = root.addChild("MainBody", {0, layout.groundY, layout.rearWheel.z});
    holder.setParent(&mainBody);
    bike.model.body->name = "Bike";
    addPaintPos(*bike.model.body, body);
    // The rig stands on the ground where the bike starts, so that moving the rig moves the bike.
    bike.pack->setPose(onGround);
    root.setLocalPosition(originAbove({kZero, kNoRotation}, layout).position);

    const Bounds& size = layout.body;
    root.add<BoxCollider>(Vec3(size.size().x, size.max.y - layout.groundY - 0.4f, size.size().z - 0.3f),
                          Vec3(0, (size.max.y + layout.groundY + 0.4f) / 2, size.center().z));
    root.addChild("CarDistanceObj_Car");

    auto& control = root.add<BikeControl>();
    bike.control = control;
    control.controlMode = ControlMode::touch;
    control.activeControl = true;
    BikeSetting& setting = control.bikeSetting;
    setting.MainBody = mainBody;
    Object& fork = *bike.model.body->find("Fork");
    setting.bikeSteer = fork;
    const float restDrop = kWheelTravel / 2;
    Object& front = *bike.model.wheels[0];
    Object& rear = *bike.model.wheels[1];
    control.bikeWheels.wheels = {.wheelFront = front,
                                 .wheelBack = rear,
                                 .AxleFront = addAxle(fork, "AxleFront", front, restDrop),
                                 .AxleBack = addAxle(*bike.model.body, "AxleBack", rear, restDrop)};
    control.bikeWheels.setting = {.Radius = layout.wheelRadius, .Weight = 40, .Distance = kWheelTravel};
    setting.springs = 30000;
    setting.dampers = 3000;
    // A gentler lock than the default, so that the pad's whole width is of use at speed; the lean follows it.
    setting.maxSteerAngle = 12;
    setting.maxTurn = 4.5f;
    // The torque builds up step by step to ten times its base, which at the defaults spins the rear tyre and throws
    // the bike round; these keep it within the tyre's grip from the first gear on, as a rider's wrist would.
    setting.bikePower = 26;
    setting.shiftPower = 34;
    // Weight towards the rear keeps the driven wheel from stepping out. On the ground the frame's turning is damped
    // hard every step, which the tyres must overcome to turn it at all: sticky tyres give the bar its full effect.
    setting.shiftCentre = {0, -0.6f, -0.2f};
    setting.stiffness = 2.4f;

    for (const Pose& spawn : spawnPoints) {
        control.CarFirstPosition.push_back(rig.set->addChild("BikeFirstPosition").setPose(originAbove(spawn, layout)));
    }
    addSounds(control, root);
    addSurfaces(control, game.assets());
    control.bikeParticles.brakeParticlePrefab = kWheelDust;
    const Vec3 exhaust = mainBody.pointToLocal(root.pointToWorld(layout.exhausts.front()));
    control.bikeParticles.shiftParticle1 = addBoostFlame(mainBody, exhaust, rgb(0x4f8dff));
    control.bikeParticles.shiftParticle2 = addBoostFlame(mainBody, exhaust + Vec3(0, 0.02f, -0.05f), rgb(0xff8a3a));
    // A motorbike rides with its headlamp lit, day and night.
    bike.model.body->find("HeadLight")->setActive(true);
    Light& headLamp =
        bike.model.body->addChild("HeadLamp", layout.headLamp, euler(6, 0, 0)).add<Light>(LightKind::Spot);
    headLamp.color = rgb(0x504d45);
    headLamp.range = 40;
    headLamp.intensity = 2.5f;
    Light& brakeLight = bike.model.body->addChild("BrakeLight", layout.tailLamp - kForward * 0.3f).add<Light>();
    // Lit, as the controller lights it, eight times as bright as this.
    brakeLight.color = rgb(0x3a0804);
    brakeLight.range = 0.8f;
    brakeLight.intensity = 0;
    control.bikeLights.brakeLights.push_back(brakeLight);
    addFixedViews(control, root, layout);
    seatRider(control, bike.model, fork);
    addLightBar(*bike.model.body);
    bike.camera = addCamera(rig, control);
    auto& switcher = bike.pack->add<BikeSwitch>();
    switcher.Bikes = {control};
    switcher.MyCamera = bike.camera;

    rig::addShadow(*rig.set, root, layout);
    return bike;
}

}  // namespace kb
