/*
 * Draws a vehicle's simplified mechanical parts from its layout and hangs them, switched off,
 * under one child object. addRunningGear derives a Chassis once; the add functions read sizes and
 * positions from it, build one mesh each in the vehicle's coordinates and pass it to addPart with
 * a place for the label. The engine comes before the gearbox and the exhaust, because both start
 * from the block's middle, which addEngine returns. A motorbike goes through the same functions,
 * with `single` choosing its narrower or central shapes.
 */
#include "content/vehicles/running_gear.h"

#include <numbers>

#include <fmt/core.h>

#include "engine/game.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"

namespace kb {
namespace {

// The slots of every part.
enum Slot { kMetal, kMatt, kGloss };

constexpr Color kFrameBlue = rgb(0x30384a), kBlock = rgb(0xa9aeb6), kCastIron = rgb(0x4b4f57);
constexpr Color kCamCover = rgb(0xd8232a), kAlloy = rgb(0xcfd3d8), kCore = rgb(0x2a2d33), kSpring = rgb(0xf2b705);
constexpr Color kCaliper = rgb(0xe0441f), kDisc = rgb(0x9aa0a7), kPipe = rgb(0xb9a88f);

/// Where the gear goes on this vehicle, from its layout: all on the right side, mirrored where it comes in pairs.
struct Chassis {
    Vec3 front, rear;  ///< Right wheels' centres.
    float radius;
    float track;  ///< Half the distance between the wheels' centres.
    float railX;  ///< Of the right rail.
    float railY;
    Bounds body;
    bool single;  ///< One wheel an axle: a motorbike.

    // Members are initialised in the order they are declared, so front, radius and track have to
    // stay above railX and railY, which are worked out from them. A half track of 0.75 puts the
    // rails at 0.375; a half track of 0 gives 0.08.
    Chassis(const VehicleLayout& layout, bool oneTrack)
        : front(layout.frontWheel),
          rear(layout.rearWheel),
          radius(layout.wheelRadius),
          track(std::abs(front.x)),
          railX(std::max(track * 0.5f, 0.08f)),
          railY(front.y - radius * 0.12f),
          body(layout.body),
          single(oneTrack) {}

    /// Both sides of the vehicle, or its middle alone.
    template <class Draw>
    void bothSides(Draw draw) const {
        draw(1.0f);
        if (!single) draw(-1.0f);
    }
    /// Each wheel's centre, with its side and whether it is in front.
    template <class Draw>
    void eachWheel(Draw draw) const {
        // The layout knows two wheel places, so a second rear axle gets no gear of its own.
        // Multiplying x by the side mirrors the right wheel.
        for (const Vec3 wheel : {front, rear}) {
            bothSides([&](float side) { draw(wheel * Vec3(side, 1, 1), side, wheel.z == front.z); });
        }
    }
    float length() const { return front.z - rear.z; }
};

Object& addPart(Object& holder, std::string_view name, MeshBuilder& mesh, Vec3 labelAt) {
    Assets& assets = holder.scene().game().assets();
    const auto material = [&](std::string_view finish, MaterialPtr (*make)()) {
        return assets.get<Material>(fmt::format("vehicles/running gear {}", finish), make);
    };
    Object& part = holder.addChild(name);
    // The materials must stand in the order of Slot, since a mesh's slot number picks its
    // material.
    part.add<MeshRenderer>(mesh.build(),
                           std::vector{material("metal", [] { return materials::metal(kWhite, 0.65f); }),
                                       material("matt", [] { return materials::matt(); }),
                                       material("gloss", [] { return materials::glossy(kWhite, 0.7f); })});
    // The label points at this child, not at the part's origin, which is the vehicle's.
    part.addChild(fmt::format("Billboard_{}", name), labelAt);
    return part;
}

void addFrame(Object& holder, const Chassis& car) {
    MeshBuilder mesh;
    // Wheels at z = 1.3 and -1.3 with a radius of 0.32 give rails from -1.812 to 1.812.
    const float from = car.rear.z - car.radius * 1.6f, to = car.front.z + car.radius * 1.6f;
    const float rail = std::max(car.radius * 0.28f, 0.05f);
    mesh.slot(kGloss).color(kFrameBlue);
    if (car.single) {
        // A spine from the steering head down to the swinging arm.
        const Vec3 head = car.front + Vec3(0, car.radius * 1.3f, -car.radius * 0.5f);
        mesh.tube({head, {0, car.railY + car.radius * 0.2f, car.rear.z + car.radius}}, 0.04f, 8);
        mesh.tube({head, {0, car.railY - car.radius * 0.3f, (car.front.z + car.rear.z) / 2}}, 0.035f, 8);
    } else {
        car.bothSides([&](float side) {
            mesh.box({side * car.railX, car.railY, (from + to) / 2}, {rail * 0.6f, rail, to - from});
        });
        for (const float z : {car.front.z, car.rear.z, (car.front.z + car.rear.z) / 2, from + rail, to - rail}) {
            mesh.box({0, car.railY, z}, {2 * car.railX, rail * 0.7f, rail * 0.6f});
        }
    }
    addPart(holder, "Frame", mesh, {car.single ? 0 : car.railX, car.railY, car.rear.z + car.length() * 0.3f});
}

/// Returns the middle of the engine block.
Vec3 addEngine(Object& holder, const Chassis& car, EngineBay bay) {
    // The engine's measures are shares of this size: a half track of 0.75 gives 0.675 m.
    // addGearbox repeats the formula, and the two must agree or the gearbox would not meet the
    // block.
    const float size = std::clamp(car.track * 0.9f, 0.3f, 0.8f);
    // A motorbike's hangs from its frame between the wheels.
    const float z = car.single                 ? lerp(car.rear.z, car.front.z, 0.45f)
                    : bay == EngineBay::Front  ? car.front.z - size * 0.35f
                    : bay == EngineBay::Middle ? car.rear.z + size * 0.95f
                                               : car.rear.z - size * 0.9f;
    // Raising a car's engine by 0.45 of its size sets the lower casting, which ends 0.47 below the
    // middle, about level with the rails' centre line.
    const Vec3 middle{0, car.railY + size * (car.single ? 0.1f : 0.45f), z};
    MeshBuilder mesh;
    mesh.slot(kMetal).color(kBlock).roundedBox(middle, Vec3(0.75f, 0.6f, 1) * size, size * 0.06f, 2);
    mesh.color(kCastIron).roundedBox(middle - kUp * size * 0.38f, Vec3(0.62f, 0.18f, 0.9f) * size, size * 0.04f);
    // Two banks of cylinders, with a red cover on each.
    for (const float side : {1.0f, -1.0f}) {
        // Each bank leans outwards by 28 degrees. The shapes below are placed in its own frame
        // while `bank` lives; the next pass and the code after the loop start again from the
        // vehicle's.
        const auto bank = mesh.at(middle + Vec3(side * size * 0.24f, size * 0.34f, 0), euler(0, 0, side * -28));
        mesh.slot(kGloss).color(kCamCover).roundedBox(kZero, Vec3(0.26f, 0.12f, 0.94f) * size, size * 0.05f, 2);
        mesh.slot(kMetal).color(kAlloy);
        for (int plug = 0; plug < 4; ++plug) {
            mesh.cylinder({0, size * 0.05f, (plug - 1.5f) * size * 0.2f}, {0, size * 0.1f, (plug - 1.5f) * size * 0.2f},
                          size * 0.025f, 6);
        }
    }
    mesh.slot(kMetal).color(kAlloy).roundedBox(middle + kUp * size * 0.5f, Vec3(0.3f, 0.1f, 0.7f) * size, size * 0.04f);
    // The belt's pulleys on the end that faces forwards.
    const float face = middle.z + size * 0.5f;
    mesh.color(kCastIron);
    for (const Vec3 pulley : {Vec3(0, -0.1f, 0), Vec3(0.22f, 0.15f, 0), Vec3(-0.2f, 0.2f, 0)}) {
        mesh.cylinder(middle + pulley * size + Vec3(0, 0, face - middle.z),
                      {middle.x + pulley.x * size, middle.y + pulley.y * size, face + size * 0.06f}, size * 0.1f, 12);
    }
    addPart(holder, "Engine", mesh, middle + kUp * size * 0.55f);
    return middle;
}

void addGearbox(Object& holder, const Chassis& car, EngineBay bay, Vec3 engine) {
    const float size = std::clamp(car.track * 0.9f, 0.3f, 0.8f);
    MeshBuilder mesh;
    mesh.slot(kMetal).color(kAlloy);
    // Behind a front engine, reaching back along the tunnel; behind one in the middle, over the rear axle.
    const float toward = bay == EngineBay::Rear ? 1.0f : -1.0f;
    // Half a size from the middle is the end of the block, so the housing starts about there and
    // tapers away from it, forwards for a rear engine and backwards for the others.
    const Vec3 from = engine + Vec3(0, -size * 0.1f, toward * size * 0.5f);
    const Vec3 to = from + Vec3(0, -size * 0.05f, toward * size * 0.75f);
    mesh.cone(from, to, size * 0.26f, size * 0.15f, 12);
    mesh.color(kCastIron).roundedBox(to, Vec3(0.36f, 0.3f, 0.2f) * size, size * 0.04f);
    // Only a car with its engine in front gets a shaft; in the other bays the gearbox stands
    // alone.
    if (bay == EngineBay::Front && !car.single) {
        // The shaft to the rear axle, and the axle's differential.
        mesh.color(kCastIron).cylinder(to, {0, car.rear.y, car.rear.z}, size * 0.05f, 8);
        mesh.color(kAlloy).ellipsoid({0, car.rear.y, car.rear.z}, Vec3(0.22f) * size, 10);
    }
    addPart(holder, "Gearbox", mesh, to + kUp * size * 0.2f);
}

void addRadiator(Object& holder, const Chassis& car) {
    const float width = car.single ? 0.3f : std::min(car.track * 1.3f, 1.4f);
    const float height = car.single ? 0.3f : std::clamp(car.radius * 1.2f, 0.25f, 0.7f);
    // A motorbike's stands in front of its engine, under the steering head.
    const float z = car.single ? lerp(car.rear.z, car.front.z, 0.45f) + 0.32f : car.front.z + car.radius * 1.05f;
    // Kept at least 25 cm behind the front of the body, so that a short nose does not let it poke
    // out.
    const Vec3 middle{0, car.railY + height * (car.single ? 0.8f : 0.45f), std::min(z, car.body.max.z - 0.25f)};
    MeshBuilder mesh;
    const auto tilt = mesh.at(middle, euler(car.single ? 0 : -12, 0, 0));
    mesh.slot(kMatt).color(kCore).box(kZero, {width, height, 0.04f});
    mesh.slot(kMetal).color(kAlloy);
    // Thirteen fins, both ends included, spread over 90% of the height. At z = 0.022 they stand
    // just proud of the core, whose front face is at 0.02.
    for (int fin = 0; fin <= 12; ++fin) {
        mesh.box({0, (fin / 12.0f - 0.5f) * height * 0.9f, 0.022f}, {width * 0.96f, height * 0.015f, 0.01f});
    }
    for (const float side : {1.0f, -1.0f}) mesh.box({side * width / 2, 0, 0}, {0.05f, height + 0.04f, 0.07f});
    mesh.cylinder({0, 0, -0.04f}, {0, 0, -0.1f}, height * 0.38f, 14);
    addPart(holder, "Radiator", mesh, middle + kUp * height * 0.55f);
}

void addExhaust(Object& holder, const Chassis& car, const VehicleLayout& layout, Vec3 engine) {
    MeshBuilder mesh;
    const float pipe = std::clamp(car.radius * 0.11f, 0.025f, 0.05f);
    const float low = car.railY - car.radius * 0.3f;
    std::vector<Vec3> tips = layout.exhausts;
    if (tips.empty()) tips.push_back({car.railX * 0.8f, low, car.body.min.z + 0.1f});
    // The first tip decides for all of them: if it is ahead of the rear axle, the muffler goes 0.6
    // m in front of that axle, otherwise 0.1 m behind it. The fallback above makes sure that there
    // is a first tip.
    const Vec3 muffler{car.single ? 0.15f : car.railX * 0.5f, low,
                       car.rear.z + (tips[0].z > car.rear.z ? 0.6f : -0.1f)};
    mesh.slot(kMetal).color(kPipe);
    for (const Vec3 tip : tips) {
        for (const float side : {1.0f, -1.0f}) {
            // A tip on the centre line needs no mirror image, and a motorbike has one side.
            if (side < 0 && (car.single || tip.x == 0)) continue;
            const Vec3 end = tip * Vec3(side, 1, 1);
            const Vec3 box = muffler * Vec3(side, 1, 1);
            // The pipe comes down to the low level 30% of the way from engine to muffler, then
            // runs level.
            mesh.tube({engine + Vec3(side * 0.1f, -0.05f, 0), {box.x, low, engine.z + (box.z - engine.z) * 0.3f}, box},
                      pipe, 8);
            mesh.tube({box, end}, pipe, 8);
            // The colour goes back to kPipe after each piece, because the next tube is drawn with
            // whatever was set last.
            mesh.color(kAlloy).cylinder(end, end - kForward * 0.12f, pipe * 1.5f, 10).color(kPipe);
            mesh.color(kCastIron).roundedBox(box, {pipe * 7, pipe * 4, pipe * 10}, pipe * 1.5f, 2).color(kPipe);
        }
    }
    addPart(holder, "Exhaust", mesh, muffler + kUp * 0.1f);
}

/// A coil round the damper, from one point up to another.
void addSpring(MeshBuilder& mesh, Vec3 bottom, Vec3 top, float radius) {
    // Five turns of eight steps make 41 points, counting both ends.
    constexpr int kTurns = 5, kSteps = 8;
    Path coil;
    for (int step = 0; step <= kTurns * kSteps; ++step) {
        const float share = static_cast<float>(step) / (kTurns * kSteps);
        const float angle = 2 * std::numbers::pi_v<float> * step / kSteps;
        coil.push_back(lerp(bottom, top, share) + Vec3(std::cos(angle), 0, std::sin(angle)) * radius);
    }
    mesh.tube(coil, radius * 0.14f, 4);
}

void addSuspension(Object& holder, const Chassis& car) {
    MeshBuilder mesh;
    const float r = car.radius;
    car.eachWheel([&](Vec3 hub, float side, bool inFront) {
        if (car.single) {
            // A fork in front, a shock behind.
            const Vec3 top = hub + Vec3(0, r * 1.5f, inFront ? -r * 0.45f : r * 0.9f);
            for (const float leg : {0.09f, -0.09f}) {
                mesh.slot(kMetal).color(kAlloy).cylinder(hub + kRight * leg, top + kRight * leg, 0.025f, 8);
            }
            mesh.slot(kGloss).color(kSpring);
            addSpring(mesh, lerp(hub, top, 0.4f), top, 0.045f);
            return;
        }
        const Vec3 inner{side * car.railX, car.railY, hub.z};
        // Multiplying by -side moves inwards on either side. With a half track of 0.75 and rails
        // at 0.375 the top is 0.169 m inside the hub; the minimum of 0.1 keeps some lean when the
        // rails are nearly under the wheels.
        const Vec3 top = hub + Vec3(-side * std::max(car.track - car.railX, 0.1f) * 0.45f, r * 1.05f, 0);
        mesh.slot(kMetal).color(kCastIron);
        // The two passes start at separate points on the rail and end at one by the hub, which
        // gives a V-shaped arm below and another above.
        for (const float along : {0.12f, -0.12f}) {
            mesh.tube({inner + Vec3(0, -r * 0.25f, along * r), hub + Vec3(-side * 0.1f, -r * 0.35f, 0)}, r * 0.05f, 6);
            mesh.tube({inner + Vec3(0, r * 0.35f, along * r), hub + Vec3(-side * 0.1f, r * 0.4f, 0)}, r * 0.04f, 6);
        }
        const Vec3 bottom = hub + Vec3(-side * 0.14f, -r * 0.2f, 0);
        mesh.color(kAlloy).cylinder(bottom, top, r * 0.06f, 8);
        mesh.slot(kGloss).color(kSpring);
        // The coil covers 30% to 92% of the damper, so the rod shows at both ends.
        addSpring(mesh, lerp(bottom, top, 0.3f), lerp(bottom, top, 0.92f), r * 0.17f);
    });
    const Vec3 label = car.front + Vec3(car.single ? 0 : -car.track * 0.25f, car.radius * 1.1f, 0);
    addPart(holder, "Suspension", mesh, label);
}

void addBrakes(Object& holder, const Chassis& car) {
    MeshBuilder mesh;
    const float r = car.radius;
    car.eachWheel([&](Vec3 hub, float side, bool /*inFront*/) {
        // Just inside the wheel, where the rim's spokes let it show.
        const Vec3 face = hub - Vec3(side * (car.single ? -0.06f : 0.1f), 0, 0);
        // Half the thickness, so the disc is 5 cm wide. The hub piece reaches 1.6 times as far and
        // shows on both faces.
        const Vec3 across{side * 0.025f, 0, 0};
        mesh.slot(kMetal).color(kDisc).cylinder(face - across, face + across, r * 0.62f, 20);
        mesh.color(kCastIron).cylinder(face - across * 1.6f, face + across * 1.6f, r * 0.22f, 12);
        mesh.slot(kGloss).color(kCaliper).roundedBox(face + Vec3(0, r * 0.42f, -r * 0.3f),
                                                     {0.09f, r * 0.32f, r * 0.42f}, 0.02f);
    });
    const float side = car.single ? 0 : 1;
    addPart(holder, "Brakes", mesh, car.rear * Vec3(side, 1, 1) + Vec3(0, car.radius * 0.62f, 0));
}

}  // namespace

Object& addRunningGear(Object& body, const VehicleLayout& layout, bool oneTrack, EngineBay bay) {
    Object& holder = body.addChild("RunningGear");
    const Chassis car(layout, oneTrack);
    addFrame(holder, car);
    const Vec3 engine = addEngine(holder, car, bay);
    addGearbox(holder, car, bay, engine);
    addRadiator(holder, car);
    addExhaust(holder, car, layout, engine);
    addSuspension(holder, car);
    addBrakes(holder, car);
    return holder.setActive(false);
}

}  // namespace kb
