/*
 * Fits a car with its lamps, halos, headlight beams and exhaust flames, and hands them to the
 * controller and the hub. addLamps looks the lamps up by name in the model's body, so the body
 * must be complete before it runs. It calls addSide once for each side, then takes the parts that
 * both sides share. A halo is a child of its lamp and comes and goes with it, while the beams and
 * the flames hang from the car and start switched off.
 */
#include "car/vehicle_table.h"
#include "content/rig/rig_parts.h"
#include "drivescene/gear_swich.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprites.h"

namespace kb::rig {
namespace {

constexpr Color kAmber = rgb(0xffa022, 0.85f);
constexpr Color kBrakeRed = rgb(0xff2418, 0.55f);
constexpr Color kBeamWhite = rgb(0xfff4dc);
constexpr float kBlinkHalf = 0.34f;  // seconds

enum Side { kLeftSide, kRightSide };
enum End { kRear, kFront };

// The layout gives places on the right-hand side, so the left is their mirror image in x: {0.7,
// 0.6, 2} becomes {-0.7, 0.6, 2}.
Vec3 onSide(Vec3 right, Side side) {
    return {side == kLeftSide ? -right.x : right.x, right.y, right.z};
}

/// A halo that comes on with the lamp, seen only from that end of the car.
void addGlow(const CarRig& rig, Object& lamp, Vec3 place, End end, Color color, float size) {
    // Stands the halo off the lamp, outwards from the car, so that the lamp's own surface does not
    // cover it.
    constexpr float kProud = 0.06f;  // metres
    Object& flare = lamp.addChild("Lens_flare");
    flare.setPosition(rig.car->pointToWorld(place + kForward * (end == kFront ? kProud : -kProud)));
    flare.setRotation(rig.car->rotation() * euler(0, end == kFront ? 0 : 180, 0));
    flare.add<Glow>(color, size).directional = true;
}

/// One of the model's lamps, with a halo at its middle.
Ref<Object> glowing(const CarRig& rig, const std::string& name, End end, Color color, float size) {
    Object& lamp = *rig.model.body->find(name);
    // The bounds are in the lamp's own space and addGlow takes a place in the car's, so the middle
    // goes by way of the world. The lamp must exist and carry a mesh.
    const Vec3 middle = lamp.pointToWorld(lamp.get<MeshRenderer>()->mesh->bounds().center());
    addGlow(rig, lamp, rig.car->pointToLocal(middle), end, color, size);
    return lamp;
}

/// Gathers the lamps under an object that blinks them for as long as it is active.
Ref<Object> selfBlinking(const CarRig& rig, const std::string& name, const List<Ref<Object>>& lamps) {
    Object& flasher = rig.model.body->addChild(name).setActive(false);
    AnimationClip blink;
    for (const Ref<Object>& lamp : lamps) {
        lamp->setParent(&flasher);
        // Dark from 0 to 0.34 s, lit from there to 0.68 s, then over again. The clip knows each
        // lamp by its name, so the names in one list must differ.
        blink.active(lamp->name, {{0, false}, {kBlinkHalf, true}});
    }
    flasher.add<Animator>().addDefaultState("Blink", blink.lasting(2 * kBlinkHalf).loop());
    return flasher;
}

void addSide(const CarRig& rig, GearSwich& hub, Side side) {
    const std::string letter = side == kLeftSide ? "L" : "R";
    const Object& body = *rig.model.body;
    const Ref<Object> day = body.find("DayLight" + letter);
    LampSet& indicators = side == kLeftSide ? hub.leftIndicators : hub.rightIndicators;
    indicators.lit = {glowing(rig, "SignalF" + letter, kFront, kAmber, 0.7f),
                      glowing(rig, "SignalR" + letter, kRear, kAmber, 0.7f)};

    if (rig.index == Car::R8) {
        LampSet& arrows = side == kLeftSide ? hub.R8ArrowLightL : hub.R8ArrowLightR;
        // The exchange empties the indicators, so that these lamps belong to the arrow's flasher
        // alone and are not switched by two sets.
        arrows.lit = {selfBlinking(rig, "R8ArrowLight" + letter, std::exchange(indicators.lit, {}))};
    }
    if (rig.index == Car::Camaro) indicators.dark = {day};
    if (rig.index == Car::Mclaren) indicators.lit.push_back(day);
    if (rig.index == Car::Sian) {
        indicators.lit.push_back(body.find("TailLight" + letter));
        hub.dayLamps.lit.push_back(indicators.lit.back());
    }
    (rig.index >= Car::Camaro ? hub.dayLamps : hub.headLamps).lit.push_back(day);
    rig.controller->brakeLamps.push_back(glowing(rig, "BrakeLight" + letter, kRear, kBrakeRed, 0.75f));

    const Vec3 headLamp = onSide(rig.model.layout.headLamp, side);
    // Both sides' halos hang from the one HeadLight object, which addLamps puts among the head
    // lamps.
    addGlow(rig, *body.find("HeadLight"), headLamp, kFront, kBeamWhite.withAlpha(0.8f), 0.9f);
    auto& beam = rig.car->addChild("headlight" + letter, headLamp, euler(5, 0, 0)).add<Light>(LightKind::Spot);
    beam.color = rgb(0x504d45);  // dim, as the cockpit sets the intensity to 2 or 3
    beam.range = 50;
    beam.intensity = 2;
    beam.setEnabled(false);
    (side == kLeftSide ? hub.headlightL : hub.headlightR) = beam;
}

}  // namespace

// The material is white, so the colour comes from startColor. At 120 a second, each living 0.14 s,
// about 17 particles are alive in a jet.
ParticleLook exhaustJet(Color color) {
    return {.material = materials::additive(kWhite, makeSoftSpot()),
            .playsOnEnable = true,
            .rate = 120,
            .lifetime = 0.14f,
            .startSpeed = 5,
            .startSize = 0.22f,
            .startColor = color,
            .spread = 4,
            .growth = 0.4f,
            .carried = true};
}

namespace {

/// A jet from each exhaust, inactive.
Object& addFlame(const CarRig& rig, std::string_view name, Color color) {
    Object& flame = rig.car->addChild(name).setActive(false);
    // Each place listed yields a mirrored pair, so two exhausts make four jets. With none listed,
    // the flame is still returned, but empty.
    for (const Vec3 exhaust : rig.model.layout.exhausts) {
        for (const Side side : {kLeftSide, kRightSide}) {
            Object& pipe = flame.addChild("Jet", onSide(exhaust, side), euler(0, 180, 0));
            pipe.add<Glow>(color.withAlpha(0.7f), 0.6f);
            pipe.add<ParticleSystem>(exhaustJet(color));
        }
    }
    return flame;
}

}  // namespace

void addLamps(const CarRig& rig, GearSwich& hub) {
    const VehicleModel& model = rig.model;
    addSide(rig, hub, kLeftSide);
    addSide(rig, hub, kRightSide);
    hub.headLamps.lit.push_back(model.body->find("HeadLight"));

    CarControleScriptAndroid& controller = *rig.controller;
    controller.reverseLamps = {model.body->find("ReverseLight")};
    controller.CarMaterial = model.body->find("BackLight")->get<MeshRenderer>()->materials[0];
    controller.idleLig = model.idleLamps;
    controller.brakeLig = model.brakeLamps;
    controller.reverseLig = model.reverseLamps;
}

void addFlames(const CarRig& rig, GearSwich& hub) {
    if (vehicleRow(rig.index).flame != Flame::Never) rig.controller->Nitro = addFlame(rig, "Nitro", rgb(0x4f8dff));
    if (rig.index != Car::Mclaren) return;
    constexpr Color kBurningPetrol = rgb(0xff7a26);
    // Two separate objects, so that the controller and the hub can each switch their own without
    // putting out the other's.
    rig.controller->BackfireMclarenS = addFlame(rig, "BackfireMclarenS", kBurningPetrol);
    hub.BackfireMclaren = addFlame(rig, "BackfireMclaren", kBurningPetrol);
}

}  // namespace kb::rig
