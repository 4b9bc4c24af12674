// The playground: a walled square of asphalt with a wide skid pad in the middle, ramps and jumps round it, things to
// knock over, and the two pickups that teach the flying cars to hover.

#include "content/scenes/playground.h"

#include <fmt/format.h>

#include "content/hud/drive.h"
#include "content/pickups/pickups.h"
#include "content/roads/markings.h"
#include "content/roads/paving.h"
#include "content/scenery/backdrop.h"
#include "content/scenery/barriers.h"
#include "content/scenery/furniture.h"
#include "content/scenery/plants.h"
#include "content/scenery/shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "menu/gifts.h"

namespace kb {
namespace {

constexpr float kHalf = 130;  // metres from the middle to the wall
constexpr float kPadRadius = 48;
constexpr Vec3 kPadMiddle{0, 0, 10};
constexpr Color kPadConcrete = rgb(0xb9b6ae);
constexpr Color kRampRed = rgb(0xc8483a);
constexpr Color kCrate = rgb(0xd9a35a);
constexpr Color kDrum = rgb(0x2f74cc);

/// A circle of paint, and its spokes, on which to hold a slide.
void addSkidPad(Scenery& scenery) {
    addCoating(scenery, paths::arc(kPadMiddle, kPadRadius, 0, 360), kPadConcrete);
    for (const float radius : {14.0f, 30.0f, kPadRadius - 2}) {
        paintLine(scenery, paths::arc(kPadMiddle + kUp * 0.03f, radius, 0, 360),
                  radius < 20 ? lines::kYellow : lines::kSolid);
    }
    for (const float bearing : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Vec3 way = euler(0, bearing, 0) * kForward;
        paintLine(scenery, {kPadMiddle + way * 16.0f + kUp * 0.03f, kPadMiddle + way * 28.0f + kUp * 0.03f},
                  lines::kLane);
    }
    paintWords(scenery.at(kPadMiddle + Vec3(0, 0.03f, -38)), "스키드 패드", 9);
}

/// Up, over a level top and down again.
void addTableRamp(Scenery& scenery, Vec3 foot, float heading, float rise, float length, float top) {
    const Quat turn = euler(0, heading, 0);
    const Vec3 along = turn * kForward;
    const Path path{foot, foot + along * length + kUp * rise, foot + along * (length + top) + kUp * rise,
                    foot + along * (2 * length + top)};
    addRamp(scenery, path, 6, Surface::Concrete);
    paintLine(scenery, paths::offset(path, 0, 0.02f), {.color = kRampRed, .width = 0.5f});
}

/// A kicker that throws the car over a gap onto a ramp down. The kicker's end is a wall, so it is built as a block.
void addJump(Scenery& scenery, Vec3 foot, float heading) {
    constexpr float kRise = 1.6f, kRun = 11, kGap = 9, kWidth = 6;
    const Quat turn = euler(0, heading, 0);
    const Vec3 along = turn * kForward;
    const Vec3 crest = foot + along * kRun + kUp * kRise;
    addRamp(scenery, {foot, crest}, kWidth, Surface::Concrete);
    const Site lip = scenery.at(crest - kUp * kRise, heading);
    shapes::block(lip.draw(Skin::Fixture, kRampRed), kZero, {kWidth + 0.6f, kRise, 0.3f});
    const Vec3 landing = crest + along * kGap;
    addRamp(scenery, {landing, landing + along * (kRun * 1.6f) - kUp * kRise}, kWidth, Surface::Concrete);
    const Site back = scenery.at(landing - kUp * kRise, heading);
    shapes::block(back.draw(Skin::Fixture, kRampRed), kZero, {kWidth + 0.6f, kRise, 0.3f});
    for (const float side : {-1.0f, 1.0f})
        addCone(scenery.at(crest + turn * Vec3(side * (kWidth / 2 + 1), 0, 4) - kUp * kRise));
}

/// Something loose that the car can knock over or send flying.
void addLoose(Scene& scene, std::string_view name, Vec3 foot, Vec3 size, Color color, float mass, bool round) {
    Object& thing = scene.add(name, foot + kUp * (size.y / 2)).setLayer(Layer::Scenery);
    MeshBuilder mesh;
    if (round) {
        mesh.cylinder(-kUp * (size.y / 2), kUp * (size.y / 2), size.x / 2, 14);
        mesh.color(rgb(0xe6e6e2)).cylinder(kUp * (size.y * 0.12f), kUp * (size.y * 0.2f), size.x / 2 + 0.005f, 14);
        thing.add<CapsuleCollider>(size.x / 2, size.y);
    } else {
        mesh.roundedBox(kZero, size, 0.04f);
        thing.add<BoxCollider>(size);
    }
    thing.add<MeshRenderer>(mesh.build(), materials::matt(color));
    thing.add<RigidBody>(mass);
}

void addTargets(Scene& scene) {
    // A pyramid of crates on the pad's north side, a row of drums along the east, and a wall of boxes to the west.
    int count = 0;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column <= 3 - row; ++column) {
            const float x = (static_cast<float>(column) - (3 - row) / 2.0f) * 1.05f;
            addLoose(scene, fmt::format("Crate{}", ++count), {x, row * 1.0f, 72}, Vec3(1), kCrate, 40, false);
        }
    }
    for (int index = 0; index < 8; ++index) {
        addLoose(scene, fmt::format("Drum{}", index), {70, 0, -30 + 4.0f * index}, {0.6f, 0.9f, 0.6f}, kDrum, 25, true);
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 6; ++column) {
            const Vec3 foot{-72, row * 0.8f, -14 + column * 1.25f + (row % 2) * 0.6f};
            addLoose(scene, fmt::format("Box{}", ++count), foot, {0.8f, 0.8f, 1.2f}, rgb(0xe8e4da), 25, false);
        }
    }
}

constexpr Vec3 kSianGift{-30, 0, -60};
constexpr Vec3 kMclarenGift{30, 0, -60};
constexpr Color kSianBlue = rgb(0x58b4ff);
constexpr Color kMclarenOrange = rgb(0xffa53a);

/// Where a hover pickup waits.
void paintPickupPad(Scenery& scenery, Vec3 place, Color color) {
    const Site pad = scenery.at(place);
    paintLine(pad, paths::arc(kUp * 0.03f, 3, 0, 360), {.color = color, .width = 0.3f});
    paintWords(pad.at({0, 0.03f, -4.5f}), "호버", 2.4f, color);
}

/// Cones to weave between, west of the pad.
void addSlalom(Scenery& scenery) {
    for (int index = 0; index < 9; ++index)
        addCone(scenery.at({-100 + (index % 2 ? 1.5f : -1.5f), 0, -10 + 9.0f * index}));
    paintWords(scenery.at({-100, 0.03f, -20}), "슬라럼", 4);
}

void addSurroundings(Scenery& scenery) {
    addGround(scenery, {{-kHalf - 60, -kHalf - 60}, {kHalf + 60, kHalf + 60}}, Surface::Grass, -0.02f);
    addGround(scenery, {{-kHalf, -kHalf}, {kHalf, kHalf}}, Surface::Asphalt);
    const Path wall = paths::loop({{-kHalf, -kHalf}, {kHalf, kHalf}}, 8);
    addWall(scenery, wall, 1.2f, rgb(0xe8e6e0));
    addBoundary(scenery, paths::loop({{-kHalf - 2, -kHalf - 2}, {kHalf + 2, kHalf + 2}}, 8));
    for (const Pose& pose : paths::every(paths::offset(wall, 6), 24)) addTree(scenery.at(pose), Tree::Zelkova);
    for (const Pose& pose : paths::every(paths::offset(wall, -3), 40)) addTwinLamp(scenery.at(pose));
    for (const Pose& pose : paths::every(paths::offset(wall, 14), 17)) addTree(scenery.at(pose), Tree::Pine);
    addHill(scenery.at({-300, 0, 380}), {180, 120}, 90);
    addHill(scenery.at({250, 0, 420}), {220, 130}, 110);
    addHill(scenery.at({420, 0, -150}), {140, 160}, 70);
    addHill(scenery.at({-430, 0, -120}), {160, 200}, 80);
    addHill(scenery.at({60, 0, -460}), {260, 120}, 75);
}

}  // namespace

namespace playground {

Path padLaps(Vec3 from, int laps) {
    constexpr float kLap = 30;  // metres from the pad's middle
    Path path{from, kPadMiddle - kForward * (kLap + 20)};
    for (int lap = 0; lap < laps; ++lap) {
        for (const Vec3 point : paths::arc(kPadMiddle, kLap, 180 + 360.0f * lap, 540 + 360.0f * lap)) {
            path.push_back(point);
        }
    }
    return path;
}

}  // namespace playground

SceneBuild buildPlayground(Scene& scene) {
    Scenery scenery(scene.add("Scenery"));
    addSurroundings(scenery);
    addSkidPad(scenery);
    addSlalom(scenery);
    co_yield 0.3f;
    addTableRamp(scenery, {-60, 0, -90}, 0, 1.5f, 12, 8);
    addTableRamp(scenery, {60, 0, 40}, 0, 2.5f, 18, 10);
    addJump(scenery, {-90, 0, -40}, 0);
    addJump(scenery, {95, 0, -100}, -90);
    addTargets(scene);
    paintPickupPad(scenery, kSianGift, kSianBlue);
    paintPickupPad(scenery, kMclarenGift, kMclarenOrange);
    scenery.finish();
    co_yield 0.7f;

    GearSwich& hub = addDrive(scene, {.start = {{0, 0, -100}}, .retry = &GearSwich::playagainbtnPlayGround});
    auto& sian = addHoverRing<CarGift_SianHover>(scene.root(), "SianHoverGift", kSianGift, kSianBlue);
    sian.SianHoverBtn = hub.HoverBtn;
    auto& mclaren = addHoverRing<CarGift_MclarenHover>(scene.root(), "MclarenHoverGift", kMclarenGift, kMclarenOrange);
    mclaren.MclarenHoverBtn = hub.HoverBtn;
}

}  // namespace kb
