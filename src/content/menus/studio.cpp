/*
 * Builds the showroom's room and puts vehicles and a camera in it. The room's walls, floor and
 * marks come from addBands, which turns a list of rings into coloured strips, and addSurface,
 * which hangs the finished mesh in the scene without fog or cast shadows. The floor is
 * translucent, and a mirrored copy of the walls stands below it. addStudio returns the turntable
 * that addDisplayVehicle needs; each vehicle there gets buildOnStand as its builder, which sets
 * the model on the floor, scales it and fits its paint wave.
 */
#include "content/menus/studio.h"

#include <fmt/core.h>

#include "common/paint.h"
#include "content/vehicles/vehicle_model.h"
#include "engine/audio/audio_listener.h"
#include "engine/game.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/render/environment.h"
#include "engine/scene/assets.h"
#include "menu/car_body_color.h"
#include "menu/floor_reflection.h"

namespace kb::menus {
namespace {

constexpr float kRoomRadius = 15;      // metres
constexpr float kWindowHeight = 4.6f;  // metres
constexpr float kTableRadius = 3.2f;   // metres
// Each side spans 5 degrees, so a pane of three sides spans 15 and the room has 24 panes. Keep
// this a multiple of kSidesToPane, or the last pane comes out narrower.
constexpr int kSides = 72;
constexpr int kSidesToPane = 3;
constexpr int kSkylineRepeats = 4;
constexpr Color kRoomColor = rgb(0x121a30);
constexpr Vec3 kLargestOnShow{3, 1.65f, 5.4f};  // metres; a larger vehicle is scaled down
constexpr float kShortestOnShow = 3.1f;         // metres; a shorter one is scaled up

/// A circle round the middle of the room, and the colour of the surface there.
struct Ring {
    float radius;
    float height;
    Color color;
    float v = 0;
};

// Side 0 lies on +z and side 18 a quarter turn round. Fractions are allowed; the window posts and
// the tick marks use them.
Vec3 onCircle(float side, float radius, float height) {
    return euler(0, 360 * side / kSides, 0) * Vec3(0, height, radius);
}

/// Joins each ring to the next, between two sides of the room.
void addBands(MeshBuilder& mesh, std::initializer_list<Ring> rings, float from = 0, float to = kSides) {
    // The list must hold at least one ring, as the loop looks one ahead; a single ring gives no
    // band. Colours blend from ring to ring, so two rings at the same place make a hard edge.
    // Reversing a list turns its faces round: floors are listed from the middle outwards, walls
    // from the floor up.
    for (const Ring* ring = rings.begin(); ring + 1 != rings.end(); ++ring) {
        for (float side = from; side < to; ++side) {
            const auto corner = [&](const Ring& on, float at) {
                return mesh.color(on.color).vertex(onCircle(at, on.radius, on.height), kUp,
                                                   {at * kSkylineRepeats / kSides, on.v});
            };
            const float next = std::min(side + 1, to);
            const auto a = corner(ring[0], side), b = corner(ring[1], side);
            const auto c = corner(ring[1], next), d = corner(ring[0], next);
            mesh.face(a, b, c);
            mesh.face(a, c, d);
        }
    }
}

void addSurface(Object& parent, std::string_view name, MeshBuilder& mesh, MaterialPtr material) {
    material->fogged = false;
    parent.addChild(name).add<MeshRenderer>(mesh.build(), std::move(material)).castsShadows = false;
}

/// The light on the floor is painted into its vertices.
MaterialPtr floorCoat(Decal kind, TexturePtr texture = {}) {
    MaterialPtr coat = materials::decal(kind, kWhite, std::move(texture));
    coat->shading = Shading::Unlit;
    return coat;
}

void addWalls(Object& parent) {
    constexpr float kSill = 0.16f;
    constexpr float kTopOfSky = 0.99f;  // short of the edge, where the texture would wrap round
    MeshBuilder mesh;
    addBands(mesh, {{kRoomRadius, 0, kWhite, 0.01f}, {kRoomRadius, kWindowHeight, kWhite, kTopOfSky}});
    addSurface(parent, "Windows", mesh, materials::unlit(kWhite, parent.scene().game().assets().art("menu/skyline")));

    // Slightly inside the windows, so that the frames and the panes do not compete for the same
    // depth.
    constexpr float kInside = kRoomRadius - 0.1f;
    constexpr Color kLamp = rgb(0xe4f0ff);
    addBands(mesh, {{kInside, 0, kRoomColor}, {kInside, kSill, kRoomColor}});
    addBands(mesh, {{kInside, kSill, kLamp}, {kInside, kSill + 0.035f, kLamp}});
    for (int side = 0; side < kSides; side += kSidesToPane) {
        addBands(mesh, {{kInside, kSill, kRoomColor}, {kInside, kWindowHeight, kRoomColor}}, side, side + 0.08f);
    }
    addSurface(parent, "Frames", mesh, materials::unlit());
}

/// Translucent, so that what is built upside down beneath it passes for its reflection.
void addFloor(Object& room) {
    MeshBuilder mesh;
    // Alpha sets how much of the reflection comes through: about 34% in the middle, 20% just
    // outside the turntable and 42% at the wall. kTableRadius occurs twice to give the turntable a
    // sharp edge.
    addBands(mesh, {{0, 0, rgb(0xb4c2dc, 0.66f)},
                    {2.2f, 0, rgb(0x97a8c8, 0.70f)},
                    {kTableRadius, 0, rgb(0x7486ab, 0.76f)},
                    {kTableRadius, 0, rgb(0x46567c, 0.80f)},
                    {5, 0, rgb(0x2c3a5e, 0.80f)},
                    {8, 0, rgb(0x1f2a4a, 0.74f)},
                    {kRoomRadius, 0, rgb(0x1a2442, 0.58f)}});
    addSurface(room, "Floor", mesh, floorCoat(Decal::Paving));
}

void addTurntableMarks(Object& turntable) {
    constexpr Color kGlow = rgb(0xffc533), kCore = rgb(0xffe9a8), kTick = rgb(0x1a2442, 0.4f);
    MeshBuilder mesh;
    addBands(mesh, {{kTableRadius - 0.02f, 0, kCore},
                    {kTableRadius + 0.04f, 0, kCore},
                    {kTableRadius + 0.05f, 0, kGlow.withAlpha(0.5f)},
                    {kTableRadius + 0.16f, 0, kGlow.withAlpha(0.14f)},
                    {kTableRadius + 0.5f, 0, kGlow.withAlpha(0)}});
    for (int side = 0; side < kSides; side += 2) {
        addBands(mesh, {{kTableRadius - 0.24f, 0, kTick}, {kTableRadius - 0.08f, 0, kTick}}, side, side + 0.1f);
    }
    addSurface(turntable, "Marks", mesh, floorCoat(Decal::Marking));
}

/// A soft dark patch under the body, and a darker one where each tyre meets the floor.
void addShadow(Object& stand, const VehicleModel& model) {
    const TexturePtr patch = stand.scene().game().assets().get<Texture>("menu/shadow", [] {
        return std::make_shared<Texture>(Picture::generate(64, 64, [](Vec2 uv) {
            // Full strength holds to 0.42 of the way from the middle to an edge and fades to
            // nothing 0.55 further on, at 0.97. The picture's border is thus clear and shows no
            // outline on the floor.
            const Vec2 beyondCore = glm::max(glm::abs(uv * 2.0f - 1.0f) - 0.42f, 0.0f);
            return kWhite.withAlpha(smoothstep(0.55f, 0, length(beyondCore)));
        }));
    });
    constexpr Color kShade = rgb(0x060a14);
    const Bounds& body = model.layout.body;
    MeshBuilder mesh;
    mesh.color(kShade.withAlpha(0.9f)).floor({0, 0, body.center().z}, {body.size().x * 2, body.size().z * 1.5f});
    for (const Ref<Object>& wheel : model.wheels) {
        mesh.color(kShade).floor(wheel->localPosition() * Vec3(1, 0, 1), Vec2(1.4f, 2.2f) * model.layout.wheelRadius);
    }
    addSurface(stand, "Shadow", mesh, floorCoat(Decal::Shadow, patch));
}

/// Lets the paint wave start at "PaintPos", in front of the nose, reach the nose just after the tap, and leave the
/// farthest corner of the body just before its time is out.
void fitPaintWave(CarBodyColor& wave, const VehicleModel& model, float scale) {
    constexpr float kArrival = 0.05f, kDeparture = 1.25f;  // seconds after the tap
    constexpr float kBeyond = 0.15f;                       // metres outside the body
    Object& start = *model.body->find("PaintPos");
    const Vec3 from = start.localPosition();
    const Bounds& body = model.layout.body;
    // Clamping finds the point of the body nearest to the start, and gives 0 for a start inside
    // it. The farthest point of a box is a corner, so the loop below tries all eight, one bit of
    // the counter for each axis. Both distances are scaled, as the bounds are the unscaled
    // model's.
    const float nearest = length(from - glm::clamp(from, body.min, body.max)) * scale;
    float farthest = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? body.max.x : body.min.x, corner & 2 ? body.max.y : body.min.y,
                         corner & 4 ? body.max.z : body.min.z};
        farthest = std::max(farthest, length(point - from) * scale);
    }
    // With b = 1 as the wave ends, its curve b³ runs from 0.44 to 1, and endOffset is where the front ends.
    wave.duration = CarBodyColor::kLead + CarBodyColor::kRunTime;
    const auto curve = [&](float time) { return std::pow((time + CarBodyColor::kLead) / wave.duration, 3.0f); };
    // Solves for a front at startOffset + curve(t) * span that is kBeyond short of the nearest
    // point at kArrival and kBeyond past the farthest at kDeparture. With distances of 0.6 and 5.6
    // m, it stands at 0.45 m after 0.05 s and at 5.75 m after 1.25 s.
    const float span = (farthest - nearest + 2 * kBeyond) / (curve(kDeparture) - curve(kArrival));
    wave.startOffset = nearest - kBeyond - curve(kArrival) * span;
    wave.endOffset = wave.startOffset + span;
    wave.startPoint = start;
}

ShowroomVehicle::Model buildOnStand(Object& vehicle, int car) {
    Object& stand = vehicle.addChild("Stand");
    Object& origin = stand.addChild("Car");
    const VehicleModel model = addVehicle(origin, car);
    // Brings the model's ground level to height 0 of the stand, where the shadow lies. Scaling the
    // stand then leaves the tyres on the floor.
    origin.setLocalPosition(kUp * -model.layout.groundY);
    addShadow(stand, model);
    stand.add<FloorReflection>(origin);

    const Vec3 size = model.layout.body.size();
    // Only a short length enlarges; height and length both limit. A body 2.5 m long and 1.2 m high
    // gets min(1.24, 1.375, 2.16) = 1.24, and one 6 m long and 1.5 m high gets min(1, 1.1, 0.9) =
    // 0.9.
    const float scale =
        std::min({std::max(1.0f, kShortestOnShow / size.z), kLargestOnShow.y / size.y, kLargestOnShow.z / size.z});
    // The stand's position is not subject to its own scale, so the body's centre has to be scaled
    // here to land over the turntable's middle.
    stand.setLocalScale(Vec3(scale)).setLocalPosition(kForward * (-model.layout.body.center().z * scale));
    if (auto* wave = vehicle.tryGet<CarBodyColor>()) fitPaintWave(*wave, model, scale);
    return {model.body, model.plan->paint};
}

}  // namespace

Object& addStudio(Scene& scene) {
    Environment& air = environmentOf(scene) = Environment::studio();
    air.toSun = {0.25f, 0.85f, 0.45f};
    air.skyLight = {0.84f, 0.85f, 0.90f};
    air.groundLight = {0.58f, 0.60f, 0.68f};
    air.ground = rgb(0x3b465e);
    air.fogStart = 2 * kRoomRadius;
    air.fogEnd = 4 * kRoomRadius;

    Object& room = scene.add("Studio");
    addWalls(room);
    addWalls(room.addChild("Reflection").setLocalScale({1, -1, 1}));
    addFloor(room);
    Object& turntable = scene.add("AllThings");
    addTurntableMarks(turntable);
    return turntable;
}

ShowroomVehicle& addDisplayVehicle(Object& turntable, int car) {
    Object& object = turntable.addChild(fmt::format("Vehicle{}", car));
    // The builder must not run before the wave is added below, because buildOnStand fits only a
    // wave that it finds on the object.
    auto& vehicle = object.add<ShowroomVehicle>(car, [car](Object& vehicle) { return buildOnStand(vehicle, car); });
    if (hasPaintWave(car)) {
        auto& wave = object.add<CarBodyColor>();
        wave.Thisone = object;
        wave.setEnabled(false);
        vehicle.paintWave = wave;
    }
    return vehicle;
}

Camera& addStudioCamera(Object& object) {
    auto& camera = object.add<Camera>();
    camera.fieldOfView = 30;
    camera.farClip = 4 * kRoomRadius;
    camera.background = Background::Plain;
    camera.backgroundColor = kRoomColor;
    object.add<AudioListener>();
    return camera;
}

Pose Shot::pose() const {
    // Steps back from the aim point along the line of sight. With yaw 180, pitch 30, range 6 and
    // aimHeight 0.8, the camera stands about 5.2 m out on +z and 0.8 + 3 = 3.8 m up, looking back
    // at the turntable.
    const Quat rotation = euler(pitch, yaw, 0);
    return {kUp * aimHeight - rotation * kForward * range, rotation};
}

}  // namespace kb::menus
