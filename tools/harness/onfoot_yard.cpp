#include "harness/onfoot_yard.h"

#include "common/layers.h"
#include "common/settings.h"
#include "content/onfoot/character_rig.h"
#include "content/sounds/effects.h"
#include "engine/game.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "onfoot/breakable.h"
#include "onfoot/character_ragdoll.h"

namespace kb {
namespace {

/// Breaks the prop when the driver walks into it.
class BreakOnTouch : public Component {
    void onContactEnter(const Collision& collision) override {
        if (collision.other->layer() == Layer::Person) object().get<Breakable>()->Break();
    }
};

/// A solid block of the yard, on the ground layer.
void addBlock(Scene& scene, std::string_view name, Vec3 centre, Vec3 size, Color color, Quat turn = kNoRotation) {
    Object& block = scene.add(name, centre, turn).setLayer(Layer::Ground);
    block.add<BoxCollider>(size);
    block.add<MeshRenderer>(MeshBuilder().color(color).box(kZero, size).build(), materials::matt());
}

}  // namespace

void OnFootYardControl::onFrame() {
    if (game().input().pressed(Key::K)) ragdoll->health = -1;
    if (ragdoll->isAlive) return;
    for (Ref<Object>& control : controls) control->setActive(false);
}

SceneBuild buildOnFootYard(Scene& scene) {
    Object& yard = scene.add("Yard").setLayer(Layer::Ground);
    yard.add<BoxCollider>(Vec3(200, 4, 200), Vec3(0, -2, 0));
    // Paving blocks laid in courses, each course half a block along from the last; a few are a shade darker.
    constexpr Vec2 kBlock{0.6f, 0.3f};
    MeshBuilder paving;
    paving.color(rgb(0x9a948b)).floor({0, -0.004f, 0}, {200, 200});
    for (int course = 0; course < 120; ++course) {
        const float z = -12 + kBlock.y * (static_cast<float>(course) + 0.5f);
        const float shift = course % 2 == 0 ? 0 : kBlock.x / 2;
        for (int block = 0; block < 40; ++block) {
            const float x = -12 + shift + kBlock.x * (static_cast<float>(block) + 0.5f);
            const bool shade = (block * 7 + course * 3) % 5 == 0;
            paving.color(shade ? rgb(0x9d978e) : rgb(0xb4aea5)).floor({x, 0, z}, kBlock - 0.02f);
        }
    }
    yard.add<MeshRenderer>(paving.build(), materials::matt()).castsShadows = false;

    // A pavement across the way ahead, up a kerb, with a low wall beyond it to jump over.
    addBlock(scene, "Pavement", {0, kOnFootKerb / 2, kOnFootKerbZ + 3.5f}, {8, kOnFootKerb, 7}, rgb(0xc9c2b8));
    // The kerbstones stand a centimetre proud of the pavement's edge, so that the two faces never meet.
    addBlock(scene, "Kerb", {0, kOnFootKerb / 2 + 0.002f, kOnFootKerbZ + 0.09f}, {8.02f, kOnFootKerb + 0.004f, 0.2f},
             rgb(0xe2ded6));
    addBlock(scene, "Wall", {0, 0.25f, kOnFootKerbZ + 9}, {5, 0.5f, 0.25f}, rgb(0x8c6f5a));
    // Steps to the right, three of 15 cm, and a slope to the left up to a landing.
    for (int step = 0; step < 3; ++step) {
        const float height = 0.15f * (step + 1);
        addBlock(scene, "Step", {7, height / 2, 2.175f + 0.35f * step}, {3, height, 0.35f}, rgb(0xbdb6ab));
    }
    addBlock(scene, "Landing", {7, 0.225f, 3.05f + 1.5f}, {3, 0.45f, 3}, rgb(0xbdb6ab));
    constexpr float kRise = 0.9f, kRun = 6;
    const float slope = degrees(std::atan2(kRise, kRun));
    addBlock(scene, "Slope", {-7, kRise / 2 - 0.12f, 2 + kRun / 2}, {3, 0.3f, std::hypot(kRise, kRun)}, rgb(0x9aa3ad),
             euler(-slope, 0, 0));
    addBlock(scene, "Top", {-7, (kRise + 0.03f) / 2, 2 + kRun + 1}, {3, kRise + 0.03f, 2}, rgb(0x9aa3ad));

    // A crate that breaks when walked into, and stands there again a while later.
    Object& crate = scene.add("Crate", {-2.5f, 0, 2.5f}).setLayer(Layer::Scenery);
    MeshBuilder boards;
    boards.color(rgb(0xb07b45)).box({0, 0.3f, 0}, {0.6f, 0.6f, 0.6f});
    boards.color(rgb(0x8a5a2e))
        .box({0, 0.3f, 0.305f}, {0.62f, 0.08f, 0.02f})
        .box({0, 0.3f, -0.305f}, {0.62f, 0.08f, 0.02f});
    const MeshPtr mesh = boards.build();
    crate.add<MeshRenderer>(mesh, materials::matt());
    crate.add<MeshCollider>(mesh);
    sounds::addSource(crate, SoundEffect::Crash2);
    crate.add<Breakable>().restoreTime = 5;
    crate.add<BreakOnTouch>();

    Canvas& canvas = addCanvas(scene, "Hud");
    Object& carStandIn = scene.add("Move Target", {0, 0, -6});
    const auto who = scene.game().store().get(keys::kWomanDriver) == 1 ? Driver::Woman : Driver::Man;
    const CharacterRig rig = addCharacterOnFoot(scene, {kZero, kNoRotation}, who, canvas, carStandIn);
    auto& control = scene.add("Control").add<OnFootYardControl>();
    control.ragdoll = rig.ragdoll;
    control.controls = {canvas.object().find("MoveBtn"), canvas.object().find("JumpBtn")};
    co_return;
}

}  // namespace kb
