#include "car/car_controller.h"
#include "content/scenery/shapes.h"
#include "content/scenery/signs.h"
#include "content/sounds/effects.h"
#include "content/world/services.h"
#include "content/world/site_kit.h"
#include "drivescene/gear_swich.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "world/garage/garage_lift.h"
#include "world/props/world_props.h"

namespace kb::services {
namespace {

using shapes::block;

constexpr float kWidth = 11, kLength = 20, kHeight = 5.5f;  // the workshop, driven through along z
constexpr float kRise = 1.8f;                               // metres that the lift raises the car
constexpr float kStage = 5;                                 // seconds for the lift to go up or down
constexpr Vec3 kPlatform{2.3f, 0.12f, 5.2f};

void addWorkshop(const Site& shop) {
    MeshBuilder& walls = shop.draw(Skin::Plain, rgb(0xD9D2C4));
    for (const float s : {-1.0f, 1.0f}) {
        block(walls, {s * (kWidth / 2 - 0.15f), 0, 0}, {0.3f, kHeight, kLength});
        shop.solid({s * (kWidth / 2 - 0.15f), 0, 0}, {0.3f, kHeight, kLength});
        block(walls.color(rgb(0x8C3B2E)), {s * (kWidth / 2 - 0.15f), 0, 0}, {0.32f, 1.1f, kLength - 0.1f});
        walls.color(rgb(0xD9D2C4));
    }
    // The fronts: a wide door in each, with a lintel over it.
    for (const float end : {-1.0f, 1.0f}) {
        const float z = end * (kLength / 2 - 0.15f);
        MeshBuilder& front = shop.draw(Skin::Plain, rgb(0xD9D2C4));
        for (const float s : {-1.0f, 1.0f}) {
            block(front, {s * (kWidth / 2 - 1), 0, z}, {2, kHeight, 0.3f});
            shop.solid({s * (kWidth / 2 - 1), 0, z}, {2, kHeight, 0.3f});
        }
        block(front, {0, 4.2f, z}, {kWidth - 4, kHeight - 4.2f, 0.3f});
        MeshBuilder& shutter = shop.draw(Skin::Detail, rgb(0x8E969E));
        block(shutter, {0, 3.9f, z}, {kWidth - 4, 0.3f, 0.4f});
        const Site face = shop.at({0, 0, end * (kLength / 2 + 0.01f)}, end > 0 ? 180 : 0);
        addBoard(face, "정비 · 판금 REPAIR", {0, 4.85f, 0}, {6, 0.6f}, rgb(0xD2452A));
    }
    shop.draw(Skin::Plain, rgb(0x7A8087)).box({0, kHeight + 0.15f, 0}, {kWidth + 0.4f, 0.3f, kLength + 0.4f});
    MeshBuilder& inside = shop.draw(Skin::Detail, rgb(0x3C4148));
    // A bench of tools along one wall, a tyre rack along the other.
    block(inside, {-kWidth / 2 + 0.8f, 0, 3}, {1, 0.95f, 5});
    block(inside.color(rgb(0xD23A2A)), {-kWidth / 2 + 0.8f, 0.95f, 3}, {1.05f, 0.8f, 2});
    for (int tyre = 0; tyre < 6; ++tyre) {
        inside.color(rgb(0x1C1E21))
            .cylinder({kWidth / 2 - 0.9f, 0.35f, -6 + tyre * 0.8f}, {kWidth / 2 - 0.6f, 0.35f, -6 + tyre * 0.8f}, 0.34f,
                      10);
    }
    shop.draw(Skin::Slabs, rgb(0x9BA7A0)).floor({0, 0.01f, 0}, {kWidth - 0.6f, kLength - 0.6f}, {{0, 0}, {3, 6}});
}

/// The platform as built, down in the floor, and the two posts it climbs.
Object& addPlatform(Object& lift) {
    Object& platform = lift.addChild("Platform");
    MeshBuilder mesh;
    mesh.color(rgb(0xE7B81E)).box({0, kPlatform.y / 2, 0}, kPlatform);
    for (const float s : {-1.0f, 1.0f}) {
        mesh.color(rgb(0x3A3F45)).box({s * 0.7f, kPlatform.y + 0.005f, 0}, {0.5f, 0.01f, kPlatform.z - 0.4f});
    }
    platform.add<MeshRenderer>(mesh.build(), materials::glossy(kWhite, 0.35f)).mergeable = false;
    platform.add<RigidBody>(800.0f).setKinematic(true);
    platform.add<BoxCollider>(kPlatform, Vec3(0, kPlatform.y / 2, 0)).friction = 1;
    return platform;
}

void drawPosts(const Site& site) {
    MeshBuilder& mesh = site.draw(Skin::Fixture, rgb(0x2F6FB5));
    for (const float s : {-1.0f, 1.0f}) {
        block(mesh, {s * (kPlatform.x / 2 + 0.45f), 0, 0}, {0.35f, 3.6f, 0.5f});
        site.solid({s * (kPlatform.x / 2 + 0.45f), 0, 0}, {0.35f, 3.6f, 0.5f});
    }
    block(mesh, {0, 3.6f, 0}, {kPlatform.x + 1.3f, 0.25f, 0.5f});
}

/// Two leaves across a doorway, which slide aside in front of the wall while the player's car is in or near it.
void addDoors(Object& garage, float end) {
    constexpr float kLeaf = 3.5f, kSlide = 3.4f, kDoorHeight = 3.9f, kSeconds = 2;
    const float z = end * (kLength / 2 + 0.08f);
    Object& doorway = garage.addChild(end > 0 ? "DoorNorth" : "DoorSouth", {0, 0, z});
    MeshBuilder mesh;
    mesh.color(rgb(0x9AA3AB)).box({0, kDoorHeight / 2, 0}, {kLeaf, kDoorHeight, 0.08f});
    for (int rib = 1; rib < 8; ++rib) {
        mesh.color(rgb(0x7F8891)).box({0, rib * kDoorHeight / 8, end * 0.05f}, {kLeaf - 0.1f, 0.05f, 0.02f});
    }
    const MeshPtr leaf = mesh.build();
    auto& door = doorway.addChild("AutoDoor").setLayer(Layer::Zone).add<AutoDoor>();
    // From well out in front to just short of the car standing on the lift, so that the door is open before it.
    door.object().add<BoxCollider>(Vec3(kWidth - 1, 3, 12), Vec3(0, 1.5f, end * 3)).setTrigger(true);
    for (const float side : {-1.0f, 1.0f}) {
        Object& hinge = doorway.addChild(side < 0 ? "LeafL" : "LeafR");
        Object& panel = hinge.addChild("Leaf", {side * kLeaf / 2, 0, 0});
        panel.add<MeshRenderer>(leaf, materials::glossy(kWhite, 0.3f)).mergeable = false;
        const AnimationClip slide = AnimationClip().move("Leaf", {{0, kZero}, {kSeconds, {side * kSlide, 0, 0}}});
        Animator& animator = hinge.add<Animator>().addState(side < 0 ? "DoorAutoL" : "DoorAutoR", slide, "speed");
        (side < 0 ? door.anim1 : door.anim2) = animator;
    }
}

}  // namespace

void addGarage(Scenery& scenery, Object& moving, GearSwich& hub) {
    const Vec3 middle(kLift.x, 0, kLift.y);
    addWorkshop(scenery.at(middle));
    drawPosts(scenery.at(middle + Vec3(0, 0, 0)));

    Object& garage = moving.addChild("Workshop", middle);
    for (const float end : {-1.0f, 1.0f}) addDoors(garage, end);
    Object& lift = moving.addChild("Lift", middle);
    Object& platform = addPlatform(lift);
    const AnimationClip raise = AnimationClip().move("Platform", {{0, kZero}, {kStage, kUp * kRise}});
    auto& animator = lift.add<Animator>().addState("Lift_Up", raise).addState("Lift_Down", raise.reversed());
    // Across the far end of the platform, so that a car coming in sets it off only once all its wheels are on; it
    // rides with the platform, so that the car stays in it all the way up.
    Object& zone = platform.addChild("Lift_UpDown", {0, 0, kPlatform.z / 2 - 0.6f}).setLayer(Layer::Zone);
    zone.add<BoxCollider>(Vec3(kPlatform.x - 0.4f, 2, 0.5f), Vec3(0, 1.2f, 0)).setTrigger(true);
    auto& cycle = zone.add<Lift_UpDown>();
    cycle.Mcanim1 = animator;
    cycle.LiftSound = sounds::addSource(lift.addChild("Motor", {0, 0.5f, 0}), SoundEffect::LiftMotor);
    cycle.RepairSound = sounds::addSource(lift.addChild("Tools", {0, 1.5f, 0}), SoundEffect::Repair);
    for (const Ref<AudioSource>& sound : {cycle.LiftSound, cycle.RepairSound}) sound->spatialBlend = 0.7f;
    cycle.VD = hub.imt2;
}

}  // namespace kb::services
