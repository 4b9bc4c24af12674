/*
 * Places a traffic vehicle as scenery: the car is an object of its own, merged at once, while its
 * shade goes into the scenery's shared meshes and so appears only after finish().
 */
#include "content/scenery/parked_cars.h"

#include "engine/render/static_merge.h"

namespace kb {
namespace {

constexpr float kDrawDistance = 170;  // metres
constexpr Color kPaints[] = {rgb(0xF2F2F0), rgb(0xF2F2F0), rgb(0xE9E6DC), rgb(0xB9BDC3), rgb(0x6A6F77), rgb(0x1C1E23),
                             rgb(0x233F78), rgb(0xB3202A), rgb(0x5C9CC8), rgb(0xE0B040), rgb(0x3E6B58)};

}  // namespace

void addParkedCar(const Site& site, TrafficKind kind, std::optional<Color> paint) {
    Random random = site.random();
    // Kinds from Truck onwards get no random paint; an empty `paint` is passed on for them.
    if (!paint && kind < TrafficKind::Truck) paint = pick(random, kPaints);
    Object& car = site.scenery().object().addChild("ParkedCar", kZero, site.pose().rotation);
    const VehicleLayout layout = addTrafficVehicle(car, kind, paint).layout;
    // The layout is known only once the vehicle is built, so the car is moved afterwards: up until
    // its wheels touch the ground, and along until its body's middle is on the site.
    car.setLocalPosition(site.point({0, -layout.groundY, -layout.body.center().z}));
    for (MeshRenderer* part : car.getAllBelow<MeshRenderer>()) part->drawDistance = kDrawDistance;
    mergeStatic(car);

    const Vec3 size = layout.body.size();
    site.solid(kZero, {size.x, layout.body.max.y - layout.groundY, size.z});
    // Starts 0.25 m inside the body on each side and fades over 0.75 m, so it ends 0.5 m outside.
    site.shade(Vec2(size.x, size.z) - 0.5f, 0.75f, 0.62f);
}

}  // namespace kb
