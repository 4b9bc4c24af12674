/*
 * Makes the small things that stand along streets and car parks. Most functions draw into the
 * site's shared meshes by skin, then add a box collider and often a dark patch on the ground, all
 * in the site's own frame. The cone differs: it is an object with its own mesh and rigid body, so
 * that it can be knocked over. Larger things reuse smaller ones, as lamps share a mast and arm,
 * and the bus shelter places a bench and a sign.
 */
#include "content/scenery/furniture.h"

#include "content/scenery/shapes.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/assets.h"

namespace kb {
namespace {

using shapes::block;
using shapes::panel;
using shapes::pole;

constexpr Color kSteel = rgb(0xB4B9BF);
constexpr Color kCharcoal = rgb(0x434A52);
constexpr Color kWarningYellow = rgb(0xF4C21E);
constexpr Color kPaneBlue = rgb(0x9CC4D4, 0.35f);
// Shared by the mast, its collider and the arms, which must meet it.
constexpr float kMastHeight = 7.6f;

void addMast(const Site& site) {
    pole(site.draw(Skin::Fixture, kSteel), kZero, kUp * kMastHeight, 0.1f, 0.55f);
    pole(site.draw(Skin::Detail, kCharcoal), kZero, kUp * 0.9f, 0.17f, 0.65f);
    site.solid(kZero, {0.25f, kMastHeight, 0.25f});
    site.blot({1.3f, 1.3f}, 0.35f);
}

// Reaches to the site's left. With a reach of 2 the lamp's middle is at x = -2.35 and 8 m up, and
// the arm ends inside its housing.
void addLampArm(const Site& site, float reach) {
    constexpr Color kLamplight = rgb(0xFFE2B0);
    const Vec3 lamp(-reach - 0.35f, kMastHeight + 0.4f, 0);
    MeshBuilder& mesh = site.draw(Skin::Fixture, kSteel);
    pole(mesh, kUp * (kMastHeight - 0.3f), {-reach, lamp.y + 0.05f, 0}, 0.05f, 0.8f, 3);
    block(mesh, lamp, {0.9f, 0.12f, 0.34f});
    // Turned over, so that the glowing side faces the road.
    site.at(lamp, euler(180, 0, 0)).draw(Skin::Lamp, rgb(0xFFF6E0)).floor(kZero, {0.9f, 0.34f});
    site.shine(lamp, kLamplight, 20);
}

MeshPtr makeCone() {
    constexpr Color kOrange = rgb(0xFF5A1C);
    constexpr float kBands[] = {0.04f, 0.24f, 0.35f, 0.44f, 0.54f, 0.72f};  // heights; orange and white in turn
    const auto radiusAt = [](float height) { return lerp(0.155f, 0.025f, height / 0.72f); };
    MeshBuilder mesh;
    mesh.color(rgb(0x2A2C30)).box(kUp * 0.02f, {0.4f, 0.04f, 0.4f});
    // Each band runs from the height before to its own, so the first starts on top of the 4 cm
    // foot. Odd ones are orange, which makes both the lowest and the highest orange.
    for (std::size_t i = 1; i < std::size(kBands); ++i) {
        // A pole takes its far radius as a share of the near one. From 0.04 to 0.24 m the radius
        // goes from 0.148 to 0.112, a share of 0.76, and so the bands join in one straight slope.
        const float radius = radiusAt(kBands[i - 1]);
        pole(mesh.color(i % 2 ? kOrange : kWhite), kUp * kBands[i - 1], kUp * kBands[i], radius,
             radiusAt(kBands[i]) / radius, 7);
    }
    return mesh.build();
}

}  // namespace

void addStreetLamp(const Site& site) {
    addMast(site);
    addLampArm(site, 2);
}

void addTwinLamp(const Site& site) {
    addMast(site);
    // Two shorter arms, the second turned to the opposite side.
    for (const float turn : {0, 180}) addLampArm(site.at(kZero, turn), 1);
}

void addBollard(const Site& site) {
    MeshBuilder& mesh = site.draw(Skin::Detail, kCharcoal);
    pole(mesh, kZero, kUp * 0.66f, 0.08f);
    pole(mesh.color(kWarningYellow), kUp * 0.66f, kUp * 0.82f, 0.08f);
    // Narrows to nothing, which closes the top.
    pole(mesh.color(kCharcoal), kUp * 0.82f, kUp * 0.88f, 0.08f, 0);
    site.solid(kZero, {0.16f, 0.88f, 0.16f});
    site.blot({0.6f, 0.6f}, 0.35f);
}

void addWheelStops(const Site& site) {
    constexpr Vec3 kSize{0.7f, 0.09f, 0.16f};
    for (const float x : {-0.65f, 0.65f}) {
        // A ridge, which is all that shows of so small a thing.
        const Vec3 left(x - kSize.x / 2, 0, 0), right(x + kSize.x / 2, 0, 0), top = kUp * kSize.y, z = kForward * 0.1f;
        // Two slopes and two ends, with the corners in an order that makes them face outwards. The
        // underside is left out.
        site.draw(Skin::Detail, kWarningYellow)
            .quad(left - z, left + top, right + top, right - z)
            .quad(right + z, right + top, left + top, left + z)
            .triangle(left + z, left + top, left - z)
            .triangle(right - z, right + top, right + z);
        // Put in the ground layer, which no other collider here asks for.
        site.solid(kRight * x, kSize, Layer::Ground);
    }
}

void addCone(const Site& site) {
    // A child object at the site's place, since a mesh merged into the scenery could not move.
    Object& cone = site.scenery().object().addChild("Cone", site.point(kZero), site.pose().rotation);
    auto& renderer = cone.add<MeshRenderer>();
    renderer.mesh = renderer.game().assets().get<Mesh>("scenery/cone", makeCone);
    dress(renderer, Skin::Detail, site.scenery().hour());
    // Uses the renderer's mesh, which must therefore be set first.
    cone.add<MeshCollider>(renderer.mesh);
    auto& body = cone.add<RigidBody>(3);
    // A quarter of the way up its 0.72 m, so that it is hard to tip.
    body.setCenterOfMass(kUp * 0.18f);
    body.drag = 0.3f;
    body.angularDrag = 1;
    // Starts at rest, and need not be simulated until something disturbs it.
    body.sleep();
}

// The boom points to the site's left from a pivot on the post, and has the length `reach`.
void addBoomBarrier(const Site& site, float reach, bool raised) {
    constexpr float kBoomHeight = 0.95f;
    constexpr int kStripes = 8;
    MeshBuilder& mesh = site.draw(Skin::Fixture, rgb(0xF59A1E));
    block(mesh, kZero, {0.4f, 1.1f, 0.36f});
    block(mesh.color(kCharcoal), kUp * 1.1f, {0.44f, 0.07f, 0.4f});
    // Raised, it turns about the pivot to 5 degrees short of upright.
    const Site boom = site.at(kUp * kBoomHeight, euler(0, 0, raised ? -85 : 0));
    for (int i = 0; i < kStripes; ++i) {
        boom.draw(Skin::Fixture, i % 2 ? rgb(0xDC2A28) : kWhite)
            .box(-kRight * (reach * (i + 0.5f) / kStripes), {reach / kStripes, 0.14f, 0.06f});
    }
    // A raised boom blocks nothing but the post. Lowered with a reach of 4, the collider covers x
    // from -4.2 to 0.2.
    const float barred = raised ? 0 : reach;
    site.solid(-kRight * (barred / 2), {barred + 0.4f, 1.1f, 0.3f});
    site.blot({1.2f, 1.2f}, 0.4f);
}

void addBench(const Site& site) {
    MeshBuilder& mesh = site.draw(Skin::Detail, rgb(0xB07A48));
    block(mesh, kUp * 0.4f, {1.8f, 0.06f, 0.48f});
    block(mesh, {0, 0.56f, 0.25f}, {1.8f, 0.3f, 0.05f});
    for (const float x : {-0.75f, 0.75f}) block(mesh.color(kCharcoal), {x, 0, 0.05f}, {0.07f, 0.58f, 0.44f});
    site.solid(kZero, {1.8f, 0.85f, 0.5f});
    site.blot({2.6f, 1.2f}, 0.35f);
}

// The origin is the middle of the floor, with the glass back at positive z and the open side
// towards the road.
void addBusShelter(const Site& site, std::string_view stopName) {
    constexpr Vec3 kSize{5.4f, 2.5f, 1.6f};
    constexpr float kBack = kSize.z / 2, kEnd = kSize.x / 2;
    MeshBuilder& frame = site.draw(Skin::Fixture, kCharcoal);
    for (const float x : {-kEnd, -kEnd / 3, kEnd / 3, kEnd}) block(frame, {x, 0, kBack}, {0.1f, kSize.y, 0.1f});
    frame.box({0, kSize.y + 0.16f, -0.1f}, {kSize.x + 0.5f, 0.32f, kSize.z + 0.4f});
    block(frame, {kEnd, 0, 0.05f}, {0.14f, kSize.y, 1.4f});
    panel(site.draw(Skin::Pane, kPaneBlue), {0, 1.3f, kBack}, {kSize.x, 2.1f});
    for (const float turn : {-90, 90}) {
        // The end wall is 0.14 m thick, so 0.09 m from its middle puts each poster 2 cm clear of
        // the surface.
        panel(site.at({kEnd, 1.35f, 0.05f}, turn).draw(Skin::Signs), -kForward * 0.09f, {1.2f, 1.8f},
              pictureOf(Sign::Poster));
    }
    // Lies on the front edge of the roof, 1.1 m out from the middle.
    site.write(stopName, {0, kSize.y + 0.16f, -kBack - 0.3f}, {4, 0.24f}, kWhite);
    // The back wall alone; the bench brings its own collider.
    site.solid(kForward * kBack, {kSize.x, kSize.y, 0.15f});
    site.shade({kSize.x, kSize.z}, 0.6f, 0.22f);
    addBench(site.at({-0.6f, 0, 0.35f}));
    addSign(site.at({kEnd + 1.6f, 0, -kBack}, -90), Sign::BusStop);
}

void addVendingMachine(const Site& site) {
    constexpr Vec3 kSize{1.1f, 1.85f, 0.75f};
    block(site.draw(Skin::Detail, rgb(0xD2302C)), kZero, kSize);
    // The picture sits 2 cm in front of the body, so the two do not share a plane.
    panel(site.draw(Skin::Signs), {0, kSize.y / 2, -kSize.z / 2 - 0.02f}, Vec2(kSize), pictureOf(Sign::VendingMachine));
    site.solid(kZero, kSize);
}

void addBooth(const Site& site, std::string_view name) {
    constexpr Vec3 kSize{2.2f, 2.3f, 2.2f};
    MeshBuilder& mesh = site.draw(Skin::Fixture, rgb(0xF0EEE8));
    block(mesh, kZero, {kSize.x, 1.05f, kSize.z});
    for (const float x : {-1.04f, 1.04f}) {
        for (const float z : {-1.04f, 1.04f}) block(mesh, {x, 1.05f, z}, {0.12f, kSize.y - 1.05f, 0.12f});
    }
    mesh.color(kSignBlue).box(kUp * (kSize.y + 0.22f), {kSize.x + 0.6f, 0.44f, kSize.z + 0.6f});
    // Slightly smaller than the body, so the corner posts stand out from the glass.
    block(site.draw(Skin::Pane, kPaneBlue), kUp * 1.05f, {kSize.x - 0.1f, 1.2f, kSize.z - 0.1f});
    // The roof is square, so one position, 1.4 m from the middle, serves for the name on all four
    // sides.
    for (const float turn : {0, 90, 180, 270})
        site.at(kZero, turn).write(name, {0, kSize.y + 0.22f, -kSize.z / 2 - 0.3f}, {2.4f, 0.3f}, kWhite);
    site.solid(kZero, kSize);
    site.shadeRound({kSize.x, kSize.z}, 0.7f, 0.4f);
}

}  // namespace kb
