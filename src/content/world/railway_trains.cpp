#include <fmt/core.h>

#include "content/roads/markings.h"
#include "content/scenery/shapes.h"
#include "content/scenery/signs.h"
#include "content/sounds/effects.h"
#include "content/world/railway.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/scene/assets.h"
#include "world/props/world_props.h"
#include "world/rides/trains.h"

namespace kb::railway {
namespace {

using shapes::block;

// The trains' own places count along x from world::kRailwayOrigin. The first runs west and works the crossing; the
// second runs east on the other track. Both wait in the tunnels until the other has come through.
constexpr float kSpeed = 30;  // m/s: the barriers are down 17 s before the first train and up 3 s after the second
constexpr float kFirstStart = 700, kSecondStart = -2080;
constexpr int kCars = 3;
constexpr float kCarLength = 20, kCoupling = 0.6f;
constexpr float kTrainLength = kCars * kCarLength + (kCars - 1) * kCoupling;
constexpr float kBodyWidth = 3.2f, kFloor = 1.15f, kRoof = 3.9f;

constexpr Color kStainless = rgb(0xD5D9DE);
constexpr Color kStripe = rgb(0x1F5FBF);
constexpr Color kGlazing = rgb(0x22303C);
constexpr Color kUnderframe = rgb(0x3A3E44);
constexpr Color kWarningRed = rgb(0xFF2A1A);

/// One car along +x from `from`, its sides and roof, its windows, doors and stripe, and the cab at a leading end.
void drawCar(MeshBuilder& mesh, float from, bool cabAtFront, bool cabAtBack) {
    const float middle = from + kCarLength / 2;
    mesh.color(kStainless)
        .roundedBox({middle, (kFloor + kRoof) / 2, 0}, {kCarLength, kRoof - kFloor, kBodyWidth}, 0.35f, 2);
    const float side = kBodyWidth / 2 + 0.01f;
    for (const float s : {-1.0f, 1.0f}) {
        const float z = s * side;
        const auto strip = [&](float x0, float x1, float y0, float y1, Color color) {
            mesh.color(color);
            if (s > 0)
                mesh.quad({x1, y0, z}, {x1, y1, z}, {x0, y1, z}, {x0, y0, z});
            else
                mesh.quad({x0, y0, z}, {x0, y1, z}, {x1, y1, z}, {x1, y0, z});
        };
        strip(from + 0.6f, from + kCarLength - 0.6f, 1.55f, 1.75f, kStripe);
        strip(from + 0.6f, from + kCarLength - 0.6f, 3.2f, 3.3f, kStripe);
        for (int door = 0; door < 4; ++door) {
            const float x = from + 2.4f + door * 5.07f;
            strip(x - 0.65f, x + 0.65f, 1.3f, 3.05f, rgb(0xA9AEB5));
            strip(x - 0.5f, x - 0.04f, 2.15f, 2.95f, kGlazing);
            strip(x + 0.04f, x + 0.5f, 2.15f, 2.95f, kGlazing);
            if (door < 3) strip(x + 1.0f, x + 4.07f, 2.1f, 3.0f, kGlazing);
        }
    }
    // Roof gear, and the bogies under each end.
    mesh.color(rgb(0x9EA4AB)).box({middle, kRoof + 0.15f, 0}, {kCarLength * 0.4f, 0.3f, 1.4f});
    mesh.color(kUnderframe).box({middle, 0.85f, 0}, {kCarLength - 5, 0.6f, kBodyWidth - 0.5f});
    for (const float at : {from + 2.8f, from + kCarLength - 2.8f}) {
        mesh.box({at, 0.55f, 0}, {2.8f, 0.7f, kGauge + 0.4f});
        for (const float wheel : {at - 1.05f, at + 1.05f}) {
            for (const float s : {-1.0f, 1.0f}) {
                mesh.cylinder({wheel, 0.43f, s * (kGauge / 2 + 0.12f)}, {wheel, 0.43f, s * (kGauge / 2 + 0.22f)}, 0.43f,
                              8);
            }
        }
    }
    const auto cab = [&](float x, float outwards) {
        // A raked face: the windscreen, lamps low either side, and the livery's blue under it.
        const float face = x - outwards * 0.02f;
        const auto faceQuad = [&](float z0, float z1, float y0, float y1, Color color) {
            mesh.color(color);
            if (outwards < 0)
                mesh.quad({face, y0, z1}, {face, y1, z1}, {face, y1, z0}, {face, y0, z0});
            else
                mesh.quad({face, y0, z0}, {face, y1, z0}, {face, y1, z1}, {face, y0, z1});
        };
        faceQuad(-1.35f, 1.35f, 2.35f, 3.55f, kGlazing);
        faceQuad(-1.45f, 1.45f, 1.4f, 2.1f, kStripe);
        for (const float z : {-1.05f, 1.05f}) faceQuad(z - 0.25f, z + 0.25f, 1.6f, 1.85f, rgb(0xFFF4D8));
        faceQuad(-0.4f, 0.4f, 1.15f, 1.3f, kUnderframe);
    };
    if (cabAtFront) cab(from, -1);
    if (cabAtBack) cab(from + kCarLength, 1);
}

MeshPtr makeTrain() {
    MeshBuilder mesh;
    for (int car = 0; car < kCars; ++car) {
        const float from = car * (kCarLength + kCoupling);
        drawCar(mesh, from, car == 0, car == kCars - 1);
        if (car > 0) mesh.color(rgb(0x2B2E33)).box({from - kCoupling / 2, 2.4f, 0}, {kCoupling + 0.1f, 2.6f, 2.2f});
    }
    return mesh.build();
}

/// The train's nose, which throws whatever car it meets: one trigger that the player's car reaches, one for traffic.
void addFront(Object& train, RigidBody& playerCar) {
    for (const auto& [name, layer] : {std::pair{"Front", Layer::Zone}, std::pair{"FrontTraffic", Layer::TrafficZone}}) {
        Object& front = train.addChild(name).setLayer(layer);
        front.add<BoxCollider>(Vec3(1.6f, 3, kBodyWidth + 0.2f), Vec3(0.5f, 2.2f, 0)).setTrigger(true);
        front.add<TrainAccident>().MainCar = playerCar;
    }
}

Object& addTrain(Object& line, std::string_view name, float along, int track, RigidBody& playerCar) {
    const float z = track == 0 ? kTrackApart / 2 : -kTrackApart / 2;
    // Its front is its origin, and it runs along its own left, so the second faces the other way.
    Object& train =
        line.addChild(name, {along, kRailTop - world::kRailwayOrigin.y, z}, euler(0, track == 0 ? 0 : 180, 0));
    auto& look = train.add<MeshRenderer>(train.scene().game().assets().get<Mesh>("train", makeTrain),
                                         materials::glossy(kWhite, 0.55f));
    look.mergeable = false;
    train.add<RigidBody>(40000.0f).setKinematic(true);
    train.add<BoxCollider>(Vec3(kTrainLength, kRoof - 0.3f, kBodyWidth), Vec3(kTrainLength / 2, (kRoof + 0.3f) / 2, 0));
    addFront(train, playerCar);
    for (const float z : {-1.05f, 1.05f}) {
        Object& lamp = train.addChild("Headlamp", {-0.05f, 1.72f, z}, euler(0, -90, 0));
        lamp.add<Glow>(rgb(0xFFF1D0, 0.9f), 1.1f).directional = true;
    }
    AudioSource& rumble =
        sounds::addSource(train.addChild("Rumble", {kTrainLength / 2, 1, 0}), SoundEffect::TrainRumble);
    rumble.playOnEnable = true;
    rumble.spatialBlend = 1;
    rumble.minDistance = 20;
    rumble.maxDistance = 400;
    return train;
}

// The crossing: a post on each side of the line, at the kerb on the right of the traffic that comes to it.
struct Post {
    Vec3 place;
    float heading;  ///< The way its lamps face: towards that traffic.
};
constexpr std::array kPosts{Post{{-9.6f, 0, kLine + kFenceApart / 2 - 1.2f}, 0},
                            Post{{9.6f, 0, kLine - kFenceApart / 2 + 1.2f}, 180}};
constexpr float kLampHeight = 3.1f, kLampApart = 0.36f, kArmHeight = 1.0f, kArmReach = 8.2f;
constexpr float kGateTime = 5;  // seconds for an arm to come down or go up

void drawPost(const Site& site) {
    MeshBuilder& mesh = site.draw(Skin::Fixture, rgb(0x22252A));
    for (int band = 0; band < 8; ++band) {
        shapes::pole(mesh.color(band % 2 ? kWhite : rgb(0x1E2024)), kUp * (0.5f * band), kUp * (0.5f * band + 0.5f),
                     0.09f, 1, 8);
    }
    // The lamps' backplate and their hoods, unlit.
    mesh.color(rgb(0x15171A)).box({0, kLampHeight, 0.05f}, {1.15f, 0.55f, 0.08f});
    for (const float x : {-kLampApart, kLampApart}) {
        mesh.color(rgb(0x111214)).cylinder({x, kLampHeight, 0.09f}, {x, kLampHeight, 0.3f}, 0.2f, 10);
        mesh.color(rgb(0x5A1410)).cylinder({x, kLampHeight, 0.1f}, {x, kLampHeight, 0.12f}, 0.16f, 10);
    }
    // The cross above, white edged in red, and the bell on top.
    for (const float turn : {45.0f, -45.0f}) {
        const Site arm = site.at({0, 4.3f, 0.1f}, euler(0, 0, turn));
        arm.draw(Skin::Fixture, rgb(0xD22A22)).box(kZero, {1.5f, 0.26f, 0.04f});
        arm.draw(Skin::Fixture, kWhite).box({0, 0, 0.025f}, {1.42f, 0.18f, 0.02f});
    }
    MeshBuilder& fittings = site.draw(Skin::Fixture, rgb(0x3B3F45));
    fittings.ellipsoid({0, 3.98f, -0.12f}, {0.16f, 0.12f, 0.16f}, 8);
    // The arm's motor housing at the foot.
    block(fittings.color(rgb(0xE8C21C)), {0.45f, 0, 0}, {0.5f, 1.2f, 0.5f});
    addBoard(site.at(kZero, 180), "건널목", {0, 2.45f, -0.06f}, {1.1f, 0.36f}, rgb(0xC62A22));
    site.solid({0.2f, 0, 0}, {0.9f, 4.4f, 0.6f});
    site.blot({1.6f, 1.6f}, 0.35f);
}

MeshPtr makeArm() {
    // Upright as built; lowered it reaches across the lanes along its pivot's x.
    constexpr int kStripes = 9;
    MeshBuilder mesh;
    for (int i = 0; i < kStripes; ++i) {
        const float from = kArmReach * i / kStripes, to = kArmReach * (i + 1) / kStripes;
        mesh.color(i % 2 ? kWhite : rgb(0xE0281E)).box({0, (from + to) / 2, 0}, {0.12f, to - from, 0.07f});
    }
    mesh.color(rgb(0x1E2024)).box({0, -0.25f, 0}, {0.3f, 0.5f, 0.16f});
    return mesh.build();
}

/// The lit lenses of a post: `TrainUpLight` is the whole set with its bell, under which its left and right lamps take
/// turns.
struct LitLamps {
    Ref<Object> set, left, right;
};

LitLamps addLitLamps(Object& parent, const Post& post) {
    Game& game = parent.scene().game();
    const MeshPtr lens = game.assets().get<Mesh>("crossing lens", [] {
        return MeshBuilder().color(kWhite).cylinder({0, 0, 0}, {0, 0, 0.02f}, 0.165f, 12).build();
    });
    Object& set = parent.addChild(fmt::format("TrainUpLight{}", post.heading > 0 ? "2" : ""),
                                  post.place + kUp * kLampHeight, euler(0, post.heading, 0));
    AudioSource& bell = sounds::addSource(set, SoundEffect::CrossingBell);
    bell.playOnEnable = true;
    bell.spatialBlend = 1;
    bell.minDistance = 12;
    bell.maxDistance = 250;
    LitLamps lamps{set, {}, {}};
    for (const float x : {-kLampApart, kLampApart}) {
        // Left and right as the driver facing the post sees them.
        Object& lamp = set.addChild(x < 0 ? "Right" : "Left", {x, 0, 0.12f});
        auto& look = lamp.add<MeshRenderer>(lens, materials::emissive(kWarningRed, kWarningRed));
        look.mergeable = false;
        look.castsShadows = false;
        lamp.addChild("Halo", {0, 0, 0.1f}).add<Glow>(kWarningRed.withAlpha(0.85f), 1.6f).directional = true;
        (x < 0 ? lamps.right : lamps.left) = lamp;
    }
    set.setActive(false);
    return lamps;
}

Animator& addArm(Object& parent, const Post& post) {
    // The arm pivots beside the post and comes down across the lanes to the middle of the road.
    Object& pivot = parent.addChild("Gate", post.place + Vec3(post.heading > 0 ? -0.45f : 0.45f, kArmHeight, 0),
                                    euler(0, post.heading > 0 ? 180 : 0, 0));
    Object& arm = pivot.addChild("Arm");
    auto& look = arm.add<MeshRenderer>(parent.scene().game().assets().get<Mesh>("crossing arm", makeArm),
                                       materials::glossy(kWhite, 0.4f));
    look.mergeable = false;
    const AnimationClip lower = AnimationClip().turn("Arm", {{0, kZero}, {kGateTime, {0, 0, -90}}});
    Animator& gate = pivot.add<Animator>().addState("RailGateDown", lower).addState("RailGateUp", lower.reversed());
    // Where the lowered arm lies, from the bonnet's height to a little over the arm, so that it meets every body.
    Object& bar = pivot.addChild("Bar");
    auto& solid = bar.add<BoxCollider>(Vec3(kArmReach, 0.6f, 0.25f), Vec3(kArmReach / 2, -0.2f, 0));
    solid.setEnabled(false);
    auto& stop = pivot.add<BarrierArm>();
    stop.gate = gate;
    stop.bar = solid;
    stop.reach = kArmReach;
    return gate;
}

// A camera on a mast by the crossing that watches the northbound lanes, with a lamp that blinks while it records.
constexpr Vec3 kCamera{13, 0, kLine - kFenceApart / 2 - 6};
constexpr float kCameraHeight = 5.5f;

void drawCameraMast(const Site& site) {
    MeshBuilder& mesh = site.draw(Skin::Fixture, rgb(0xB4B9BF));
    shapes::pole(mesh, kZero, kUp * kCameraHeight, 0.08f, 0.7f, 6);
    mesh.color(rgb(0xE9ECEF)).box({-0.6f, kCameraHeight, 0}, {1.2f, 0.08f, 0.08f});
    mesh.color(rgb(0xF3F4F5)).box({-1.15f, kCameraHeight - 0.22f, -0.1f}, {0.28f, 0.26f, 0.55f});
    mesh.color(rgb(0x1B1E22)).box({-1.15f, kCameraHeight - 0.22f, -0.38f}, {0.18f, 0.16f, 0.02f});
    addBoard(site, "CCTV 단속", {0, 3, -0.1f}, {1, 0.35f});
    site.solid(kZero, {0.25f, kCameraHeight, 0.25f});
}

void addCameraLamp(Object& parent) {
    Object& lamp = parent.addChild("CCTVLamp", kCamera + Vec3(-0.95f, kCameraHeight - 0.25f, -0.4f), euler(0, 180, 0));
    lamp.add<Glow>(kWarningRed.withAlpha(0.9f), 0.35f).directional = true;
    parent.addChild("CCTV").add<CCTV>().Sign1 = lamp;
}

}  // namespace

void addCrossingPosts(Scenery& scenery) {
    for (const Post& post : kPosts) drawPost(scenery.at(post.place, post.heading));
    drawCameraMast(scenery.at(kCamera));
    // Each way, a stop line short of the barrier and the crossing's name before it, on the lanes that come to it.
    for (const float way : {1.0f, -1.0f}) {
        const float stop = kLine + way * (kFenceApart / 2 + 2.5f);
        const Site lanes = scenery.at({-way * kLaneWidth, 0, stop}, way > 0 ? 180 : 0);
        paintStopLine(lanes, 2 * kLaneWidth);
        paintWords(lanes.at({0, 0, -12}), "철길건널목", 5);
    }
}

void addTrains(Object& set, RigidBody& playerCar) {
    Object& line = set.addChild("Line", world::kRailwayOrigin);
    auto& trains = line.add<TrainMove>();
    trains.Velocity = trains.Velocity2 = kSpeed;
    trains.Train = addTrain(line, "Train", kFirstStart, 0, playerCar);
    trains.Train2 = addTrain(line, "Train2", kSecondStart, 1, playerCar);
    trains.TrainOriginPosition = line.addChild("TrainOrigin", trains.Train->localPosition());
    trains.TrainOriginPosition2 = line.addChild("TrainOrigin2", trains.Train2->localPosition());

    Object& crossing = set.addChild("Crossing");
    const LitLamps north = addLitLamps(crossing, kPosts[0]), south = addLitLamps(crossing, kPosts[1]);
    trains.TrainUpLight = north.set;
    trains.TrainLightLeft = north.left;
    trains.TrainLightRight = north.right;
    trains.TrainUpLight2 = south.set;
    trains.TrainLightLeft2 = south.left;
    trains.TrainLightRight2 = south.right;
    addCameraLamp(crossing);
    trains.anim = addArm(crossing, kPosts[0]);
    trains.anim2 = addArm(crossing, kPosts[1]);
}

}  // namespace kb::railway
