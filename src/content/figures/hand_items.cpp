/*
 * Models an apple and a water bottle and hangs both, switched off, from a figure's right hand
 * bone. Meshes and materials are asked of the game's assets by name, with a function that makes
 * each one. The items go into the list in a fixed order, because callers tell them apart by index
 * alone.
 */
#include "content/figures/hand_items.h"

#include "engine/game.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"

namespace kb {
namespace {

/// Where the fist closes, in the right hand's axes (its fingers down its -y, the palm towards -x).
constexpr Vec3 kGrip{-0.03f, -0.075f, 0.02f};

// The profile pairs are radius and height, from the bottom up. It ends on the axis at 0.028, below
// the 0.034 rim, leaving a hollow for the stalk, whose foot is sunk to 0.026.
MeshPtr apple() {
    MeshBuilder mesh;
    mesh.color(rgb(0xd8322c))
        .revolve(
            {{0.0f, -0.036f}, {0.028f, -0.03f}, {0.041f, -0.005f}, {0.037f, 0.022f}, {0.018f, 0.034f}, {0.0f, 0.028f}},
            12, 80);
    mesh.color(rgb(0x5b3a1e)).cylinder({0, 0.026f, 0}, {0.004f, 0.048f, 0}, 0.0025f, 4);
    mesh.color(rgb(0x4caf50)).ellipsoid({0.012f, 0.044f, 0}, {0.012f, 0.003f, 0.006f}, 5);
    return mesh.build();
}

MeshPtr bottle() {
    MeshBuilder mesh;
    mesh.slot(0)
        .color(rgb(0x9fd8f7, 0.75f))
        .revolve({{0.0f, -0.1f}, {0.032f, -0.1f}, {0.033f, 0.04f}, {0.016f, 0.07f}, {0.014f, 0.085f}}, 12, 60);
    mesh.slot(1).color(rgb(0x2f6fd0)).cylinder({0, 0.085f, 0}, {0, 0.105f, 0}, 0.016f, 10);
    // Still in slot 1 and the cap's blue. The wall behind it is at most 0.033 in radius, so 0.0335
    // keeps the label outside the plastic.
    mesh.cylinder({0, -0.035f, 0}, {0, 0.0f, 0}, 0.0335f, 12);  // the label
    return mesh.build();
}

}  // namespace

List<Ref<Object>> addItemsInHand(const Figure& figure) {
    Object& hand = *figure.bones[Bone::RightHand];
    Assets& assets = hand.scene().game().assets();
    List<Ref<Object>> items;
    // The apple in the fist; the bottle through it, its neck by the thumb.
    Object& held = hand.addChild("Apple", kGrip);
    auto& fruit = held.add<MeshRenderer>();
    fruit.mesh = assets.get<Mesh>("hand apple", apple);
    fruit.materials = {assets.get<Material>("hand apple skin", [] { return materials::glossy(kWhite, 0.55f); })};
    items.push_back(held.setActive(false));

    Object& water = hand.addChild("Bottle", kGrip + Vec3(0, 0, 0.01f), euler(-90, 0, 0));
    auto& plastic = water.add<MeshRenderer>();
    plastic.mesh = assets.get<Mesh>("hand bottle", bottle);
    // The order must follow the mesh's slots: 0 the body, 1 the cap and label.
    plastic.materials = {assets.get<Material>("hand bottle plastic", [] { return materials::glass(kWhite); }),
                         assets.get<Material>("hand bottle cap", [] { return materials::glossy(kWhite, 0.4f); })};
    items.push_back(water.setActive(false));
    return items;
}

}  // namespace kb
