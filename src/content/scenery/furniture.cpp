#include "content/scenery/furniture.h"

#include "content/scenery/shapes.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"

namespace kb {
namespace {

constexpr Color kPostGrey = rgb(0x9aa1a8);

struct TreeLook {
    Color leaves;
    float trunk;  ///< Height to the first leaves.
    Vec2 crown;   ///< Radius and height.
    float taper;  ///< Of the top clump against the lowest.
};

/// By Tree.
constexpr TreeLook kTrees[] = {
    {rgb(0x8fc24a), 2.6f, {1.9f, 5.2f}, 0.55f},
    {rgb(0x5fa844), 2.6f, {2.7f, 4}, 0.85f},
    {rgb(0x3f8552), 2, {2.1f, 5.6f}, 0.35f},
    {rgb(0xffc9d9), 2.1f, {2.4f, 3.3f}, 0.8f},
};

/// A ball of leaves of radius 1, darker underneath.
const Mesh& clump() {
    static const MeshPtr kMesh = [] {
        MeshBuilder mesh;
        mesh.revolve({{0, -0.85f}, {0.9f, -0.45f}, {0.95f, 0.25f}, {0.55f, 0.8f}, {0, 1}}, 6, 120);
        for (Vertex& vertex : mesh.vertices()) {
            vertex.normal = normalized(vertex.position + kUp * 0.3f);
            vertex.uv =
                Vec2(vertex.position.x + vertex.position.z * 0.6f, vertex.position.y + vertex.position.z * 0.6f) * 0.6f;
            vertex.color = kWhite.shaded(lerp(0.62f, 1, inverseLerp(-0.85f, 0.6f, vertex.position.y)));
        }
        return mesh.build();
    }();
    return *kMesh;
}

void addPost(const Site& site, Vec3 foot, float height, float radius) {
    shapes::pole(site.draw(Skin::Fixture, kPostGrey), foot, foot + kUp * height, radius);
    site.solid(foot, {2 * radius, height, 2 * radius});
}

}  // namespace

void addTree(const Site& site, Tree kind) {
    constexpr int kClumps = 3;
    Random random = site.random();
    const TreeLook& look = kTrees[static_cast<int>(kind)];
    const float size = random.range(0.85f, 1.15f);
    const Color leaves = look.leaves.shaded(random.range(0.9f, 1.05f));
    shapes::pole(site.draw(Skin::Fixture, rgb(0x6e5640)), kZero, kUp * (look.trunk * size + 1), 0.19f, 0.65f, 4);

    float turn = random.range(0, 360);
    for (int index = 0; index < kClumps; ++index, turn += 140) {
        const float share = index / (kClumps - 1.0f);
        const float radius = look.crown.x * lerp(1, look.taper, share) * size * 0.85f;
        const Vec3 aside = euler(0, turn, 0) * kForward * (look.taper * look.crown.x * 0.3f);
        MeshBuilder& mesh = site.draw(Skin::Thicket, leaves);
        const auto placement = mesh.at(aside + kUp * ((look.trunk + look.crown.y * lerp(0.28f, 0.72f, share)) * size),
                                       euler(0, turn, 0), {radius, look.crown.y * 0.33f * size, radius});
        mesh.append(clump());
    }
    site.blot(Vec2(look.crown.x * 2.2f), 0.3f);
    site.solid(kZero, {0.36f, look.trunk, 0.36f});
}

void addStreetLamp(const Site& site) {
    constexpr Vec3 kHead{-2, 8.3f, 0};
    addPost(site, kZero, 7.8f, 0.09f);
    shapes::pole(site.draw(Skin::Fixture, kPostGrey), {0, 7.7f, 0}, kHead, 0.05f, 1, 4);
    site.draw(Skin::Fixture, kPostGrey).box(kHead, {0.9f, 0.12f, 0.34f});
    site.draw(Skin::Lamp, rgb(0xfff6dc)).box(kHead - kUp * 0.07f, {0.6f, 0.03f, 0.24f});
    site.shine(kHead - kUp * 0.2f, rgb(0xffdca0), 16);
}

void addSignPlate(const Site& site, Sign sign, Vec3 middle, float size) {
    const Rect picture = shapes::cell(static_cast<int>(sign), 4, 2);
    shapes::panel(site.draw(Skin::Signs), middle, Vec2(size), picture);
    shapes::panel(site.at(middle, 180).draw(Skin::Signs, rgb(0x202020)), kForward * -0.01f, Vec2(size),
                  picture);  // its back
}

void addSign(const Site& site, Sign sign) {
    addPost(site, kZero, 3, 0.04f);
    addSignPlate(site, sign, {0, 2.7f, -0.06f});
}

void addBoard(const Site& site, std::string_view words, Vec3 middle, Vec2 size, Color color) {
    site.draw(Skin::Fixture, rgb(0xdfe3e6)).box(middle + kForward * 0.07f, Vec3(size + 0.12f, 0.08f));
    shapes::panel(site.draw(Skin::Lamp, color), middle, size);
    site.write(words, middle - kForward * 0.03f, size * Vec2(0.88f, 0.7f), kWhite);
}

void addSignboard(const Site& site, std::string_view words, Vec2 size, float clearance, Color color) {
    for (const float side : {-0.42f, 0.42f}) addPost(site, {side * size.x, 0, 0.18f}, clearance + size.y, 0.06f);
    addBoard(site, words, {0, clearance + size.y / 2, 0}, size, color);
}

void addBusShelter(const Site& site) {
    constexpr Color kFrame = rgb(0x3c444c);
    site.draw(Skin::Fixture, kFrame).box({0, 2.55f, 0.7f}, {6, 0.14f, 1.9f});
    for (const float x : {-2.8f, 0.0f, 2.8f})
        shapes::block(site.draw(Skin::Fixture, kFrame), {x, 0, 1.4f}, {0.1f, 2.5f, 0.1f});
    shapes::panel(site.draw(Skin::Pane, rgb(0xa8d0e4, 0.35f)), {0, 1.35f, 1.4f}, {5.6f, 2.1f});
    site.draw(Skin::Detail, rgb(0xb98a56)).box({0, 0.45f, 1.1f}, {4, 0.07f, 0.42f});
    addBoard(site, "버스 정류장", {0, 2.85f, -0.2f}, {2.2f, 0.42f});
    site.solid({0, 0, 1.2f}, {5.8f, 2.5f, 0.6f});
    site.at({0, 0, 0.7f}).shade({6, 1.9f}, 0.6f, 0.25f);
}

void addCone(const Site& site) {
    Object& cone = site.scenery().object().addChild("Cone", site.point(kZero)).setLayer(Layer::Scenery);
    Assets& assets = cone.scene().game().assets();
    const MeshPtr mesh = assets.get<Mesh>("scenery/cone", [] {
        constexpr Color kOrange = rgb(0xff5f14);
        MeshBuilder builder;
        builder.color(rgb(0x26272a)).box(kUp * 0.02f, {0.4f, 0.04f, 0.4f});
        builder.color(kOrange)
            .revolve({{0.15f, 0.04f}, {0.105f, 0.3f}}, 8)
            .revolve({{0.072f, 0.48f}, {0.03f, 0.72f}, {0, 0.72f}}, 8);
        return builder.color(kWhite).revolve({{0.105f, 0.3f}, {0.072f, 0.48f}}, 8).build();
    });
    auto& renderer =
        cone.add<MeshRenderer>(mesh, assets.get<Material>("scenery/cone", [] { return materials::matt(); }));
    renderer.mergeable = false;
    renderer.drawDistance = 120;
    cone.add<BoxCollider>(Vec3(0.3f, 0.72f, 0.3f), kUp * 0.36f);
    cone.add<RigidBody>(3).setCenterOfMass(kUp * 0.2f).sleep();
}

}  // namespace kb
