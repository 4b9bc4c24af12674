/*
 * Builds pickups from a trigger zone on the ground and a look that floats above it. The look hangs
 * on a turning child, so the zone itself stays still. The templates in the header make the zone,
 * draw the look and then add the gift component to the zone's object.
 */
#include "content/pickups/pickups.h"

#include "common/layers.h"
#include "content/scenery/paths.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "presentation/hovercraft_kit.h"

namespace kb::pickups {
namespace {

constexpr float kFloat = 2.2f;  // metres over the ground

/// The turning part, with its glow and light.
Object& addTurning(Object& pickup, Color color, float glowRadius) {
    Object& turning = pickup.addChild("Ring", kUp * kFloat);
    turning.add<Ovra_FlyingTower>().rotatespeed = 90;
    turning.add<Glow>(color.withAlpha(0.6f), glowRadius);
    Light& light = turning.add<Light>();
    light.color = color;
    light.range = 8;
    return turning;
}

}  // namespace

Object& addZone(Object& parent, std::string_view name, Vec3 place) {
    Object& pickup = parent.addChild(name, place).setLayer(Layer::Zone);
    // The box is centred 2 up, so it reaches from 0 to 4 over the place and encloses the look's
    // centre at 2.2.
    pickup.add<BoxCollider>(Vec3(4, 4, 4), kUp * 2.0f).setTrigger(true);
    return pickup;
}

void drawGiftBox(Object& pickup, Color color) {
    constexpr float kSide = 1.3f, kRibbon = 0.22f;
    Object& box = addTurning(pickup, color, 3);
    MeshBuilder paper, ribbon;
    paper.box(kZero, Vec3(kSide));
    // Two bands round it, and a bow of two loops on top.
    ribbon.box(kZero, {kRibbon, kSide + 0.04f, kSide + 0.04f});
    // The extra 0.04 lets the bands stand 0.02 proud of the paper on each side, so their faces
    // don't coincide and flicker.
    ribbon.box(kZero, {kSide + 0.04f, kSide + 0.04f, kRibbon});
    for (const float turn : {-35.0f, 35.0f}) {
        const Quat tilt = euler(0, 0, turn);
        Path loop = paths::arc(kZero, 0.28f, 0, 360);
        // The arc lies flat, so its z becomes height. Raising it by its radius puts its lowest
        // point at the origin, where the tilt leaves it; both loops therefore meet on the box's
        // top, at 0.65.
        for (Vec3& point : loop) point = tilt * Vec3(point.x, point.z + 0.28f, 0) + kUp * (kSide / 2);
        ribbon.tube(loop, 0.06f, 6);
    }
    box.add<MeshRenderer>(paper.build(), materials::emissive(color, color.shaded(0.35f))).castsShadows = false;
    box.add<MeshRenderer>(ribbon.build(), materials::emissive(kWhite, rgb(0xFFF3C4))).castsShadows = false;
}

void drawHoverRing(Object& pickup, Color color) {
    Object& ring = addTurning(pickup, color, 3.5f);
    MeshBuilder hoop, core;
    hoop.tube(paths::arc(kZero, 1.4f, 0, 360), 0.14f, 8);
    core.ellipsoid(kZero, Vec3(0.5f), 12);
    // The hoop is built lying flat, and a child of its own stands it on edge.
    Object& upright = ring.addChild("Hoop", kZero, euler(90, 0, 0));
    upright.add<MeshRenderer>(hoop.build(), materials::emissive(color, color)).castsShadows = false;
    ring.add<MeshRenderer>(core.build(), materials::emissive(kWhite, color)).castsShadows = false;
}

}  // namespace kb::pickups
