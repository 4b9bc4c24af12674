// The hover kit of the two cars that can fly: lift points with their jets and dust, the turbine, and the flagship's
// spoiler and folding wheels.

#include <fmt/format.h>

#include "car/aeroplane_audio.h"
#include "car/vehicle_table.h"
#include "content/rig/rig_parts.h"
#include "content/sounds/effects.h"
#include "drivescene/gear_swich.h"
#include "engine/game.h"
#include "engine/render/sprites.h"
#include "presentation/hovercraft.h"

namespace kb::rig {
namespace {

constexpr std::string_view kDust = "HoverDust";
constexpr Color kJetBlue = rgb(0x58b4ff);
constexpr float kFoldTime = 0.8f;  // seconds

/// Pale grit, thrown up and out where a lift point's blast meets the ground.
void buildDust(Object& top) {
    top.addChild("Puffs", kZero, euler(-90, 0, 0))
        .add<ParticleSystem>(ParticleLook{.playsOnEnable = true,
                                          .rate = 26,
                                          .mostParticles = 60,
                                          .lifetime = 1.4f,
                                          .startSpeed = 3.5f,
                                          .startSize = 0.7f,
                                          .startColor = rgb(0xcbb89a).withAlpha(0.55f),
                                          .spread = 80,
                                          .volume = {0.6f, 0.6f, 0.1f},
                                          .growth = 3.5f,
                                          .acceleration = kUp * 0.6f,
                                          .drag = 1.6f});
}

/// A flame whose length the controller sets by the thrust, along -z of its object.
ParticleSystem& addJet(Object& nozzle, float size) {
    auto& jet = nozzle.add<ParticleSystem>();
    jet.material = materials::additive(kWhite, makeSoftSpot());
    jet.playsOnEnable = jet.carried = true;
    jet.emitting = false;
    jet.startColor = kJetBlue;
    jet.rate = 90;
    jet.lifetime = 0.5f;
    jet.startSize = size;
    jet.growth = 0.3f;
    jet.spread = 5;
    jet.streak = 0.08f;
    return jet;
}

/// Under the four corners of the floor, looking down, and hidden until hover mode first shows them.
void addLiftPoints(const CarRig& rig, Ovra_HovercraftController& hover) {
    const VehicleLayout& layout = rig.model.layout;
    const float track = std::max(layout.frontWheel.x, layout.rearWheel.x) - 0.25f;
    const float floor = layout.groundY + layout.wheelRadius * 0.7f;
    // Evenly round the centre of mass, or the lift would pitch the car and push it along.
    const float middle = hover.COM->localPosition().z;
    const float reach = (layout.frontWheel.z - layout.rearWheel.z) / 2 - 0.55f;
    int index = 0;
    for (const float z : {middle + reach, middle - reach}) {
        for (const float x : {-track, track}) {
            Object& point = rig.car->addChild(fmt::format("Thruster{}", ++index), {x, floor, z}, euler(90, 0, 0));
            point.setActive(false);
            Object& nozzle = point.addChild("Jet", kZero, euler(180, 0, 0));
            hover.thrusterParticles.push_back(addJet(nozzle, 0.32f));
            auto& glow = point.addChild("Glow", {0, 0, 0.4f}).add<Light>();
            glow.color = kJetBlue;
            glow.range = 4;
            glow.intensity = 0;
            hover.particleLights.push_back(glow);
            hover.stabilizerThrusters.push_back(point);
        }
    }
    for (const Vec3 exhaust : layout.exhausts) {
        for (const float side : {-1.0f, 1.0f}) {
            Object& nozzle = rig.car->addChild("RearJet", {side * exhaust.x, exhaust.y, exhaust.z});
            hover.thrusterParticles.push_back(addJet(nozzle, 0.2f));
        }
    }
}

/// The flagship's wheels turn flat under the body, as a hovercraft carries them, and back. The car places its wheels
/// every frame, so once folded they are held so by a clip that goes on repeating.
void addWheelFolds(const CarRig& rig) {
    static constexpr std::array kStates = {"SianFL", "SianFR", "SianRL", "SianRR"};
    for (int index = 0; index < 4; ++index) {
        const float outwards = index % 2 == 0 ? -1.0f : 1.0f;
        const Vec3 flat{0, 0, -90 * outwards}, tucked{-0.16f * outwards, 0.12f, 0};
        const AnimationClip fold =
            AnimationClip().turn("", {{0, kZero}, {kFoldTime, flat}}).move("", {{0, kZero}, {kFoldTime, tucked}});
        const AnimationClip held =
            AnimationClip().turn("", {{0, flat}, {1, flat}}).move("", {{0, tucked}, {1, tucked}}).loop();
        const std::string state = kStates[index], folded = state + "Held";
        auto& animator = rig.model.wheels[index]->add<Animator>();
        animator.addState(state, fold).addState(folded, held).addState(state + "UP", fold.reversed());
        animator.addTransitionAtEnd(state, folded);
        animator.setEnabled(false);
    }
}

}  // namespace

void addHover(const CarRig& rig) {
    if (rig.index != Car::Mclaren && rig.index != Car::Sian) return;
    Game& game = rig.car->scene().game();
    game.scenes().addTemplate(std::string(kDust), buildDust);

    auto& turbine = rig.car->add<AeroplaneAudio>();
    turbine.m_EngineSound = sounds::effect(game.assets(), SoundEffect::Turbine);
    turbine.m_WindSound = sounds::effect(game.assets(), SoundEffect::Wind);
    turbine.setEnabled(rig.index == Car::Sian);  // the spider's runs only while it hovers
    rig.controller->m_Plane2 = turbine;
    if (rig.index == Car::Sian) {
        turbine.SianSpoiler = rig.model.body->find("Body03");
        addWheelFolds(rig);
    }

    auto& hover = rig.car->add<Ovra_HovercraftController>();
    hover.COM = rig.car->addChild("COM", vehicleRow(rig.index).centerOfMass);
    hover.engineRunning = false;
    hover.stabilizerConstant = hover.stabilizerDamperConstant = 0;
    hover.engineTorqueCurve = {{0, 1}, {120, 0.7f}, {200, 0.35f}, {250, 0}};
    hover.thrusterGroundSmoke = kDust;
    addLiftPoints(rig, hover);
}

}  // namespace kb::rig
