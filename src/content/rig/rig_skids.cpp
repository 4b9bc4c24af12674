/*
 * Adds one skid mark object and one smoke system to the scene, then gives each wheel a
 * WheelSkidmarks with its own screech. The controller must already have its wheels, since they are
 * what addSkids walks through. The new components are also gathered in rig.skids, in the order of
 * the wheels.
 */
#include "content/rig/rig_parts.h"
#include "content/sounds/effects.h"
#include "drivescene/gear_swich.h"
#include "engine/render/skid_marks.h"
#include "engine/render/sprites.h"
#include "engine/render/tyre_particles.h"
#include "presentation/wheel_skidmarks.h"

namespace kb::rig {
namespace {

constexpr Color kRubber = rgb(0x101010);
constexpr Color kSmoke = rgb(0xe4e4e2);

/// Rubber across the strip, in u: dense in the middle and frayed at the edges, with faint grooves running along it.
TexturePtr treadTexture() {
    return std::make_shared<Texture>(Picture::generate(32, 8, [](Vec2 uv) {
        const float edge = smoothstep(0, 0.18f, uv.x) * smoothstep(1, 0.82f, uv.x);
        // The cosine peaks five times across the strip, and each peak takes up to 18% off the
        // alpha: at u = 0.2 it is 0.82, at u = 0.5 it is 1.
        const float groove = 1 - 0.18f * smoothstep(0.7f, 1, std::cos(uv.x * 5 * 2 * kPi));
        return kWhite.withAlpha(edge * groove);
    }));
}

Object& addSkidMarks(Scene& scene) {
    Object& object = scene.add("Skidmarks");
    auto material = materials::decal(Decal::Stain, kRubber, treadTexture());
    material->twoSided = true;
    // The renderer begins without a mesh, so nothing is drawn until there are marks.
    auto& renderer = object.add<MeshRenderer>(nullptr, materials::named("SkidMarks", material));
    renderer.castsShadows = renderer.mergeable = false;
    object.add<SkidMarks>();
    return object;
}

ParticleSystem& addTyreSmoke(Scene& scene) {
    Object& object = scene.add("TyreSmoke");
    auto& smoke = object.add<ParticleSystem>();
    smoke.material = materials::named("SmkMat", materials::blended(kWhite, makeSoftSpot()));
    smoke.material->shading = Shading::Lit;
    smoke.material->tintColor = kWhite.withAlpha(0.2f);
    // The system gives off nothing by itself; smoke has to be asked for.
    smoke.emitting = false;
    // With a life of about 2.4 s, this cap allows some 133 new puffs a second over a long skid.
    smoke.mostParticles = 320;
    smoke.lifetime = 2.4f;
    smoke.startSize = 0.8f;
    smoke.growth = 4;
    smoke.startColor = kSmoke;
    smoke.variation = 0.35f;
    smoke.drag = 1.6f;
    smoke.acceleration = {0, 0.35f, 0};
    object.add<TyreParticleEmitter>();
    return smoke;
}

/// Heard from anywhere near the car, and a little from its own side.
AudioSource& addScreech(Object& wheel, float carLength) {
    AudioSource& source = sounds::addSource(wheel, SoundEffect::Skid);
    // Silent until a skid raises it.
    source.volume = 0;
    source.spatialBlend = 0.5f;
    source.minDistance = 8 + carLength;
    source.maxDistance = 150;
    source.dopplerLevel = 0.3f;
    return source;
}

}  // namespace

void addSkids(CarRig& rig, GearSwich& hub) {
    Scene& scene = rig.car->scene();
    addSkidMarks(scene);
    hub.TireSmoke = addTyreSmoke(scene);

    const float carLength = rig.model.layout.body.size().z;
    const CarControleScriptAndroid& controller = *rig.controller;
    int tyre = 0;
    for (WheelCollider* wheel : controller.wheels()) {
        auto& skids = wheel->object().add<WheelSkidmarks>();
        skids.RGBDY = controller.rb;
        skids.audioSource = addScreech(wheel->object(), carLength);
        skids.Tsmokechk = 1;
        // Tyres count from 1, in the order of controller.wheels().
        skids.TireChk = ++tyre;
        rig.skids.push_back(skids);
    }
}

}  // namespace kb::rig
