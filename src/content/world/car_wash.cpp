/*
 * Builds a drive-through car wash in two halves. What stands still, the hall and its paved lane,
 * goes into the shared scenery, while brushes, nozzle bars, water and sound hang under one
 * "CarWash" object at the same spot. The helpers each make one kind of part and hand it back, and
 * addCarWash wires these into the WashSW component on the entry zone. The film of water is the
 * exception: it hangs under the car and goes to a second component on that zone.
 */
#include <fmt/core.h>

#include "car/car_controller.h"
#include "content/scenery/shapes.h"
#include "content/scenery/signs.h"
#include "content/sounds/effects.h"
#include "content/world/services.h"
#include "content/world/site_kit.h"
#include "drivescene/gear_swich.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/assets.h"
#include "world/garage/car_wash.h"

namespace kb::services {
namespace {

using shapes::block;

// kInside is the clear width between the walls, which stand wholly outside it; kHeight is the
// underside of the roof.
constexpr float kLength = 16, kInside = 5.2f, kHeight = 4.3f;  // metres: the tunnel that the car drives through
constexpr Color kCladding = rgb(0xF2F4F6);
constexpr Color kTrim = rgb(0x1D7FD0);

/// The tunnel: walls of white cladding with a blue band, a roof, and the name over each end.
void addHall(const Site& hall) {
    MeshBuilder& mesh = hall.draw(Skin::Plain, kCladding);
    for (const float s : {-1.0f, 1.0f}) {
        block(mesh.color(kCladding), {s * (kInside / 2 + 0.2f), 0, 0}, {0.4f, kHeight, kLength});
        // The wall's outer face is at 2.6 + 0.4 = 3.0 m, and the band spans 3.00 to 3.02, so it
        // shows without sharing the wall's plane.
        block(mesh.color(kTrim), {s * (kInside / 2 + 0.41f), 2.9f, 0}, {0.02f, 0.35f, kLength});
        hall.solid({s * (kInside / 2 + 0.2f), 0, 0}, {0.4f, kHeight, kLength});
    }
    block(mesh.color(rgb(0xDADFE4)), {0, kHeight, 0}, {kInside + 1.2f, 0.5f, kLength + 0.4f});
    block(mesh.color(kTrim), {0, kHeight + 0.5f, 0}, {kInside + 1.3f, 0.25f, kLength + 0.5f});
    // Inside, the gantry rails overhead and a drain down the floor.
    MeshBuilder& inside = hall.draw(Skin::Detail, rgb(0x7D868F));
    for (const float s : {-1.0f, 1.0f}) block(inside, {s * 1.9f, kHeight - 0.35f, 0}, {0.15f, 0.15f, kLength});
    // The drain lies at 0.02, just over the paving that addCarWash lays at 0.015; at equal heights
    // the two would flicker.
    hall.draw(Skin::Detail, rgb(0x55595E)).floor({0, 0.02f, 0}, {0.5f, kLength});
    // A floor faces up, so its frame is turned half over about x to make it face down into the
    // tunnel.
    const Site ceiling = hall.at({0, kHeight, 0}, euler(180, 0, 0));
    ceiling.draw(Skin::Plain, rgb(0xC4CBD2)).floor(kZero, {kInside, kLength});
    for (const float s : {-1.0f, 1.0f}) {
        block(hall.draw(Skin::Detail, kTrim), {s * (kInside / 2 - 0.01f), 1.1f, 0}, {0.02f, 0.25f, kLength - 0.2f});
    }
    for (const float end : {-1.0f, 1.0f}) {
        // The roof slab is 16.4 m long and ends at 8.2, so the board at 8.21 stands 1 cm in front
        // of its edge.
        const Site face = hall.at({0, 0, end * (kLength / 2 + 0.21f)}, end > 0 ? 180 : 0);
        addBoard(face, "자동 세차 CAR WASH", {0, kHeight + 0.25f, 0}, {kInside + 0.8f, 0.42f}, kTrim);
    }
}

MeshPtr makeBrush(float length, float radius) {
    // Along z: tufts in two colours in turn, so that its spin is seen.
    constexpr int kTufts = 18;
    MeshBuilder mesh;
    mesh.color(rgb(0x8C949C)).cylinder({0, 0, -length / 2 - 0.15f}, {0, 0, length / 2 + 0.15f}, 0.06f, 6);
    for (int i = 0; i < kTufts; ++i) {
        const float angle = 2 * kPi * i / kTufts;
        const Vec3 out(std::cos(angle), std::sin(angle), 0);
        const Vec3 across(-out.y, out.x, 0);
        // The colours repeat every three tufts, so kTufts should stay a multiple of three: with
        // 19, tufts 18 and 0 would be neighbours of one colour.
        const Color color = i % 3 == 0 ? rgb(0xF05A7A) : (i % 3 == 1 ? rgb(0x2F8BE0) : rgb(0x5FC4F0));
        const Vec3 a = out * 0.08f - across * 0.03f, b = out * radius - across * 0.1f;
        const Vec3 c = out * radius + across * 0.1f, d = out * 0.08f + across * 0.03f;
        const float z = length / 2;
        // Each tuft is a wedge, 6 cm wide at the root and 20 cm at the tip. The second side runs
        // its corners the other way along z so that both sides face outwards; the third quad
        // closes the tip.
        mesh.color(color).quad(a + Vec3(0, 0, -z), b + Vec3(0, 0, -z), b + Vec3(0, 0, z), a + Vec3(0, 0, z));
        mesh.quad(d + Vec3(0, 0, z), c + Vec3(0, 0, z), c + Vec3(0, 0, -z), d + Vec3(0, 0, -z));
        mesh.quad(b + Vec3(0, 0, -z), c + Vec3(0, 0, -z), c + Vec3(0, 0, z), b + Vec3(0, 0, z));
    }
    return mesh.build();
}

Carwash& addBrush(Object& parent, std::string_view name, Vec3 place, Vec2 angles, float spin, float length) {
    Object& brush = parent.addChild(name, place, euler(angles.x, angles.y, 0));
    // The key holds the length alone, so the two side brushes ask for the same mesh. Anything else
    // that comes to vary between brushes, such as the radius fixed here, must go into the key too.
    auto& look =
        brush.add<MeshRenderer>(brush.scene().game().assets().get<Mesh>(fmt::format("wash brush {}", length),
                                                                        [length] { return makeBrush(length, 0.55f); }),
                                materials::matt());
    look.mergeable = false;
    auto& turning = brush.add<Carwash>();
    turning.x = angles.x;
    turning.y = angles.y;
    turning.sw = spin;
    return turning;
}

/// A nozzle bar that a ray from where it hangs brings onto the car's roof or to its side.
carwashray& addHead(Object& parent, std::string_view name, Vec3 place, int way) {
    // Mount and bar are siblings, not parent and child, so moving the bar leaves the mount with
    // its ray component where it hangs.
    Object& mount = parent.addChild(name, place);
    Object& head = parent.addChild(fmt::format("{}Head", name), place);
    MeshBuilder mesh;
    if (way == 1) {
        mesh.color(rgb(0x3B4148)).box({0, 0.12f, 0}, {2.2f, 0.14f, 0.22f});
        mesh.color(rgb(0xF2C21C)).box({0, 0.22f, 0}, {0.3f, 0.12f, 0.3f});
    } else {
        // The bar is set 10 cm from its origin towards its own wall, +x for way 2 and -x for the
        // other side, so it stays clear of a surface that the origin is brought to.
        mesh.color(rgb(0x3B4148)).box({way == 2 ? 0.1f : -0.1f, 0.35f, 0}, {0.16f, 0.9f, 0.2f});
    }
    head.add<MeshRenderer>(mesh.build(), materials::glossy(kWhite, 0.4f)).mergeable = false;
    auto& ray = mount.add<carwashray>();
    ray.pt = head;
    ray.sw = way;
    return ray;
}

void addWater(Object& waters) {
    // Jets from the gantry and both walls, thrown in towards the car.
    const ParticleLook spray{.playsOnEnable = true,
                             .rate = 90,
                             .lifetime = 0.55f,
                             .startSpeed = 4.5f,
                             .startSize = 0.22f,
                             .startColor = rgb(0xD8EEFF, 0.55f),
                             .spread = 22,
                             .volume = {0.1f, 0.1f, 1.6f},
                             .growth = 3,
                             .acceleration = {0, -9.8f, 0},
                             .streak = 0.05f};
    // Six emitters in all. In its 0.55 s a drop from overhead covers about 4.5 * 0.55 + 4.9 *
    // 0.55² = 4 m, just enough to reach the floor from 3.8 m; a side jet gets about 2.4 m in,
    // close to the middle line.
    for (const float z : {-2.5f, 2.5f}) {
        waters.addChild("Overhead", {0, kHeight - 0.5f, z}, euler(90, 0, 0)).add<ParticleSystem>(spray);
        for (const float s : {-1.0f, 1.0f}) {
            waters.addChild("Side", {s * (kInside / 2 - 0.1f), 1.4f, z}, euler(10, s > 0 ? -90 : 90, 0))
                .add<ParticleSystem>(spray);
        }
    }
}

/// The film of water on the windscreen, which the wash places for each vehicle.
Object& addFilm(Object& car) {
    Object& film = car.addChild("CarWindowWater");
    // Upright as made, facing either way; the wash leans it back onto the glass.
    MeshBuilder mesh;
    // Two sheets 8 mm apart with opposite winding, so that the film shows from the driver's seat
    // and from outside.
    for (const float side : {-1.0f, 1.0f}) {
        const float z = side * 0.004f;
        const auto sheet = [&](Vec2 middle, Vec2 size, Color color) {
            const Vec3 a(middle.x - size.x / 2, middle.y - size.y / 2, z), b(a.x, a.y + size.y, z);
            const Vec3 c(a.x + size.x, b.y, z), d(c.x, a.y, z);
            mesh.color(color);
            if (side < 0)
                mesh.quad(a, b, c, d);
            else
                mesh.quad(d, c, b, a);
        };
        sheet({0, 0}, {1.6f, 0.9f}, rgb(0xCFE8FF, 0.4f));
        // Eleven streaks from x = -0.72 to 0.72, within the film's half width of 0.8, stepped down
        // by 0, 6 or 12 cm in turn.
        for (int streak = 0; streak < 11; ++streak) {
            sheet({-0.72f + 0.144f * streak, -0.06f * (streak % 3)}, {0.03f, 0.7f}, rgb(0xFFFFFF, 0.35f));
        }
    }
    auto& look = film.add<MeshRenderer>(mesh.build(), materials::blended());
    look.mergeable = false;
    look.castsShadows = false;
    film.setActive(false);
    return film;
}

}  // namespace

void addCarWash(Scenery& scenery, Object& moving, GearSwich& hub) {
    // kWash is a point on the ground plan, so its y is the world's z.
    const Vec3 middle(kWash.x, 0, kWash.y);
    addHall(scenery.at(middle));
    world::addDeck(scenery,
                   {{{middle.x - kInside / 2, 0.015f, middle.z - kLength / 2 - 3},
                     {middle.x - kInside / 2, 0.015f, middle.z + kLength / 2 + 3},
                     {middle.x + kInside / 2, 0.015f, middle.z + kLength / 2 + 3},
                     {middle.x + kInside / 2, 0.015f, middle.z - kLength / 2 - 3}}},
                   rgb(0xB9BEC4), Skin::Slabs);

    Object& wash = moving.addChild("CarWash", middle);
    auto& entry =
        world::addZone(wash, "WashSW", {{-kInside / 2, -kLength / 2}, {kInside / 2, kLength / 2}}, 3, 0).add<WashSW>();
    // Two upright brushes for the sides and one across for the roof and bonnet, a little apart along the tunnel.
    entry.cw1 = addBrush(wash, "BrushLeft", {-1.55f, 1.25f, 1.5f}, {-90, 0}, 1, 2.2f);
    // With a radius of 0.55 the side brushes reach in to x = ±1.0, leaving 2 m between them at
    // rest. They spin in opposite senses, as mirror images.
    entry.cw2 = addBrush(wash, "BrushRight", {1.55f, 1.25f, 1.5f}, {-90, 0}, -1, 2.2f);
    // Turned by 90 degrees, it lies across the tunnel, and its tufts hang down to 1.95 - 0.55 =
    // 1.4 m.
    entry.cw3 = addBrush(wash, "BrushTop", {0, 1.95f, -2}, {0, 90}, 1, 3.4f);
    entry.cr1 = addHead(wash, "RoofJet", {0, kHeight - 0.45f, 4.5f}, 1);
    entry.cr2 = addHead(wash, "RightJet", {kInside / 2 - 0.15f, 0.9f, -5}, 2);
    entry.cr3 = addHead(wash, "LeftJet", {-kInside / 2 + 0.15f, 0.9f, -5}, 3);
    entry.cr4 = addHead(wash, "Dryer", {0, kHeight - 0.45f, -6}, 1);
    Object& waters = wash.addChild("Water");
    addWater(waters);
    // The jets play as soon as they are enabled, so the whole group starts switched off;
    // activating it starts all of them together.
    waters.setActive(false);
    entry.waters = waters;
    AudioSource& sound = sounds::addSource(wash.addChild("Sound", {0, 2, 0}), SoundEffect::CarWash);
    sound.spatialBlend = 0.7f;
    entry.CarWashSound = sound;
    entry.DownCamera = hub.DownCamera;
    // The film belongs to the car's tree and so travels with it, while the component that holds it
    // stays on the zone. hub.imt must already be set, since it is dereferenced here.
    entry.object().add<WashSW1>().carwindow = addFilm(hub.imt->object());
}

}  // namespace kb::services
