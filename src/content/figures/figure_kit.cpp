/*
 * Builds a jointed person out of scene objects, one for each bone, and gives the path by which
 * clips find a bone. `addFigure` hangs the bones under a root at ground level and gives each a
 * shape function, which models that part of the body round its own joint. Shapes and joint offsets
 * draw on the same `Build`, so a length changed in one has to change in the other. Meshes are kept
 * in the game's assets under the bone's name and `keyOf`, so figures dressed and built alike share
 * them. `bonePath` needs a figure whose bones `addFigure` has filled in.
 */
#include "content/figures/figure_kit.h"

#include <fmt/core.h>

#include "engine/game.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"

namespace kb {
namespace {

// These index the renderer's materials, so they must keep the order of `slots` in `addFigure`.
enum Slot { kCloth, kGloss, kVisor };

constexpr int kSides = 8;

/// Round a limb's bone, from `profile`'s (radius, height) pairs, lowest first, flattened front to back.
void limb(MeshBuilder& mesh, const Outline& profile, float depth = 0.85f) {
    // Only z is squeezed: a radius of 0.2 at depth 0.62 is still 0.2 to the side but 0.124 to the
    // front.
    const auto flattened = mesh.at(kZero, kNoRotation, {1, 1, depth});
    mesh.revolve(profile, kSides, 70);
}

/// Scales each radius by the build's girth.
Outline girthed(Outline profile, float girth) {
    // Heights stay as they are, so the joints still meet; at girth 0.9 a radius of 0.2 becomes
    // 0.18.
    for (Vec2& point : profile) point.x *= girth;
    return profile;
}

void hips(MeshBuilder& mesh, const Build& build, const Outfit& outfit) {
    const float g = build.girth;
    // How far the thigh joints lie below the hips' own; `addFigure` works out the same figure. The
    // profile goes 0.07 below them, closing to a point, so the tops of the thighs stay covered.
    const float drop = build.hipHeight - (build.thigh + build.shin + build.ankle);
    mesh.color(outfit.legs);
    limb(mesh, girthed({{0, -drop - 0.07f}, {0.12f, -drop - 0.05f}, {0.175f, -0.01f}, {0.165f, build.waist}}, g), 0.7f);
    mesh.color(outfit.trim).cylinder({0, build.waist - 0.03f, 0}, {0, build.waist + 0.005f, 0}, 0.167f * g, kSides);
}

// Starts 0.02 below its joint, inside the top of the hips, so that bending the back opens no gap
// at the waist.
void spine(MeshBuilder& mesh, const Build& build, const Outfit& outfit) {
    mesh.color(outfit.top);
    limb(mesh, girthed({{0.16f, -0.02f}, {0.165f, build.spine * 0.5f}, {0.18f, build.spine}}, build.girth), 0.66f);
}

void chest(MeshBuilder& mesh, const Build& build, const Outfit& outfit) {
    const float g = build.girth;
    const float top = build.chest;
    mesh.color(outfit.top);
    limb(mesh,
         girthed({{0.18f, -0.01f}, {0.2f, top * 0.45f}, {0.2f, top * 0.78f}, {0.12f, top * 0.97f}, {0.06f, top}}, g),
         0.62f);
    // The stripe sets the colour back to the jacket's at the end of each round, or the second
    // shoulder would come out in the trim's colour.
    for (const float side : {-1.0f, 1.0f}) {
        mesh.ellipsoid({side * (build.shoulderWidth / 2 - 0.025f), top * 0.8f, -0.005f},
                       Vec3(0.075f, 0.065f, 0.07f) * g, 6);
        // a stripe down the front of the jacket
        mesh.color(outfit.trim)
            .box({side * 0.07f * g, top * 0.45f, 0.122f * g}, {0.025f, top * 0.8f, 0.01f})
            .color(outfit.top);
    }
}

void neck(MeshBuilder& mesh, const Build& build, const Outfit& outfit) {
    mesh.color(outfit.helmet ? outfit.trim : outfit.skin);
    limb(mesh, girthed({{0.065f, -0.01f}, {0.058f, build.neck * 0.6f}, {0.05f, build.neck + 0.02f}}, build.girth), 1);
}

// Takes the build only to fit the function pointer that `with` expects; the head is one size for
// everybody. With a helmet, neither face nor hair is modelled.
void head(MeshBuilder& mesh, const Build& /*build*/, const Outfit& outfit) {
    if (outfit.helmet) {
        mesh.slot(kGloss).color(outfit.top).ellipsoid({0, 0.11f, 0.012f}, {0.138f, 0.15f, 0.158f}, 10);
        mesh.color(outfit.trim).cylinder({0, -0.03f, 0.01f}, {0, 0.0f, 0.01f}, 0.112f, kSides);
        // The visor stands a little proud of the shell, across the eyes.
        const auto visor = mesh.at({0, 0.1f, 0.05f}, euler(-8, 0, 0));
        // White here, as the dark tint comes from the visor's material.
        mesh.slot(kVisor).color(kWhite).ellipsoid(kZero, {0.13f, 0.085f, 0.133f}, 12);
        return;
    }
    mesh.color(outfit.skin).ellipsoid({0, 0.1f, 0.02f}, {0.095f, 0.12f, 0.105f}, 8);
    mesh.ellipsoid({0, 0.085f, 0.122f}, {0.016f, 0.022f, 0.02f}, 5);  // the nose
    for (const float side : {-1.0f, 1.0f}) mesh.ellipsoid({side * 0.094f, 0.095f, 0.01f}, {0.014f, 0.03f, 0.022f}, 5);
    mesh.color(rgb(0x2a211f));
    for (const float side : {-1.0f, 1.0f}) mesh.ellipsoid({side * 0.036f, 0.115f, 0.112f}, {0.012f, 0.014f, 0.01f}, 5);
    // Higher and further back than the skull: the hair tops out at 0.23 against 0.22, but in front
    // it ends at 0.10 against 0.125, which leaves the face bare.
    mesh.color(outfit.hair).ellipsoid({0, 0.13f, -0.01f}, {0.102f, 0.1f, 0.11f}, 8);
    if (outfit.hairStyle == Hair::Long) {
        mesh.ellipsoid({0, 0.1f, -0.035f}, {0.108f, 0.125f, 0.1f}, 8);
        mesh.ellipsoid({0, 0.17f, 0.06f}, {0.09f, 0.045f, 0.06f}, 6);    // the fringe
        mesh.ellipsoid({0, -0.01f, -0.105f}, {0.05f, 0.11f, 0.04f}, 6);  // tied back, down to the collar
    }
}

void upperArm(MeshBuilder& mesh, const Build& build, const Outfit& outfit) {
    mesh.color(outfit.top);
    limb(mesh,
         girthed({{0.048f, -build.upperArm - 0.02f}, {0.052f, -build.upperArm * 0.6f}, {0.06f, 0}, {0.04f, 0.05f}},
                 build.girth),
         0.92f);
}

// The hand's colour runs from the wrist up to 0.78 of the way to it from the elbow, where the
// sleeve takes over. At that seam the cuff's radius is 0.047 and the sleeve's 0.044, so the cuff
// lies outside.
void forearm(MeshBuilder& mesh, const Build& build, const Outfit& outfit) {
    const float length = build.forearm;
    mesh.color(outfit.hands);
    limb(mesh, girthed({{0.04f, -length + 0.005f}, {0.047f, -length * 0.78f}}, build.girth));
    mesh.color(outfit.top);
    limb(mesh, girthed({{0.044f, -length * 0.78f}, {0.05f, -length * 0.3f}, {0.05f, 0.02f}}, build.girth));
}

/// A gloved hand closed round a grip: the palm faces `inwards` (x towards the body's middle).
void hand(MeshBuilder& mesh, const Outfit& outfit, float inwards) {
    mesh.color(outfit.hands)
        .roundedBox({0, -0.055f, 0.005f}, {0.032f, 0.1f, 0.082f}, 0.012f)
        .roundedBox({inwards * 0.022f, -0.112f, 0.005f}, {0.04f, 0.032f, 0.08f}, 0.012f)
        .roundedBox({inwards * 0.018f, -0.045f, 0.045f}, {0.03f, 0.06f, 0.026f}, 0.01f);
}

void thigh(MeshBuilder& mesh, const Build& build, const Outfit& outfit) {
    mesh.color(outfit.legs);
    limb(mesh, girthed({{0.06f, -build.thigh - 0.02f}, {0.075f, -build.thigh * 0.5f}, {0.088f, 0}, {0.07f, 0.06f}},
                       build.girth));
}

void shin(MeshBuilder& mesh, const Build& build, const Outfit& outfit) {
    const float length = build.shin;
    mesh.color(outfit.legs);
    limb(mesh, girthed({{0.055f, -length * 0.55f}, {0.062f, -length * 0.25f}, {0.062f, 0.03f}}, build.girth));
    // A boot's top is wider than the trouser leg and starts above the leg's lower end, so the leg
    // vanishes into it. Without boots the same stretch is trouser down to the ankle.
    if (outfit.boots) {
        mesh.slot(kGloss).color(outfit.shoes);
        limb(mesh,
             girthed({{0.052f, -length - 0.01f}, {0.06f, -length * 0.56f}, {0.064f, -length * 0.5f}}, build.girth), 1);
        return;
    }
    limb(mesh, girthed({{0.046f, -length - 0.01f}, {0.056f, -length * 0.8f}, {0.062f, -length * 0.5f}}, build.girth));
}

// The origin is the ankle, so the sole's underside lies at `-build.ankle`, on the ground when
// standing. The shoe runs from z -0.08 to 0.17; the strides in drivers.cpp pivot on a heel at
// -0.08.
void foot(MeshBuilder& mesh, const Build& build, const Outfit& outfit) {
    mesh.slot(kGloss)
        .color(outfit.shoes)
        .roundedBox({0, -build.ankle * 0.45f, 0.045f}, {0.095f, build.ankle * 0.9f, 0.25f}, 0.035f, 2)
        .color(rgb(0x1d1e21))
        .box({0, -build.ankle + 0.008f, 0.045f}, {0.097f, 0.016f, 0.255f});
}

// Whatever changes a mesh has to show in this key, or a figure gets the mesh of another. Hip
// height, shoulder width and girth stand for the whole build. Hair style and boots share one
// number, boots adding 2, which tells them apart while the styles number 0 and 1.
std::string keyOf(const Build& build, const Outfit& outfit) {
    const auto hex = [](Color color) {
        return fmt::format("{:02x}{:02x}{:02x}", int(color.r * 255), int(color.g * 255), int(color.b * 255));
    };
    return fmt::format("{}{}{}{}{}{}{}{}{} {:.3f} {:.3f} {:.3f}", hex(outfit.top), hex(outfit.trim), hex(outfit.legs),
                       hex(outfit.shoes), hex(outfit.hands), hex(outfit.skin), hex(outfit.hair), outfit.helmet,
                       static_cast<int>(outfit.hairStyle) + 2 * outfit.boots, build.hipHeight, build.shoulderWidth,
                       build.girth);
}

}  // namespace

Figure addFigure(Object& parent, std::string_view name, const Pose& pose, const Build& build, const Outfit& outfit) {
    Assets& assets = parent.scene().game().assets();
    const std::string key = keyOf(build, outfit);
    // In the order of `Slot`. The materials are the same for every figure, since the outfit's
    // colours are in the meshes.
    const std::vector<MaterialPtr> slots{
        assets.get<Material>("figure cloth", [] { return materials::matt(); }),
        assets.get<Material>("figure gloss", [] { return materials::glossy(kWhite, 0.75f); }),
        assets.get<Material>("figure visor", [] { return materials::glossy(rgb(0x1a2129), 0.95f); })};

    Figure figure{parent.addChild(name, pose.position, pose.rotation), {}};
    // Adds one bone under its parent and returns it, so that the next joint can hang from it. Each
    // mesh has a fresh builder, so no colour or slot carries over from one bone to another.
    const auto add = [&](Bone bone, Object& under, std::string_view boneName, Vec3 at, auto&& shape) -> Object& {
        Object& object = under.addChild(boneName, at);
        figure.bones[bone] = object;
        auto& renderer = object.add<MeshRenderer>();
        renderer.mesh = assets.get<Mesh>(fmt::format("figure {} {}", boneName, key), [&] {
            MeshBuilder mesh;
            shape(mesh);
            return mesh.build();
        });
        renderer.materials = slots;
        // Each bone moves by itself, so its mesh has to stay separate.
        renderer.mergeable = false;
        renderer.drawDistance = 150;
        return object;
    };
    // Fits a shape function to what `add` calls. It holds the build and outfit by reference, so it
    // must not outlive this call.
    const auto with = [&](void (*make)(MeshBuilder&, const Build&, const Outfit&)) {
        return [&build, &outfit, make](MeshBuilder& mesh) { make(mesh, build, outfit); };
    };

    // Makes the leg end exactly at ankle height. For the woman 0.92 - (0.415 + 0.40 + 0.07) =
    // 0.035: the thigh joint is at 0.885, the knee at 0.47 and the ankle at 0.07.
    const float drop = build.hipHeight - (build.thigh + build.shin + build.ankle);
    Object& pelvis = add(Bone::Hips, *figure.root, "Hips", {0, build.hipHeight, 0}, with(hips));
    Object& back = add(Bone::Spine, pelvis, "Spine", {0, build.waist, 0}, with(spine));
    Object& ribs = add(Bone::Chest, back, "Chest", {0, build.spine, 0}, with(chest));
    Object& throat = add(Bone::Neck, ribs, "Neck", {0, build.chest, 0}, with(neck));
    add(Bone::Head, throat, "Head", {0, build.neck, 0.01f}, with(head));
    for (const float side : {-1.0f, 1.0f}) {
        const bool left = side < 0;
        const std::string suffix = left ? "L" : "R";
        Object& shoulder = add(left ? Bone::LeftUpperArm : Bone::RightUpperArm, ribs, "UpperArm" + suffix,
                               {side * build.shoulderWidth / 2, build.chest * 0.78f, -0.01f}, with(upperArm));
        Object& elbow = add(left ? Bone::LeftForearm : Bone::RightForearm, shoulder, "Forearm" + suffix,
                            {0, -build.upperArm, 0}, with(forearm));
        add(left ? Bone::LeftHand : Bone::RightHand, elbow, "Hand" + suffix, {0, -build.forearm, 0},
            [&](MeshBuilder& mesh) { hand(mesh, outfit, -side); });

        Object& hip = add(left ? Bone::LeftThigh : Bone::RightThigh, pelvis, "Thigh" + suffix,
                          {side * build.hipWidth / 2, -drop, 0}, with(thigh));
        Object& knee =
            add(left ? Bone::LeftShin : Bone::RightShin, hip, "Shin" + suffix, {0, -build.thigh, 0}, with(shin));
        add(left ? Bone::LeftFoot : Bone::RightFoot, knee, "Foot" + suffix, {0, -build.shin, 0}, with(foot));
    }
    return figure;
}

// Climbs from the bone to the root, putting each name in front, and leaves the root's own out: the
// left forearm gives "Hips/Spine/Chest/UpperArmL/ForearmL". A bone with no object gives an empty
// path. Renaming a bone or putting an object between two changes the paths that clips are built
// with.
std::string bonePath(const Figure& figure, Bone bone) {
    std::string path;
    for (const Object* at = figure.bones[bone].get(); at && at != figure.root.get(); at = at->parent()) {
        if (!path.empty()) path.insert(0, "/");
        path.insert(0, at->name);
    }
    return path;
}

}  // namespace kb
