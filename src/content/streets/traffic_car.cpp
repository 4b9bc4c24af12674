#include "common/tags.h"
#include "content/streets/street_traffic.h"
#include "engine/game.h"
#include "engine/scene/assets.h"

namespace kb {
namespace {

constexpr float kMass = 400;         // kg; a traffic car gives itself this, whatever it looks like
constexpr float kRayHeight = 0.55f;  // above the road
constexpr float kRayBehindNose = 0.5f;
constexpr float kDrawDistance = 125;  // a little short of where it falls asleep

constexpr Color kCarPaints[] = {rgb(0xF2F2F0), rgb(0xF2F2F0), rgb(0xB8BCC2), rgb(0x1C1E22), rgb(0x5A5F66),
                                rgb(0x24467E), rgb(0xB3252B), rgb(0xE8892B), rgb(0xD9D2C0)};
constexpr Color kBusPaints[] = {rgb(0x2F6FD0), rgb(0x4CAF3E)};

void addWheels(AICAR& car, const VehicleModel& model) {
    for (const Ref<Object>& mesh : model.wheels) {
        auto& wheel = car.object().addChild("Wheel").setLayer(Layer::TrafficWheel).add<WheelCollider>();
        wheel.radius = model.layout.wheelRadius;
        wheel.spring = 14000;
        wheel.damper = 1200;
        wheel.object().setPosition(mesh->position() + kUp * (wheel.restHeight() - wheel.radius));
        car.wheels.push_back(wheel);
        car.wheelMeshes.push_back(mesh);
        // It rides up and down with the suspension; the car turns it.
        mesh->add<AIWheelScript>().myWheelCollider = wheel;
    }
}

void wireLamps(AICAR& car, Object& body) {
    car.bugattiBrake = body.addChild("BrakeLights").setActive(false);
    for (const char* name : {"BrakeLightL", "BrakeLightR"})
        body.find(name)->setActive(true).setParent(car.bugattiBrake.get());
    car.LensFL = body.find("SignalFL");
    car.LensFR = body.find("SignalFR");
    car.LensRL = body.find("SignalRL");
    car.LensRR = body.find("SignalRR");
}

void addShadow(Object& model, const VehicleLayout& layout) {
    const Vec3 size = layout.body.size();
    auto& renderer = model.addChild("Shadow", {0, layout.groundY + 0.03f, layout.body.center().z})
                         .setLocalScale({size.x * 1.6f, 1, size.z * 1.35f})
                         .add<MeshRenderer>();
    renderer.mesh = renderer.game().assets().get<Mesh>("traffic shadow", [] {
        return MeshBuilder().color(kWhite.withAlpha(0.6f)).floor(kZero, {1, 1}).build();
    });
    dress(renderer, Skin::Shade, Hour::Day);
}

/// It steers by maxSteer times the sine of the angle to its waypoint. The circle through a point that lies x to the
/// side and d ahead of the rear axle needs 2 x wheelbase / d² radians.
void tuneSteering(AICAR& car, const VehicleLayout& layout, float rearAxle) {
    constexpr float kBusReach = 20;  // the distance at which a bus always takes its next waypoint
    const float wheelbase = layout.frontWheel.z - layout.rearWheel.z;
    car.distFromPath = car.DumpTruck ? 6 : 3.5f;
    float reference = 0, reach = car.distFromPath;
    if (car.Bus) {
        reach = kBusReach;
        reference = rearAxle + wheelbase + 4.5f - reach;
        car.BusNtransform = car.object().addChild("Reference", kForward * reference);
    }
    const float away = reach + 1, ahead = reference + away - rearAxle;
    car.maxSteer = degrees(2 * wheelbase * away / (ahead * ahead));
}

}  // namespace

AICAR& addTrafficCar(Object& parent, const Pose& onGround, TrafficKind kind, Random& random) {
    Object& object = parent.addChild("Car").setLayer(Layer::AICar);
    object.tag = tags::kTraffic;
    auto& car = object.add<AICAR>();
    car.Bus = kind == TrafficKind::Bus;
    car.DumpTruck = kind == TrafficKind::DumpTruck;

    std::optional<Color> paint;
    if (kind < TrafficKind::Truck) paint = pick(random, kCarPaints);
    if (car.Bus) paint = pick(random, kBusPaints);
    Object& looks = object.addChild("Model");
    const VehicleModel model = addTrafficVehicle(looks, kind, paint);
    const VehicleLayout& layout = model.layout;

    // The origin lies so that every kind's ray starts just behind its nose, at the height of a bumper.
    const Vec3 ray(0, car.Bus ? -0.8f : 0, car.Bus ? 3.5f : car.DumpTruck ? 2.8f : 0);
    const Vec3 origin = Vec3(0, layout.groundY + kRayHeight, layout.body.max.z - kRayBehindNose) - ray;
    looks.setLocalPosition(-origin);
    Bounds hull = layout.body;
    hull.min.y = layout.groundY + 0.3f;
    object.add<BoxCollider>(hull.size(), hull.center() - origin);
    car.centerOfMass = Vec3(0, layout.groundY + 0.15f, (layout.frontWheel.z + layout.rearWheel.z) / 2) - origin;
    addWheels(car, model);
    tuneSteering(car, layout, layout.rearWheel.z - origin.z);

    // Drag balances the motor at the cruising speed. After a stop a car looks only 7.5 m ahead until it has reached
    // 50 km/h again (a bus or a truck 20), so it must get there briskly, and not linger just below.
    const bool heavy = car.Bus || car.DumpTruck;
    const float cruising = (heavy ? 44 : random.range(58, 62)) / 3.6f;
    car.maxTorque = car.Bus ? 120 : heavy ? 80 : 600 * layout.wheelRadius;
    car.RGBDY = object.add<RigidBody>(kMass);
    car.RGBDY->drag = car.maxTorque * car.wheels.count() / (layout.wheelRadius * kMass * cruising);

    wireLamps(car, *model.body);
    addShadow(looks, layout);
    for (MeshRenderer* renderer : looks.getAllBelow<MeshRenderer>())
        renderer->drawDistance = std::min(renderer->drawDistance, kDrawDistance);
    object.setPose({onGround.position + kUp * (origin.y - layout.groundY), onGround.rotation});
    return car;
}

}  // namespace kb
