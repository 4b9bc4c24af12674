#include "content/roads/signal_heads.h"

#include "content/scenery/shapes.h"
#include "content/scenery/signs.h"
#include "engine/render/light.h"

namespace kb {
namespace {

// Lenses are over twice their true size, so that an arrow can be read on a phone from 50 m.
constexpr float kLensRadius = 0.4f;
constexpr float kLensPitch = 0.92f;
constexpr float kHeadHeight = 6.1f;
constexpr float kWalkLens = 0.46f;  // metres square

constexpr Color kSteel = rgb(0x8E949A);
constexpr Color kHousing = rgb(0x15171A);
constexpr Color kLensColours[] = {rgb(0xFF3524), rgb(0xFFC21A), rgb(0x1EFFA6), rgb(0x1EFFA6)};

Color colourOf(Lens lens) {
    return kLensColours[static_cast<int>(lens)];
}

Vec3 placeOf(Lens lens, float proud) {
    return {(static_cast<int>(lens) - 1.5f) * kLensPitch, 0, -proud};
}

void disc(MeshBuilder& mesh, Vec3 middle, float radius, int sides) {
    Path rim;
    for (int side = 0; side < sides; ++side) rim.push_back(middle + euler(0, 0, -360.0f * side / sides) * kUp * radius);
    mesh.polygon(rim);
}

void leftArrow(MeshBuilder& mesh, Vec3 middle) {
    const auto placed = mesh.at(middle, kNoRotation, Vec3(kLensRadius * 1.12f));
    mesh.triangle({-1, 0, 0}, {0, 0.9f, 0}, {0, -0.9f, 0});
    shapes::panel(mesh, {0.5f, 0, 0}, {1, 0.56f});
}

/// Striding, or standing.
void figure(MeshBuilder& mesh, bool walk) {
    disc(mesh, {0, 0.15f, 0}, 0.045f, 6);
    shapes::panel(mesh, {0, 0.02f, 0}, {walk ? 0.1f : 0.15f, 0.17f});
    for (const float side : {-1.0f, 1.0f}) {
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

}  // namespace

Pose addSignalMast(const Site& site, float reach, std::string_view name) {
    const Vec3 head(-reach, kHeadHeight, -0.3f), elbow = kUp * kHeadHeight;
    MeshBuilder& steel = site.draw(Skin::Fixture, kSteel);
    shapes::pole(steel, kZero, elbow + kUp * 1.7f, 0.17f, 0.7f);
    shapes::pole(steel, elbow, elbow - kRight * (reach + 1), 0.1f, 0.7f, 4);
    shapes::pole(steel, elbow + kUp * 1.6f, elbow - kRight * (reach * 0.7f), 0.03f, 1, 3);
    site.solid(kZero, {0.3f, kHeadHeight, 0.3f});

    const Vec3 size(4 * kLensPitch + 0.2f, kLensPitch + 0.14f, 0.2f);
    MeshBuilder& housing = site.draw(Skin::Fixture, kHousing);
    housing.box(head + kForward * (size.z / 2), size);
    for (const Lens lens : {Lens::Red, Lens::Yellow, Lens::LeftArrow, Lens::Green})
        disc(site.draw(Skin::Detail, rgb(0x2C3134)), head + placeOf(lens, 0.03f), kLensRadius, 8);
    if (!name.empty()) addBoard(site, name, {-2.2f, kHeadHeight, -0.2f}, {3.2f, 0.85f}, kSignGreen);
    return site.at(head).pose();
}

Object& addSignalLamp(Object& parent, const std::vector<Pose>& heads, std::initializer_list<Lens> lit) {
    constexpr float kProud = 0.08f;
    MeshBuilder mesh;
    for (const Pose& head : heads) {
        const auto placed = mesh.at(head.position, head.rotation);
        for (const Lens lens : lit) {
            mesh.color(colourOf(lens));
            const Vec3 middle = placeOf(lens, kProud);
            lens == Lens::LeftArrow ? leftArrow(mesh, middle) : disc(mesh, middle, kLensRadius, 12);
        }
    }
    Object& lamp = addLamp(parent, mesh, 300);
    for (const Pose& head : heads) {
        for (const Lens lens : lit) {
            if (lens == Lens::LeftArrow) continue;  // a halo would blur it into a disc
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
    mesh.color(colourOf(walk ? Lens::Green : Lens::Red));
    for (const Pose& head : heads) {
        const Vec3 lens(0, (walk ? -0.5f : 0.5f) * kWalkLens, -0.03f);
        const auto placed = mesh.at(head.position + head.rotation * lens, head.rotation, Vec3(1.15f));
        figure(mesh, walk);
    }
    return addLamp(parent, mesh, 90);
}

}  // namespace kb
