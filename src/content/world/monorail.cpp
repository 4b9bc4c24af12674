#include <fmt/core.h>

#include "car/car_controller.h"
#include "content/scenery/barriers.h"
#include "content/scenery/shapes.h"
#include "content/scenery/signs.h"
#include "content/sounds/effects.h"
#include "content/world/services.h"
#include "content/world/site_kit.h"
#include "drivescene/gear_swich.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/assets.h"
#include "world/rides/rides.h"

namespace kb::services {
namespace {

using shapes::block;

// The loop runs clockwise seen from above, north along the station. Its points: two legs and a quarter circle of six
// steps at each corner, ending at the station, which a traveller with a 20 s rest stops at as its point 33.
constexpr Rect kLoop{{kTrackX, -620}, {1380, -200}};
constexpr float kCorner = 60;
constexpr float kBeamTop = kDeckHeight - 1.8f;
constexpr float kSpeed = 20;  // m/s round the loop

std::vector<Vec3> loopPoints() {
    const auto at = [](float x, float z) { return Vec3(x, kBeamTop, z); };
    const auto arc = [&](std::vector<Vec3>& points, Vec2 centre, float fromBearing) {
        for (int step = 1; step <= 6; ++step) {
            const float bearing = radians(fromBearing + 15.0f * step);
            points.push_back(at(centre.x + kCorner * std::sin(bearing), centre.y + kCorner * std::cos(bearing)));
        }
    };
    const float w = kLoop.min.x, e = kLoop.max.x, s = kLoop.min.y, n = kLoop.max.y;
    std::vector<Vec3> points{at(w, -340), at(w, n - kCorner)};
    arc(points, {w + kCorner, n - kCorner}, 270);
    points.insert(points.end(), {at((w + e) / 2, n), at(e - kCorner, n)});
    arc(points, {e - kCorner, n - kCorner}, 0);
    points.insert(points.end(), {at(e, (n + s) / 2), at(e, s + kCorner)});
    arc(points, {e - kCorner, s + kCorner}, 90);
    points.insert(points.end(), {at((w + e) / 2, s), at(w + kCorner, s)});
    arc(points, {w + kCorner, s + kCorner}, 180);
    points.insert(points.end(), {at(w, -490), at(w, kStation)});
    return points;
}

/// The beam on its piers, along the points of the loop.
void addBeam(Scenery& scenery, const std::vector<Vec3>& points) {
    Path path(points.begin(), points.end());
    path.push_back(points.front());
    for (const paths::Piece& piece : paths::band(path, {-0.45f, 0}, {0.45f, 0})) {
        const Vec3 middle = piece.middle();
        MeshBuilder& mesh = scenery.draw(Skin::Plain, rgb(0xD7D9D6), middle);
        const Vec3 down = kUp * -1.5f;
        const auto& c = piece.corners;
        mesh.quad(c[0], c[1], c[2], c[3]);
        mesh.quad(c[1] + down, c[1], c[0], c[0] + down);
        mesh.quad(c[3] + down, c[3], c[2], c[2] + down);
    }
    for (const Pose& pier : paths::every(path, 28)) {
        const Vec3 foot(pier.position.x, 0, pier.position.z);
        MeshBuilder& mesh = scenery.draw(Skin::Plain, rgb(0xC9CCC8), foot);
        mesh.box(foot + kUp * ((kBeamTop - 1.5f) / 2), {1.1f, kBeamTop - 1.5f, 1.1f});
        scenery.at(foot).solid(kZero, {1.1f, kBeamTop - 1.5f, 1.1f});
    }
}

/// A ramp up from the yard, the platform beside the track, and a ramp down, walled on their outer side.
void addStation(Scenery& scenery) {
    constexpr float kHalf = 2.6f, kWest = kPlatformX - kHalf, kEast = kPlatformX + kHalf;
    const Color surface = rgb(0x6E7378);
    world::addDeck(scenery,
                   {{{kWest, 0.02f, kRampSouth},
                     {kWest, kDeckHeight, kPlatformSouth},
                     {kEast, kDeckHeight, kPlatformSouth},
                     {kEast, 0.02f, kRampSouth}}},
                   surface);
    world::addDeck(scenery,
                   {{{kWest, kDeckHeight, kPlatformSouth},
                     {kWest, kDeckHeight, kPlatformNorth},
                     {kEast, kDeckHeight, kPlatformNorth},
                     {kEast, kDeckHeight, kPlatformSouth}}},
                   rgb(0x9FA4A8), Skin::Slabs);
    world::addDeck(scenery,
                   {{{kWest, kDeckHeight, kPlatformNorth},
                     {kWest, 0.02f, kRampNorth},
                     {kEast, 0.02f, kRampNorth},
                     {kEast, kDeckHeight, kPlatformNorth}}},
                   surface);
    // Under it, a wall on each side down to the ground, and the yellow line at the platform's edge.
    const Path top{{kWest, 0.02f, kRampSouth},
                   {kWest, kDeckHeight, kPlatformSouth},
                   {kWest, kDeckHeight, kPlatformNorth},
                   {kWest, 0.02f, kRampNorth}};
    for (std::size_t i = 1; i < top.size(); ++i) {
        for (const float x : {kWest, kEast}) {
            Vec3 a = top[i - 1], b = top[i];
            a.x = b.x = x;
            const Vec3 middle = (a + b) / 2.0f;
            MeshBuilder& mesh = scenery.draw(Skin::Plain, rgb(0xCDCFCB), middle);
            const Vec3 footA(a.x, 0, a.z), footB(b.x, 0, b.z);
            if (x == kWest)
                mesh.quad(footB, b, a, footA);
            else
                mesh.quad(footA, a, b, footB);
        }
    }
    Path parapet{{kWest - 0.15f, 0.02f, kRampNorth},
                 {kWest - 0.15f, kDeckHeight, kPlatformNorth},
                 {kWest - 0.15f, kDeckHeight, kPlatformSouth},
                 {kWest - 0.15f, 0.02f, kRampSouth}};
    addWall(scenery, parapet, 0.9f, rgb(0xE3E4E0));
    for (const auto& [from, to] : {std::pair{kRampSouth, kPlatformSouth}, std::pair{kPlatformNorth, kRampNorth}}) {
        const float rampUp = from == kRampSouth ? 1 : -1;
        const Vec3 low(kEast + 0.15f, rampUp > 0 ? 0.02f : kDeckHeight, from),
            high(kEast + 0.15f, rampUp > 0 ? kDeckHeight : 0.02f, to);
        addWall(scenery, {low, high}, 0.9f, rgb(0xE3E4E0));
    }
    // Solid beneath, in steps under the ramps that keep below their surface.
    constexpr float kStep = 8;
    const Site under = scenery.at({kPlatformX, 0, 0});
    under.solid({0, 0, kStation}, {2 * kHalf, kDeckHeight - 0.05f, kPlatformNorth - kPlatformSouth});
    for (float z = kRampSouth + kStep; z <= kPlatformSouth; z += kStep) {
        const float low = kDeckHeight * (z - kStep - kRampSouth) / (kPlatformSouth - kRampSouth);
        if (low > 0.3f) under.solid({0, 0, z - kStep / 2}, {2 * kHalf, low - 0.05f, kStep});
    }
    for (float z = kRampNorth - kStep; z >= kPlatformNorth; z -= kStep) {
        const float low = kDeckHeight * (kRampNorth - z - kStep) / (kRampNorth - kPlatformNorth);
        if (low > 0.3f) under.solid({0, 0, z + kStep / 2}, {2 * kHalf, low - 0.05f, kStep});
    }
    const Vec3 edge(kEast - 0.2f, kDeckHeight + 0.005f, kStation);
    scenery.draw(Skin::Detail, rgb(0xF3C623), edge).floor(edge, {0.4f, kDeckLength});
    // A kerb along the edge but where the monorail's deck stops, so that a car crosses only onto it.
    for (const auto& [from, to] : {std::pair{kPlatformSouth, kStation - kDeckLength / 2},
                                   std::pair{kStation + kDeckLength / 2, kPlatformNorth}}) {
        const Vec3 foot(kEast - 0.2f, kDeckHeight, (from + to) / 2);
        block(scenery.draw(Skin::Detail, rgb(0xF3C623), foot), foot, {0.4f, 0.25f, to - from});
        scenery.at(foot).solid(kZero, {0.4f, 0.25f, to - from});
    }
    // A canopy over the platform on posts along its outer side, with the station's name.
    const Site roof = scenery.at({kPlatformX, kDeckHeight, kStation});
    MeshBuilder& canopy = roof.draw(Skin::Plain, rgb(0x2F7BC9));
    canopy.box({1.5f, 4.4f, 0}, {8, 0.25f, 48});
    for (float z = -22; z <= 22; z += 11) {
        roof.draw(Skin::Fixture, rgb(0xD0D4D8)).box({-kHalf - 0.1f, 2.2f, z}, {0.25f, 4.4f, 0.25f});
    }
    addBoard(roof.at({0, 0, -24.2f}), "모노레일 역 MONORAIL", {1.5f, 3.7f, 0}, {6, 0.7f}, rgb(0x2F7BC9));
}

MeshPtr makeMonorail() {
    // About its middle, level with the top of the beam: a skirt astride the beam, the flat deck at kDeckHeight, and a
    // cab at each end.
    constexpr float kHalfLength = kDeckLength / 2, kCab = 3.2f, kWidth = 4.8f, kDeck = kDeckHeight - kBeamTop;
    MeshBuilder mesh;
    mesh.color(rgb(0xF1F3F5))
        .roundedBox({0, kDeck / 2 - 0.4f, 0}, {kWidth, kDeck + 0.8f, 2 * kHalfLength + 2 * kCab}, 0.3f, 1);
    mesh.color(rgb(0x2F7BC9)).box({0, kDeck - 0.35f, 0}, {kWidth + 0.04f, 0.25f, 2 * kHalfLength + 2 * kCab - 0.4f});
    mesh.color(rgb(0x5D646C)).box({0, kDeck + 0.005f, 0}, {kWidth - 0.3f, 0.01f, 2 * kHalfLength});
    for (const float end : {-1.0f, 1.0f}) {
        const float z = end * (kHalfLength + kCab / 2);
        mesh.color(rgb(0xF1F3F5)).roundedBox({0, kDeck + 1.3f, z}, {kWidth, 2.6f, kCab}, 0.5f, 2);
        mesh.color(rgb(0x22303C)).box({0, kDeck + 1.7f, z + end * 0.9f}, {kWidth - 0.6f, 1.1f, kCab - 1.5f});
        mesh.color(rgb(0x2F7BC9)).box({0, kDeck + 0.5f, z}, {kWidth + 0.04f, 0.3f, kCab + 0.04f});
    }
    // A rail along the side away from the platform.
    mesh.color(rgb(0xF3C623)).box({kWidth / 2 - 0.1f, kDeck + 0.3f, 0}, {0.12f, 0.6f, 2 * kHalfLength});
    return mesh.build();
}

/// The barrier along the platform's edge where the monorail's deck stops: posts and two rails, sunk into the platform
/// while the train stands there.
constexpr float kGateHeight = 1.1f, kGateSink = kGateHeight + 0.05f, kGateTime = 1.5f;

MeshPtr makeGate() {
    // Along z about its middle, standing on the platform.
    constexpr int kPosts = 11;
    MeshBuilder mesh;
    for (int i = 0; i < kPosts; ++i) {
        const float z = -kDeckLength / 2 + 0.2f + (kDeckLength - 0.4f) * i / (kPosts - 1);
        mesh.color(rgb(0x2B2E33)).box({0, kGateHeight / 2, z}, {0.12f, kGateHeight, 0.12f});
    }
    for (const float y : {kGateHeight - 0.06f, 0.55f}) {
        for (int i = 0; i < 10; ++i) {
            const float from = -kDeckLength / 2 + kDeckLength * i / 10, to = from + kDeckLength / 10;
            mesh.color(i % 2 ? rgb(0x2B2E33) : rgb(0xF3C623)).box({0, y, (from + to) / 2}, {0.1f, 0.12f, to - from});
        }
    }
    return mesh.build();
}

void addPlatformGate(Object& moving, WaypointsTraveler& ride, const Vec3& stop) {
    Object& gate = moving.addChild("PlatformGate", {kPlatformX + 2.4f, kDeckHeight, kStation});
    Object& rail = gate.addChild("Rail");
    auto& look = rail.add<MeshRenderer>(gate.scene().game().assets().get<Mesh>("platform gate", makeGate),
                                        materials::glossy(kWhite, 0.4f));
    look.mergeable = false;
    const AnimationClip sink = AnimationClip().move("Rail", {{0, kZero}, {kGateTime, {0, -kGateSink, 0}}});
    auto& control = gate.add<PlatformGate>();
    control.gate = gate.add<Animator>().addState("GateOpen", sink).addState("GateShut", sink.reversed());
    control.barrier = gate.add<BoxCollider>(Vec3(0.3f, kGateHeight, kDeckLength), Vec3(0, kGateHeight / 2, 0));
    control.ride = ride;
    control.stop = moving.addChild("MonorailStop", stop);
}

}  // namespace

void addMonorail(Scenery& scenery, Object& moving, GearSwich& hub) {
    const std::vector<Vec3> points = loopPoints();
    addBeam(scenery, points);
    addStation(scenery);

    Object& way = moving.addChild("MonorailWay");
    auto& waypoints = way.add<WaypointGroup>();
    for (std::size_t i = 0; i < points.size(); ++i) way.addChild(fmt::format("Point{}", i)).setPosition(points[i]);

    Object& car = moving.addChild("Monorail", points.back());
    auto& look = car.add<MeshRenderer>(car.scene().game().assets().get<Mesh>("monorail", makeMonorail),
                                       materials::glossy(kWhite, 0.5f));
    look.mergeable = false;
    car.add<RigidBody>(20000.0f).setKinematic(true);
    constexpr float kDeck = kDeckHeight - kBeamTop;
    car.add<BoxCollider>(Vec3(4.8f, 0.6f, kDeckLength + 6.4f), Vec3(0, kDeck - 0.3f, 0)).friction = 1;
    for (const float end : {-1.0f, 1.0f}) {
        car.add<BoxCollider>(Vec3(4.8f, 2.6f, 3.2f), Vec3(0, kDeck + 1.3f, end * (kDeckLength / 2 + 1.6f)));
    }
    car.add<BoxCollider>(Vec3(0.12f, 0.6f, kDeckLength), Vec3(2.3f, kDeck + 0.3f, 0));

    auto& traveller = car.add<WaypointsTraveler>();
    traveller.Waypoints = waypoints;
    traveller.AutoStart = true;
    traveller.MoveSpeed = kSpeed;
    traveller.Autostarttime = 20;
    traveller.StartIndex = static_cast<int>(points.size()) - 1;
    AudioSource& motors = sounds::addSource(car, SoundEffect::Monorail);
    motors.spatialBlend = 1;
    motors.minDistance = 15;
    motors.maxDistance = 300;
    traveller.engineSnd = motors;
    addPlatformGate(moving, traveller, points.back());

    // While the car is on the deck it is carried.
    Object& aboard = car.addChild("MonorailUp", {0, kDeck, 0}).setLayer(Layer::Zone);
    aboard.add<BoxCollider>(Vec3(3.6f, 2.4f, kDeckLength - 1), Vec3(0, 1.2f, 0)).setTrigger(true);
    auto& ride = aboard.add<MonorailUp>();
    ride.ParentObject = car;
    ride.ChildObject = hub.MainCar->parent();  // the whole rig, with the car or the motorbike
}

}  // namespace kb::services
