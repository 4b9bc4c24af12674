// The car's crash damage: what dents, the glass and airbag of the vehicles that have them, sparks and the sounds.

#include <fmt/core.h>

#include "content/rig/rig_parts.h"
#include "content/sounds/effects.h"
#include "drivescene/gear_swich.h"
#include "engine/game.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/render/sprites.h"
#include "engine/scene/assets.h"
#include "presentation/shatter_part.h"
#include "presentation/vehicle_damage.h"

namespace kb::rig {
namespace {

constexpr Key kRepairKey = Key::F;       // R is the lever's, for reverse
constexpr float kCracksPerMetre = 0.7f;  // the crack picture repeats every 1.4 m of glass
constexpr float kCrumple = 0.025f;       // metres of jitter in a dent: enough to crease a panel, not to spike it

bool isGlass(const MaterialPtr& material) {
    return material && material->shading == Shading::Glass;
}

/// What a crash can bend: every panel, lamp and pane that is seen from outside.
std::vector<Ref<MeshRenderer>> bodyPanels(Object& body) {
    std::vector<Ref<MeshRenderer>> panels;
    for (MeshRenderer* renderer : body.getAllBelow<MeshRenderer>()) {
        const Object& object = renderer->object();
        const bool inside = object.isWithin(*body.find("Interior")) || object.isWithin(*body.find("InsideView"));
        if (!inside && renderer->mesh) panels.push_back(*renderer);
    }
    return panels;
}

/// Glass is made without texture coordinates; cracks need some, laid flat along the pane in metres.
void layCracks(MeshRenderer& renderer) {
    Mesh& mesh = renderer.ownMesh();
    for (Vertex& vertex : mesh.editVertices()) {
        const Vec3 n = glm::abs(vertex.normal), p = vertex.position * kCracksPerMetre;
        vertex.uv = n.x >= n.y && n.x >= n.z ? Vec2(p.z, p.y) : n.y >= n.z ? Vec2(p.x, p.z) : Vec2(p.x, p.y);
    }
}

/// Moves the renderer's glass to `element`, which the glass part's table gives for that vehicle.
void putGlassAt(MeshRenderer& renderer, int element) {
    const auto found = std::ranges::find_if(renderer.materials, isGlass);
    const int glass = static_cast<int>(found - renderer.materials.begin());
    if (glass == element) return;
    Mesh& mesh = renderer.ownMesh();
    std::vector<Mesh::Indices>& slots = mesh.editSlots();
    const int needed = std::max(element + 1, static_cast<int>(slots.size()));
    slots.resize(needed);
    renderer.materials.resize(needed, materials::glass());
    std::swap(slots[glass], slots[element]);
    std::swap(renderer.materials[glass], renderer.materials[element]);
}

/// The glazed renderers beside the windscreen: the fixed glazing first, then the door windows from the left.
std::vector<Ref<MeshRenderer>> sideGlass(Object& body, const MeshRenderer& windscreen) {
    std::vector<MeshRenderer*> glazed;
    for (MeshRenderer* renderer : body.getAllBelow<MeshRenderer>()) {
        if (renderer != &windscreen && std::ranges::any_of(renderer->materials, isGlass)) glazed.push_back(renderer);
    }
    const auto rank = [&](const MeshRenderer* renderer) {
        const Object& object = renderer->object();
        const bool fixed = object.name == "Glazing";
        return std::pair(!fixed, body.pointToLocal(renderer->bounds().center()).x);
    };
    std::ranges::stable_sort(glazed, {}, rank);
    return {glazed.begin(), glazed.end()};
}

MaterialPtr brokenGlass(Assets& assets, std::string_view art) {
    return assets.get<Material>(fmt::format("vehicles/{}", art), [&] {
        MaterialPtr glass = materials::glass(kWhite);
        glass->blending = Blending::Alpha;
        glass->twoSided = true;  // the interior view sees it from behind
        glass->mainTexture = assets.art(fmt::format("vehicles/{}", art));
        return glass;
    });
}

ParticleSystem& addBurst(Object& parent, std::string_view name, Vec3 place, Quat aim) {
    auto& burst = parent.addChild(name, place, aim).add<ParticleSystem>();
    burst.duration = 0.1f;
    burst.rate = 0;
    return burst;
}

ParticleSystem& addFragments(Object& parent, std::string_view name, Vec3 place, Quat aim, int count) {
    ParticleSystem& fragments = addBurst(parent, name, place, aim);
    fragments.material = materials::additive(kWhite, makeSoftSpot());
    fragments.burst = count;
    fragments.startColor = rgb(0xcfe6f5);
    fragments.lifetime = 0.9f;
    fragments.startSpeed = 3.5f;
    fragments.startSize = 0.05f;
    fragments.spread = 60;
    fragments.volume = {1, 0.3f, 0.1f};
    fragments.acceleration = {0, -9.8f, 0};
    fragments.streak = 0.02f;
    return fragments;
}

/// The glass part of a vehicle that has one, on its windscreen.
ShatterPart& addGlass(const CarRig& rig, Object& windscreen, AudioSource& sound) {
    Assets& assets = rig.car->scene().game().assets();
    Object& body = *rig.model.body;
    auto& glass = windscreen.add<ShatterPart>();
    glass.brokenMaterialPre = brokenGlass(assets, "cracked_glass");
    glass.brokenMaterial = brokenGlass(assets, "shattered_glass");
    glass.brokenMaterialBefore = windscreen.get<MeshRenderer>()->materials[0];
    glass.shatterSnd = sound;

    MeshRenderer& pane = *windscreen.get<MeshRenderer>();
    layCracks(pane);
    const ShatterPart::GlassSlots slots = *ShatterPart::slotsOf(rig.index);
    std::vector<Ref<MeshRenderer>> others = sideGlass(body, pane);
    const auto take = [&](Ref<MeshRenderer>& renderer, int element) {
        if (element < 0) return;
        MeshRenderer& chosen = others.empty() ? pane : *others.front();
        if (!others.empty()) others.erase(others.begin());
        putGlassAt(chosen, element);
        layCracks(chosen);
        renderer = chosen;
    };
    take(glass.rendDoor, slots.door);
    take(glass.rendDoor2, slots.door2);
    take(glass.rendDoor3, slots.door3);

    const Bounds screen = pane.mesh->bounds();
    const Vec3 middle = screen.center();
    const Quat outwards = euler(-30, 0, 0);
    glass.shatterParticles = addFragments(windscreen, "Fragments", middle, outwards, 90);
    glass.shatterParticles2 = addFragments(windscreen, "Crumbs", middle - kUp * 0.15f, euler(-60, 0, 0), 60);
    glass.shatterParticles2->startSize = 0.03f;

    glass.smokeParticles = windscreen.addChild("Smoke", middle + kForward * 0.6f, euler(-90, 0, 0))
                               .add<ParticleSystem>(ParticleLook{.rate = 14,
                                                                 .lifetime = 3,
                                                                 .startSpeed = 0.8f,
                                                                 .startSize = 0.6f,
                                                                 .startColor = rgb(0xaeb1b5, 0.7f),
                                                                 .spread = 25,
                                                                 .volume = {0.8f, 0.1f, 0.4f},
                                                                 .growth = 3.5f,
                                                                 .acceleration = {0, 0.3f, 0}});

    Object& interior = *body.find("Interior");
    glass.Airbag = body.find("Interior/Airbag");
    // The passenger's, in front of the other seat, which is all that the interior view sees of the two.
    const Vec3 eye = rig.model.layout.eye;
    Object& passenger = interior.addChild("PassengerAirbag").setActive(false);
    passenger.setPosition(body.pointToWorld({-eye.x, eye.y - 0.16f, eye.z + 0.62f}));
    passenger.add<MeshRenderer>(MeshBuilder().ellipsoid(kZero, {0.22f, 0.17f, 0.11f}, 16).build(),
                                materials::matt(rgb(0xeceae4)));
    glass.UIAirbag = passenger;
    return glass;
}

ParticleSystem& addSparks(const CarRig& rig) {
    auto& sparks = rig.set->addChild("Sparks").add<ParticleSystem>();
    sparks.material = materials::additive(kWhite, makeSoftSpot());
    sparks.duration = 0.1f;
    sparks.rate = 0;
    sparks.burst = 70;
    sparks.startColor = rgb(0xffc25a);
    sparks.lifetime = 0.5f;
    sparks.startSpeed = 7;
    sparks.startSize = 0.06f;
    sparks.variation = 0.6f;
    sparks.spread = 45;
    sparks.acceleration = {0, -9.8f, 0};
    sparks.streak = 0.05f;
    return sparks;
}

}  // namespace

void addDamage(const CarRig& rig, GearSwich& hub) {
    Object& body = *rig.model.body;
    auto& damage = rig.car->add<VehicleDamage>();
    damage.repairKey = kRepairKey;
    damage.maxVertexFracture = kCrumple;
    damage.DownCamera = hub.DownCamera;
    damage.sparks = addSparks(rig);
    const std::optional<VehicleDamage::VehicleSets> sets = VehicleDamage::setsOf(rig.index);
    const std::vector<Ref<MeshRenderer>> panels = bodyPanels(body);
    (sets ? damage.*sets->meshes : damage.meshes).assign(panels.begin(), panels.end());
    // The wiper arms stand loose on the scuttle, and are what a hit there bends.
    for (const char* arm : {"Wipers/Left", "Wipers/Right"}) {
        if (const Ref<Object> node = body.find(arm)) damage.nodes.push_back(node);
    }
    hub.imt2 = damage;

    if (!sets || !body.find("Windscreen")) return;
    AudioSource& sound = sounds::addSource(*rig.car, SoundEffect::GlassBreak);
    sound.spatialBlend = 0.7f;
    damage.*sets->glass = addGlass(rig, *body.find("Windscreen"), sound);
}

}  // namespace kb::rig
