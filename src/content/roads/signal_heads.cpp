/*
 * Builds signal heads as dark scenery and, apart from them, the lit parts that are laid over them.
 * The mast and post functions return the pose of a head's front; the lamp functions take a list of
 * such poses and make one object that lights all of those heads together. Lamps start inactive,
 * and showing a signal means activating its object. Walk signals can instead use a textured face,
 * whose material offset chooses the figure.
 */
#include "content/roads/signal_heads.h"

#include "content/scenery/shapes.h"
#include "content/scenery/signs.h"
#include "engine/game.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "judging/signals/phases.h"

namespace kb {
namespace {

// Lenses are over twice their true size, so that an arrow can be read on a phone from 50 m.
constexpr float kLensRadius = 0.4f;
constexpr float kLensPitch = 0.92f;
constexpr float kHeadHeight = 6.1f;
constexpr float kWalkLens = 0.46f;  // metres square

constexpr Color kSteel = rgb(0x8E949A);
constexpr Color kHousing = rgb(0x15171A);
// Indexed by SignalLens, so the order must follow the enum; the arrow and the full green share a
// colour.
constexpr Color kLensColours[] = {rgb(0xFF3524), rgb(0xFFC21A), rgb(0x1EFFA6), rgb(0x1EFFA6)};

Color colourOf(SignalLens lens) {
    return kLensColours[static_cast<int>(lens)];
}

// Centres the row of four on the head: Red is at x = -1.5 * 0.92 = -1.38 and Green at +1.38. A
// head faces its own -z, so a larger `proud` brings the lens nearer to the viewer.
Vec3 placeOf(SignalLens lens, float proud) {
    return {(static_cast<int>(lens) - 1.5f) * kLensPitch, 0, -proud};
}

void disc(MeshBuilder& mesh, Vec3 middle, float radius, int sides) {
    Path rim;
    for (int side = 0; side < sides; ++side) rim.push_back(middle + euler(0, 0, -360.0f * side / sides) * kUp * radius);
    mesh.polygon(rim);
}

void leftArrow(MeshBuilder& mesh, Vec3 middle) {
    // The placement applies for as long as this object lives, so it has to be kept although
    // nothing reads it. The shapes below are in units of the scaled lens radius.
    const auto placed = mesh.at(middle, kNoRotation, Vec3(kLensRadius * 1.12f));
    mesh.triangle({-1, 0, 0}, {0, 0.9f, 0}, {0, -0.9f, 0});
    shapes::panel(mesh, {0.5f, 0, 0}, {1, 0.56f});
}

/// Striding, or standing.
void figure(MeshBuilder& mesh, bool walk) {
    disc(mesh, {0, 0.15f, 0}, 0.045f, 6);
    shapes::panel(mesh, {0, 0.02f, 0}, {walk ? 0.1f : 0.15f, 0.17f});
    for (const float side : {-1.0f, 1.0f}) {
        // Turning about the hip spreads the legs by 25 degrees to either side; standing, they hang
        // straight.
        const auto hip = mesh.at({side * 0.03f, -0.04f, 0}, euler(0, 0, walk ? side * 25 : 0));
        shapes::panel(mesh, {0, -0.08f, 0}, {0.055f, 0.17f});
    }
}

Object& addLamp(Object& parent, MeshBuilder& mesh, float drawDistance) {
    Object& lamp = parent.addChild("Lamp").setActive(false);
    auto& renderer = lamp.add<MeshRenderer>();
    renderer.mesh = mesh.build();
    dress(renderer, Skin::Lamp, Hour::Day);
    renderer.drawDistance = drawDistance;
    return lamp;
}

float segmentDistance(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // The share is clamped so that points beyond an end are measured to that end: from (0, 0.5) to
    // the segment (0, 0.16) to (0, -0.08) it is 0.34. The two ends must differ, as their distance
    // squared is the divisor.
    const float share = std::clamp(dot(point - from, along) / dot(along, along), 0.0f, 1.0f);
    return length(point - (from + along * share));
}

/// Within a lens of unit size: a head, a body and two legs, striding or together.
bool onFigure(Vec2 p, bool walk) {
    if (length(p - Vec2(0, 0.3f)) < 0.09f) return true;
    const float leg = walk ? 0.13f : 0.04f, arm = walk ? 0.12f : 0.06f;
    // Each limit is half the thickness of a limb, with round ends.
    return segmentDistance(p, {0, 0.16f}, {0, -0.08f}) < 0.075f ||
           segmentDistance(p, {0, -0.08f}, {-leg, -0.36f}) < 0.04f ||
           segmentDistance(p, {0, -0.08f}, {leg, -0.36f}) < 0.04f ||
           segmentDistance(p, {0, 0.12f}, {-arm, -0.08f}) < 0.03f ||
           segmentDistance(p, {0, 0.12f}, {arm, -0.08f}) < 0.03f;
}

}  // namespace

MaterialPtr walkFaces(Assets& assets) {
    const auto shade = [](Vec2 uv) {
        constexpr Color kDark = rgb(0x25292D);
        // Two heads side by side, each with the standing figure above the striding one.
        const bool walking = uv.x < 0.5f;
        // Maps each quarter of the picture to -0.5 to 0.5 about its middle: uv (0.75, 0.25) is the
        // centre of the lower right lens. That is the striding figure on the waiting half, and so
        // it comes out dark.
        const Vec2 lens(std::fmod(uv.x, 0.5f) * 2 - 0.5f, std::fmod(uv.y, 0.5f) * 2 - 0.5f);
        const bool upper = uv.y >= 0.5f;
        if (std::max(std::abs(lens.x), std::abs(lens.y)) > 0.46f) return kHousing;
        if (!onFigure(lens, !upper)) return kHousing;
        if (upper) return walking ? kDark : colourOf(SignalLens::Red);
        return walking ? colourOf(SignalLens::Green) : kDark;
    };
    const TexturePtr picture = assets.get<Texture>(
        "walk signal faces", [&] { return std::make_shared<Texture>(Picture::generate(128, 128, shade)); });
    MaterialPtr material = materials::unlit(kWhite, picture);
    // The face's own coordinates span only half of the picture, so moving the offset along x swaps
    // the half that is shown.
    material->textureOffset = {WalkPhase::kWait, 0};
    return material;
}

MeshRenderer& addWalkFace(Object& parent, const Pose& head) {
    MeshBuilder face;
    // Two lenses high, to cover both figures, and 3 cm in front of the housing so that it is not
    // hidden in it.
    shapes::panel(face, {0, 0, -0.03f}, {kWalkLens, 2 * kWalkLens}, {{0, 0}, {0.5f, 1}});
    auto& renderer = parent.addChild("WalkFace", head.position, head.rotation)
                         .add<MeshRenderer>(face.build(), walkFaces(parent.scene().game().assets()));
    renderer.mergeable = false;
    renderer.drawDistance = 90;
    return renderer;
}

Pose addSignalMast(const Site& site, float reach, std::string_view name) {
    const Vec3 head(-reach, kHeadHeight, -0.3f), elbow = kUp * kHeadHeight;
    MeshBuilder& steel = site.draw(Skin::Fixture, kSteel);
    shapes::pole(steel, kZero, elbow + kUp * 1.7f, 0.17f, 0.7f);
    // The arm runs a metre past the middle of the head.
    shapes::pole(steel, elbow, elbow - kRight * (reach + 1), 0.1f, 0.7f, 4);
    shapes::pole(steel, elbow + kUp * 1.6f, elbow - kRight * (reach * 0.7f), 0.03f, 1, 3);
    site.solid(kZero, {0.3f, kHeadHeight, 0.3f});

    const Vec3 size(4 * kLensPitch + 0.2f, kLensPitch + 0.14f, 0.2f);
    MeshBuilder& housing = site.draw(Skin::Fixture, kHousing);
    // The box is pushed back by half its depth, so its front lies in the plane of the returned
    // pose. Dark lenses then stand 0.03 in front of it and lit ones 0.08, which lets a lit lens
    // cover its dark one.
    housing.box(head + kForward * (size.z / 2), size);
    for (const SignalLens lens : {SignalLens::Red, SignalLens::Yellow, SignalLens::LeftArrow, SignalLens::Green})
        disc(site.draw(Skin::Detail, rgb(0x2C3134)), head + placeOf(lens, 0.03f), kLensRadius, 8);
    if (!name.empty()) addBoard(site, name, {-2.2f, kHeadHeight, -0.2f}, {3.2f, 0.85f}, kSignGreen);
    return site.at(head).pose();
}

Object& addSignalLamp(Object& parent, const std::vector<Pose>& heads, std::initializer_list<SignalLens> lit) {
    constexpr float kProud = 0.08f;
    MeshBuilder mesh;
    // Head poses are used as the lamp's local coordinates, so they must be given in the parent's
    // frame. One mesh holds the lenses of all the heads.
    for (const Pose& head : heads) {
        const auto placed = mesh.at(head.position, head.rotation);
        for (const SignalLens lens : lit) {
            mesh.color(colourOf(lens));
            const Vec3 middle = placeOf(lens, kProud);
            lens == SignalLens::LeftArrow ? leftArrow(mesh, middle) : disc(mesh, middle, kLensRadius, 12);
        }
    }
    Object& lamp = addLamp(parent, mesh, 300);
    for (const Pose& head : heads) {
        for (const SignalLens lens : lit) {
            if (lens == SignalLens::LeftArrow) continue;  // a halo would blur it into a disc
            // Halos are children of the lamp, so they go on and off with it.
            Object& halo = lamp.addChild("Halo", head.position + head.rotation * placeOf(lens, 0.3f),
                                         head.rotation * euler(0, 180, 0));
            halo.add<Glow>(colourOf(lens).withAlpha(0.45f), 4.5f * kLensRadius).directional = true;
        }
    }
    return lamp;
}

Pose addWalkSignalPost(const Site& site) {
    const Vec3 head(0, 2.9f, -0.28f);
    shapes::pole(site.draw(Skin::Fixture, kSteel), kZero, kUp * 3.4f, 0.07f, 1, 4);
    site.draw(Skin::Fixture, kHousing).box(head + kForward * 0.1f, {kWalkLens + 0.08f, 2 * kWalkLens + 0.1f, 0.2f});
    return site.at(head).pose();
}

Object& addWalkLamp(Object& parent, const std::vector<Pose>& heads, bool walk) {
    MeshBuilder mesh;
    mesh.color(colourOf(walk ? SignalLens::Green : SignalLens::Red));
    for (const Pose& head : heads) {
        // Walking is the lower lens and waiting the upper, at 0.23 below and above the middle, as
        // in the picture of walkFaces().
        const Vec3 lens(0, (walk ? -0.5f : 0.5f) * kWalkLens, -0.03f);
        const auto placed = mesh.at(head.position + head.rotation * lens, head.rotation, Vec3(1.15f));
        figure(mesh, walk);
    }
    return addLamp(parent, mesh, 90);
}

}  // namespace kb
