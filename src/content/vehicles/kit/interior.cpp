/*
 * Furnishes the cabin from a few measures of the shape and the design. addCarInterior() derives
 * the driver's place, the dashboard's height and the seat rows, then calls addControls(),
 * addSeat() and addWipers() with them; addControls() in turn adds the steering wheel and airbag.
 * The driver sits at negative x, while seats and walls are modelled on the right half and
 * mirrored. The instruments' and the seat's places go into the layout on the way.
 */
#include "content/vehicles/kit/fittings.h"
#include "engine/geometry/outlines.h"

namespace kb {
namespace {

void addSteeringWheel(Coachwork& car, Vec3 hub, float tilt) {
    constexpr float kRadius = 0.175f;
    Part& wheel = car.part("Interior/SteeringWheel").hingedAt(hub, euler(tilt, 0, 0));
    MeshBuilder& mesh = wheel.single(coats::kRubber);
    // Rim, column and spokes are modelled flat round the origin and tilted together with the
    // hinge, so the wheel turns about its own column.
    const auto placement = mesh.at(hub, wheel.pose.rotation);
    Path rim;
    for (const Vec2 point : circle(kRadius, 20)) rim.emplace_back(point, 0);
    // The tube follows an open path, so the first point is repeated to close the ring.
    rim.push_back(rim.front());
    mesh.tube(rim, 0.017f, 5).cone(kForward * 0.03f, kForward * 0.3f, 0.035f, 0.05f, 6);
    wheel.single(coats::kCabin).roundedBox(kForward * 0.015f, {0.13f, 0.11f, 0.06f}, 0.028f);
    wheel.single(coats::kSteel)
        .box(kForward * 0.012f, {2 * kRadius, 0.036f, 0.012f})
        .box({0, -kRadius / 2, 0.012f}, {0.04f, kRadius, 0.012f});

    // Hinged at the hub but not part of the wheel, so it doesn't turn with it; its coordinates are
    // the vehicle's again.
    Part& airbag = car.part("Interior/Airbag").hingedAt(hub).hide();
    airbag.single({Finish::Matt, rgb(0xeceae4)}).ellipsoid(hub + Vec3(0, 0.01f, -0.08f), {0.24f, 0.22f, 0.12f}, 12);
}

}  // namespace

void addControls(Coachwork& car, float driverX, float dashboardTop, float halfWidth, float wheelTilt) {
    const float z = car.dashboard();
    Part& interior = car.part("Interior");
    // Depth and height relative to the top of the dashboard's face. The depth grows towards the
    // driver, so -0.2 is the far edge, where addCarInterior() also places the front wall.
    const Outline section{{-0.2f, -0.03f},   {-0.14f, 0}, {-0.03f, -0.005f},
                          {0.012f, -0.045f}, {0, -0.2f},  {-0.2f, -0.36f}};
    interior.single(coats::kCabin)
        .sweep(section, {{-halfWidth, dashboardTop, z}, {halfWidth, dashboardTop, z}},
               {.closed = true, .capped = true});
    interior.single({Finish::Matt, car.design().upholstery})
        .box({0, dashboardTop - 0.185f, z - 0.004f}, {2 * halfWidth - 0.02f, 0.07f, 0.02f});
    // Sits on the upper edge of the cloth strip, which ends 0.15 below the top, and covers that
    // joint.
    interior.single(coats::kSteel).box({0, dashboardTop - 0.146f, z - 0.008f}, {2 * halfWidth - 0.02f, 0.008f, 0.02f});
    interior.mirrored(coats::kShadow)
        .box({halfWidth - 0.1f, dashboardTop - 0.096f, z - 0.006f}, {0.15f, 0.036f, 0.014f});

    const Vec3 cluster(driverX, dashboardTop - 0.05f, z - 0.03f);
    car.layout().instruments = cluster;
    const Vec3 screen(0.03f, dashboardTop - 0.05f, z - 0.03f);
    interior.single(coats::kPlastic).roundedBox(cluster + kForward * 0.08f, {0.36f, 0.15f, 0.155f}, 0.03f, 2);
    interior.single(coats::kPiano).roundedBox(screen + kForward * 0.014f, {0.215f, 0.135f, 0.024f}, 0.01f);
    // The pictures lie about 2 mm in front of their housings and in a hidden part of their own, so
    // they can be shown separately from the rest of the interior.
    Part& driversView = car.part("InsideView").hide();
    addPicture(driversView, details::kInstruments, cluster, kNoRotation, {0.29f, 0.105f});
    addPicture(driversView, details::kScreen, screen, kNoRotation, {0.19f, 0.112f});

    addSteeringWheel(car, {driverX, dashboardTop - 0.135f, z - 0.15f}, wheelTilt);
}

void addSeat(Part& part, Vec3 hips, float width, float backHeight, Color cloth) {
    // Mirrored, so one call makes a pair of seats and `hips` must be on the right side.
    MeshBuilder& mesh = part.mirrored({Finish::Matt, cloth});
    mesh.roundedBox(hips + Vec3(0, -0.11f, 0.16f), {width, 0.14f, 0.5f}, 0.05f);
    const auto placement = mesh.at(hips + Vec3(0, -0.06f, -0.12f), euler(-17, 0, 0));
    mesh.roundedBox(kUp * (backHeight / 2), {width, backHeight, 0.13f}, 0.055f);
    // Overlaps the top of the backrest by 2 cm, leaving no gap between them.
    mesh.roundedBox(kUp * (backHeight + 0.06f), {0.23f, 0.16f, 0.1f}, 0.04f);
}

void addCarInterior(Coachwork& car) {
    if (car.coarse()) return;
    const Shape& shape = car.shape();
    const VehicleDesign& design = car.design();
    const float dashboard = car.dashboard();
    const float halfWidth = shape.cabin.halfWidths.y;
    const float floor = shape.body.side.bottom + 0.07f;
    // Keeps 0.38 between the seat's middle and the cabin's side: a half width of 0.7 puts the
    // driver at -0.32, a wide cabin at no more than -0.36.
    const float driverX = -std::min(0.36f, halfWidth - 0.38f);
    addControls(car, driverX, shape.deckHeight(driverX, dashboard + 0.14f) + 0.012f, shape.cabin.halfWidths.x + 0.01f);

    Part& interior = car.part("Interior");
    const Vec3 hips(driverX, std::max(design.eye.y - 0.66f, floor + 0.14f),
                    std::max(dashboard - 0.78f, design.cockpitEnd + 0.42f));
    // The backrest ends just below the eye. If a high floor lifts the hips to 0.39 under an eye at
    // 1.0, it is 0.59 tall instead of 0.6.
    const float backHeight = std::min(design.eye.y - hips.y - 0.02f, 0.6f);
    car.layout().seat = hips;
    // The first row is certain, as the hips lie at least 0.42 ahead of the rear wall. With hips at
    // -0.18, a wall at -1.4 allows a second row at -1.03, and one at -0.7 doesn't. Rear seats are
    // wider and come close to a bench.
    for (float z = hips.z; z > design.cockpitEnd + 0.3f; z -= 0.85f) {
        addSeat(interior, {-driverX, hips.y, z}, z == hips.z ? 0.48f : 0.62f, backHeight, design.upholstery);
    }
    interior.single(coats::kPlastic).roundedBox({0, hips.y - 0.04f, dashboard - 0.35f}, {0.2f, 0.3f, 1}, 0.04f);

    // The walls at both ends follow the deck, so that neither shows through a low bonnet.
    const auto addWall = [&](float z, bool facingForward) {
        Path wall{{0, floor, z}};
        for (const float share : {0.0f, 0.4f, 0.7f, 1.0f}) {
            wall.emplace_back(halfWidth * share, shape.deckHeight(halfWidth * share, z) - 0.004f, z);
        }
        wall.emplace_back(halfWidth, floor, z);
        // As listed, the outline is clockwise seen from behind and faces the rear; reversing it
        // turns the wall to face forward.
        if (facingForward) std::ranges::reverse(wall);
        interior.mirrored(coats::kCabin).polygon(wall);
    };
    addWall(design.cockpitEnd, true);
    addWall(dashboard + 0.2f, false);

    const RoundedLine roofline(shape.cabin.roofline);
    const Vec2 cowl = roofline.at(0);
    // A point early on the first piece gives the glass's direction as (z, y). Turned by a right
    // angle below, (-0.8, 0.6) becomes a normal of 0.8 up and 0.6 forward.
    const Vec2 upGlass = normalized(roofline.at(0.3f) - cowl);
    const Vec2 foot = cowl + upGlass * 0.075f;
    addWipers(car, {0, foot.y, foot.x}, {0, -upGlass.x, upGlass.y}, 0.5f);
}

void addEngine(Part& part, Vec3 top) {
    // Starts at the middle, so it and its mirror image form one block. The pipes below run from
    // there 15 mm into the covers on either side.
    part.mirrored(coats::kSteel).box(top + Vec3(0.06f, -0.06f, 0), {0.12f, 0.08f, 0.56f});
    part.mirrored({Finish::Gloss, rgb(0xb3161c)}).roundedBox(top + Vec3(0.24f, -0.07f, 0), {0.15f, 0.1f, 0.6f}, 0.03f);
    for (const float z : {-0.21f, -0.07f, 0.07f, 0.21f}) {
        part.mirrored(coats::kChrome).cylinder(top + Vec3(0, -0.02f, z), top + Vec3(0.18f, -0.04f, z), 0.026f, 5);
    }
}

}  // namespace kb
