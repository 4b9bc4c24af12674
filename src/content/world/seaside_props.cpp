// The small things round the seaside that come to life as the player's car comes by: a dog in the park, the horse on
// the pond's island, a police car at the lookout, saplings that bend, a camera sign and a bend sign that blink, arrows
// that lead into the park, a marker over the lookout, a lamp board that sweeps, and wind turbines on the shore.

#include "car/car_controller.h"
#include "content/scenery/parked_cars.h"
#include "content/scenery/shapes.h"
#include "content/scenery/signs.h"
#include "content/world/seaside_parts.h"
#include "drivescene/gear_swich.h"
#include "engine/animation/animator.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/scene/assets.h"
#include "world/props/world_effects.h"
#include "world/props/world_props.h"

namespace kb::seaside {
namespace {

constexpr Vec2 kLookout{960, 236};  // the middle of the turning place at the end of the drive south
constexpr Color kRedLamp = rgb(0xff3b2f), kAmberLamp = rgb(0xffb02e);

Object& addShape(Object& parent, std::string_view name, Vec3 position, MeshBuilder& mesh, MaterialPtr material,
                 Quat rotation = kNoRotation) {
    Object& object = parent.addChild(name, position, rotation);
    object.add<MeshRenderer>(mesh.build(), std::move(material));
    return object;
}

/// A trigger box for the player's car round a point on the ground.
Object& addTrigger(Object& parent, std::string_view name, Vec3 foot, Vec3 size, Quat rotation = kNoRotation) {
    Object& zone = parent.addChild(name, foot, rotation).setLayer(Layer::Zone);
    zone.add<BoxCollider>(size, kUp * (size.y / 2)).setTrigger(true);
    return zone;
}

/// A lit lamp of that colour with its halo, which may be switched by itself.
Object& addLamp(Object& parent, std::string_view name, Vec3 position, Color color, float size) {
    MeshBuilder mesh;
    mesh.ellipsoid(kZero, Vec3(size / 2), 10);
    Object& lamp = addShape(parent, name, position, mesh, materials::emissive(color, color));
    lamp.get<MeshRenderer>()->castsShadows = false;
    lamp.add<Glow>(color.withAlpha(0.7f), size * 4);
    return lamp;
}

// Animals, as a child draws them: smooth bodies on straight legs, their noses along z.

MeshBuilder dogShape() {
    constexpr Color kFur = rgb(0xE2B56E), kDark = rgb(0x5A3B22);
    MeshBuilder mesh;
    mesh.color(kFur).ellipsoid({0, 0.42f, 0}, {0.2f, 0.18f, 0.36f}, 10);
    mesh.ellipsoid({0, 0.64f, 0.36f}, {0.15f, 0.14f, 0.17f}, 10);
    mesh.ellipsoid({0, 0.6f, 0.52f}, {0.07f, 0.06f, 0.08f}, 8);
    for (const float x : {-0.1f, 0.1f}) {
        mesh.color(kDark).ellipsoid({x, 0.75f, 0.32f}, {0.04f, 0.09f, 0.05f}, 6);
        for (const float z : {-0.22f, 0.22f}) mesh.color(kFur).cylinder({x, 0, z}, {x, 0.36f, z}, 0.045f, 6);
    }
    mesh.color(kFur).cylinder({0, 0.5f, -0.34f}, {0, 0.72f, -0.5f}, 0.035f, 6);
    return mesh;
}

MeshBuilder horseShape() {
    constexpr Color kCoat = rgb(0x8B5A33), kMane = rgb(0x2E2018);
    MeshBuilder mesh;
    mesh.color(kCoat).ellipsoid({0, 1.3f, 0}, {0.36f, 0.38f, 0.85f}, 12);
    mesh.cone({0, 1.5f, 0.6f}, {0, 2.05f, 0.95f}, 0.22f, 0.14f, 8);
    mesh.ellipsoid({0, 2.05f, 1.12f}, {0.14f, 0.16f, 0.32f}, 10);
    mesh.color(kMane).box({0, 1.85f, 0.72f}, {0.06f, 0.4f, 0.4f});
    mesh.cone({0, 1.35f, -0.82f}, {0, 0.7f, -1.0f}, 0.09f, 0.05f, 6);
    for (const float x : {-0.2f, 0.2f}) {
        for (const float z : {-0.6f, 0.6f}) {
            mesh.color(kCoat).cylinder({x, 0.12f, z}, {x, 1.1f, z}, 0.075f, 6);
            mesh.color(kMane).cylinder({x, 0, z}, {x, 0.12f, z}, 0.085f, 6);
        }
    }
    return mesh;
}

/// Two railed leaves across the park's gate, which slide aside into the hedge while a car comes through.
void addGate(Object& parent) {
    constexpr float kLeaf = 4.7f, kHeight = 1.5f;
    Object& gate = parent.addChild("ParkGateDoors");
    auto& door = addTrigger(gate, "AutoDoor", {kParkGate.x, 0, kParkGate.y}, {24, 4, 50}).add<AutoDoor>();
    for (const float side : {-1.0f, 1.0f}) {
        MeshBuilder rails;
        rails.color(rgb(0x2E3338));
        for (const float y : {0.15f, kHeight}) rails.box({-side * kLeaf / 2, y, 0}, {kLeaf, 0.08f, 0.06f});
        for (float x = 0.1f; x < kLeaf; x += 0.3f)
            rails.box({-side * x, kHeight / 2 + 0.05f, 0}, {0.03f, kHeight, 0.03f});
        const std::string_view state = side < 0 ? "DoorAutoL" : "DoorAutoR";
        Object& leaf = addShape(gate, side < 0 ? "LeafL" : "LeafR", {kParkGate.x + side * kLeaf, 0, kParkGate.y + 0.8f},
                                rails, materials::metal(rgb(0x3A4048), 0.3f));
        auto& animator = leaf.add<Animator>();
        animator.addState(state, AnimationClip().move("", {{0, kZero}, {2, Vec3(side * kLeaf, 0, 0)}}), "speed");
        (side < 0 ? door.anim1 : door.anim2) = animator;
    }
}

/// The dog waits out of sight by a bench and comes out when a car comes along the loop.
void addPuppy(Object& parent) {
    const Vec3 bench(1040, 0, 700 - 5.5f);
    MeshBuilder dog = dogShape();
    Object& puppy = addShape(parent, "Puppy", bench + Vec3(0, 0, 1.2f), dog, materials::matt(), euler(0, 200, 0));
    puppy.setActive(false);
    addTrigger(parent, "PuppyCollider", {bench.x + 25, 0, 700}, {6, 4, 8}).add<PuppyCollider>().Puppy = puppy;
}

/// The horse grazes on the island in the pond; for the truck it rides on the load bed instead.
void addHorse(Object& parent, GearSwich& hub) {
    MeshBuilder island = horseShape();
    Object& grazing = addShape(parent, "Horse_Island", {1110, 0.06f, 603}, island, materials::matt(), euler(0, 70, 0));
    MeshBuilder riding = horseShape();
    Object& car = hub.imt->object();
    Object& onTruck = addShape(car, "Horse_Truck", {0, 1.25f, -2.2f}, riding, materials::matt());
    onTruck.setLocalScale(Vec3(0.8f));
    onTruck.setActive(false);
    auto& enter = addTrigger(parent, "HorseEnter", {kParkGate.x, 0, kParkGate.y + 20}, {8, 4, 4}).add<HorseEnter>();
    enter.Horse_Truck = onTruck;
    enter.Horse_Island = grazing;
}

/// Parked across the far side of the lookout, its lamps flashing: whoever drives into it goes flying.
void addPoliceCar(Object& parent, Scenery& scenery, GearSwich& hub) {
    const Site site = scenery.at({kLookout.x, 0.02f, kLookout.y - 12}, 90);
    addParkedCar(site, TrafficKind::Saloon, rgb(0xF4F5F7));
    for (const float side : {-1.0f, 1.0f}) {
        shapes::block(site.draw(Skin::Plain, rgb(0x1A4FB5)), {side * 0.95f, 0.55f, 0}, {0.04f, 0.2f, 3.2f});
    }
    Object& bar = parent.addChild("LightBar", site.point({0, 1.5f, -0.2f}), site.pose().rotation);
    addLamp(bar, "Red", {-0.35f, 0, 0}, kRedLamp, 0.22f);
    addLamp(bar, "Blue", {0.35f, 0, 0}, rgb(0x2F6BFF), 0.22f);
    addTrigger(parent, "PoliceCollider", site.point(kZero), {4.6f, 2.2f, 6.4f}, site.pose().rotation)
        .add<PoliceCollider>()
        .MainCar = hub.imt->rb;
}

/// A sapling that a car can push over, and that swings back up: a trigger round it, nothing solid.
void addSapling(Object& parent, Vec3 foot, int index) {
    MeshBuilder mesh;
    mesh.color(rgb(0x7A5634)).cone(kZero, kUp * 2.6f, 0.07f, 0.04f, 6);
    const Color leaves = index % 2 ? rgb(0x6DAF47) : rgb(0x4E9A3E);
    mesh.color(leaves).ellipsoid(kUp * 2.8f, {0.9f, 1.1f, 0.9f}, 10);
    mesh.color(leaves.shaded(0.85f)).ellipsoid(kUp * 2.2f + Vec3(0.3f, 0, 0.2f), Vec3(0.6f), 8);
    Object& tree = addShape(parent, "Sapling", foot, mesh, materials::matt());
    tree.setLayer(Layer::Zone);
    tree.add<BoxCollider>(Vec3(1.6f, 3, 1.6f), kUp * 1.5f).setTrigger(true);
    tree.add<TreeBillboard>();
}

/// A speed camera by the road in from the city, its warning lamp flashing.
void addCameraSign(Object& parent, Scenery& scenery) {
    const world::Approach& approach = world::kSeasideApproaches[0];
    const Site site = scenery.at({approach.place.x + 60, 0.15f, approach.place.y - 9.5f}, 90);
    shapes::pole(site.draw(Skin::Fixture, rgb(0x8A9099)), kZero, kUp * 5.5f, 0.1f);
    shapes::block(site.draw(Skin::Detail, rgb(0xE9ECEF)), {0, 5.3f, 0.3f}, {0.5f, 0.45f, 0.9f});
    site.solid(kZero, {0.3f, 5.5f, 0.3f});
    addBoard(site, "과속 단속  Speed camera", {0, 3.2f, -0.12f}, {2.6f, 0.6f});
    auto& flasher = parent.addChild("CCTV", site.point({0, 4.2f, -0.2f})).add<CCTV>();
    flasher.Sign1 = addLamp(flasher.object(), "Lamp", kZero, kRedLamp, 0.3f);
}

/// Before the roundabout, a board whose two lamps take turns.
void addBendSign(Object& parent, Scenery& scenery) {
    const Site site = scenery.at({860, 0.15f, 370 - 10.5f}, 90);
    for (const float x : {-0.9f, 0.9f})
        shapes::pole(site.draw(Skin::Fixture, rgb(0x8A9099)), {x, 0, 0}, {x, 2.6f, 0}, 0.06f);
    addSignPlate(site, Sign::Roundabout, {0, 2.0f, -0.08f}, 0.9f);
    site.solid(kZero, {2, 2.6f, 0.2f});
    auto& lamps = parent.addChild("CurveSign", site.point({0, 2.85f, -0.1f}), site.pose().rotation).add<CurveSign>();
    lamps.Sign1 = addLamp(lamps.object(), "Left", {-0.6f, 0, 0}, kAmberLamp, 0.26f);
    lamps.Sign2 = addLamp(lamps.object(), "Right", {0.6f, 0, 0}, kAmberLamp, 0.26f);
}

/// Chevrons that run up the path from the gate into the park.
void addWayArrows(Object& parent) {
    Game& game = parent.scene().game();
    const TexturePtr chevrons = game.assets().get<Texture>("way chevrons", [] {
        return std::make_shared<Texture>(Picture::generate(64, 32, [](Vec2 uv) {
            // Points towards -u, which is the way that the texture runs.
            const float tip = std::abs(uv.y - 0.5f) * 0.8f + 0.3f;
            const float inside = std::abs(uv.x - tip);
            return kWhite.withAlpha(smoothstep(0.12f, 0.08f, inside) * smoothstep(0.5f, 0.42f, std::abs(uv.y - 0.5f)));
        }));
    });
    constexpr float kLength = 24;
    MeshBuilder mesh;
    // u runs from the loop end back to the gate, so that the chevrons travel north.
    mesh.quad({kParkGate.x - 1, 0.05f, kParkGate.y + 2 + kLength}, {kParkGate.x + 1, 0.05f, kParkGate.y + 2 + kLength},
              {kParkGate.x + 1, 0.05f, kParkGate.y + 2}, {kParkGate.x - 1, 0.05f, kParkGate.y + 2});
    MaterialPtr material = materials::blended(rgb(0xffd23a, 0.9f), chevrons);
    material->textureScale = {kLength / 2, 1};
    Object& strip = addShape(parent, "WayArrows", kZero, mesh, material);
    strip.get<MeshRenderer>()->castsShadows = false;
    strip.add<WayAni>();
}

/// A tall marker that rises and falls over the lookout, seen from all round the seaside.
void addMarker(Object& parent) {
    MeshBuilder mesh;
    mesh.color(rgb(0xff5a3c)).cone(kUp * 6.0f, kZero, 2.4f, 0.01f, 4);
    mesh.color(kWhite).ellipsoid(kUp * 7.0f, Vec3(1.2f), 8);
    Object& marker =
        addShape(parent, "PointMarker", {kLookout.x, 30, kLookout.y}, mesh, materials::emissive(kWhite, rgb(0x401008)));
    marker.get<MeshRenderer>()->castsShadows = false;
    marker.add<PointAni>();
}

/// At the end of the promenade drive, a board whose amber light sweeps to the right: the way onto the sand.
void addSweepBoard(Object& parent, Scenery& scenery) {
    Game& game = parent.scene().game();
    const Site site = scenery.at({1266, 0.02f, 361}, 90);
    for (const float x : {-1.4f, 1.4f})
        shapes::pole(site.draw(Skin::Fixture, rgb(0x2E3338)), {x, 0, 0}, {x, 2, 0}, 0.06f);
    shapes::block(site.draw(Skin::Plain, rgb(0x20242A)), {0, 2, 0.06f}, {3.2f, 0.8f, 0.1f});
    site.solid(kZero, {3, 2.8f, 0.2f});
    const TexturePtr sweep = game.assets().get<Texture>("lamp sweep", [] {
        auto texture = std::make_shared<Texture>(Picture::generate(64, 8, [](Vec2 uv) {
            return Color{1, 0.7f, 0.2f}.shaded(0.4f + 0.6f * uv.x);
        }));
        texture->repeats = false;
        return texture;
    });
    MeshBuilder face;
    face.quad({-1.5f, -0.3f, 0}, {-1.5f, 0.3f, 0}, {1.5f, 0.3f, 0}, {1.5f, -0.3f, 0});
    MaterialPtr lamp = materials::emissive(kBlack, kWhite, sweep, sweep);
    Object& board = addShape(parent, "SweepBoard", site.point({0, 2.4f, -0.01f}), face, lamp, site.pose().rotation);
    board.get<MeshRenderer>()->castsShadows = false;
    board.add<TailLightAni>().scrollSpeed = 0.8f;
}

/// Turbines along the shore to the south, turning in the sea wind.
void addTurbines(Object& parent) {
    constexpr Color kWhiteSteel = rgb(0xEEF1F3);
    for (int index = 0; index < 3; ++index) {
        const Vec3 foot(1150 + 90.0f * index, 0, 175 + 12.0f * index);
        MeshBuilder tower;
        tower.color(kWhiteSteel).cone(kZero, kUp * 42.0f, 1.3f, 0.7f, 10);
        tower.box({0.9f, 42.4f, 0}, {3.2f, 1.8f, 1.6f});
        addShape(parent, "Turbine", foot, tower, materials::matt()).add<BoxCollider>(Vec3(2.6f, 42, 2.6f), kUp * 21.0f);
        MeshBuilder blades;
        blades.color(kWhiteSteel).ellipsoid(kZero, Vec3(0.7f), 8);
        for (const float angle : {0.0f, 120.0f, 240.0f}) {
            const Quat spoke = euler(angle, 0, 0);
            blades.cone(spoke * kUp * 0.5f, spoke * kUp * 19.0f, 0.7f, 0.15f, 4);
        }
        Object& hub = addShape(parent, "Blades", foot + Vec3(2.6f, 42.4f, 0), blades, materials::matt());
        auto& spin = parent.addChild("BigPan", foot).add<BigPanPlay>();
        spin.pan = hub;
        spin.x = 40.0f * index;
        spin.speedpan = 45;
    }
}

}  // namespace

void addProps(Object& parent, Scenery& scenery, const world::SiteContext& site) {
    Object& props = parent.addChild("Props");
    addGate(props);
    addPuppy(props);
    addHorse(props, site.hub);
    addPoliceCar(props, scenery, site.hub);
    for (int index = 0; index < 6; ++index)
        addSapling(props, {kLookout.x + 26, 0, kLookout.y - 15 + 6.0f * index}, index);
    addCameraSign(props, scenery);
    addBendSign(props, scenery);
    addWayArrows(props);
    addMarker(props);
    addSweepBoard(props, scenery);
    addTurbines(props);
}

}  // namespace kb::seaside
