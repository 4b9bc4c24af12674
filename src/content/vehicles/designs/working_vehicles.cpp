/*
 * Describes a flatbed truck, a dump truck and a city bus, each as numbers for the body plus a
 * function that finishes it. On the trucks the shaped body is the cab alone, and the dress
 * function adds bed, chassis and tail lamps as solids on the main part. The bus is one long body
 * without a cabin, with windows and lamps laid on its surfaces. Where a Coachwork is coarse, small
 * details are left out or simplified, so whatever both forms need has to be built outside those
 * checks.
 */
#include "content/vehicles/designs/designs.h"
#include "content/vehicles/kit/fittings.h"

namespace kb::designs {
namespace {

using namespace coats;

constexpr Coat kChassis{Finish::Matt, rgb(0x1a1b1e)};
constexpr Coat kWhitePanel{Finish::Gloss, rgb(0xe8eaec)};

/// Tall mirrors on arms. `root` is where the right arm leaves the body.
void addArmMirrors(Coachwork& car, Vec3 root, Vec3 center, float height) {
    // The layout keeps the centre of the right-hand mirror; the one on the left exists just as
    // mirrored geometry.
    car.layout().sideMirror = center;
    // The arm ends 0.4 of the height above the centre, inside the housing, which reaches to 0.5.
    // At a height of 0.26 that is 0.104 against 0.13.
    car.main()
        .mirrored(kPlastic)
        .cylinder(root, center + kUp * (height * 0.4f), 0.016f, 4)
        .box(center, {height * 0.55f, height, 0.07f});
    // The housing's rear face is 0.035 behind the centre and the pane spans 0.034 to 0.038, so it
    // is sunk in by 0.001 and stands out by 0.003. This keeps the two faces from coinciding.
    if (!car.coarse())
        car.main().mirrored(kSteel).box(center - kForward * 0.036f, {height * 0.46f, height * 0.88f, 0.004f});
}

/// A truck's tail: a bar with signal, tail and reversing lamps from the outside in, and the plate.
void addLampBar(Coachwork& car, Vec3 outerEnd) {
    // Multiplying by (0, 1, 1) moves the point to the centre line, and the width then reaches 0.02
    // past the outer end on both sides: 1.64 for an outer end at 0.8.
    car.main().single(kChassis).box(outerEnd * Vec3(0, 1, 1) + kForward * 0.04f,
                                    {2 * outerEnd.x + 0.04f, 0.16f, 0.07f});
    Vec3 center = outerEnd + Vec3(-0.07f, 0, -0.004f);
    // Lamps 0.13 wide on a step of 0.14 leave 0.01 between them. From an outer end at 0.8 the
    // centres fall at 0.73, 0.59 and 0.45.
    for (const Lamp kind : {Lamp::RearSignal, Lamp::Tail, Lamp::Reverse}) {
        car.lampAt(kind, center, {0.13f, 0.11f});
        center.x -= 0.14f;
    }
    // The plate reaches 0.23 from the centre and the last lamp ends 0.415 inside the outer end, so
    // an outer end below about 0.65 would make them overlap.
    addPicture(car.main(), details::kPlate, outerEnd * Vec3(0, 1, 1) - kForward * 0.004f, kNoRotation, {0.46f, 0.1f},
               rgb(0xdcdcdc));
    // The cab's shell ends far ahead of the lamps, so the layout's body has to be stretched to the
    // tail here.
    car.layout().body.add(outerEnd);
}

void dressFlatbedTruck(Coachwork& car) {
    car.windscreen(1.5f);
    // These z lie on the almost upright back of the cab, where the roofline drops from 1.97 to
    // 1.29 within 0.1. A mere 0.06 of z thus gives a rear window from about 1.43 to 1.83 in
    // height, and small changes have a large effect.
    car.roofWindow(0.47f, 0.53f, 0.75f);
    car.glaze(cabinSide({{2.2f, 1.2f}, {2.2f, 2.2f}, {0.82f, 2.2f}, {0.78f, 1.2f}}));
    car.recoat(side(span(1.62f, 3, 0, 0.66f)), kPlastic);
    car.intake(nose(span(-0.1f, 0.44f, 0.74f, 0.9f, 0.03f)), 0.02f);
    car.apply(nose(span(0.48f, 0.92f, 0.74f, 0.96f, 0.04f)), kLampHousing);
    car.lamp(Lamp::Head, nose(span(0.51f, 0.73f, 0.77f, 0.93f, 0.025f)));
    car.lamp(Lamp::FrontSignal, nose(span(0.76f, 0.89f, 0.77f, 0.93f, 0.02f)));
    car.lamp(Lamp::Day, nose(span(0.55f, 0.72f, 0.5f, 0.56f, 0.02f)));
    car.seam(side({{1.78f, 1.4f}, {1.8f, 0.9f}, {1.6f, 0.76f}, {0.76f, 0.76f}, {0.72f, 1.4f}}));
    addHandle(car, {0.92f, 1.12f}, kPlastic);
    addArmMirrors(car, {0.8f, 1.32f, 1.7f}, {0.98f, 1.44f, 1.68f}, 0.26f);
    addPlate(car, nose({{0, 0.54f}}));
    addCarInterior(car);

    // The bed's front is 0.06 behind the cab's tail at z 0.42. With boards 0.04 thick, centred on
    // their z, a gap of 0.04 remains. These values do not follow the shape in flatbedTruck.
    constexpr float kFront = 0.36f, kRear = -2.75f, kFloor = 0.8f, kMiddle = (kFront + kRear) / 2,
                    kLength = kFront - kRear;
    Part& bed = car.main();
    bed.single({Finish::Matt, rgb(0x5d6166)}).box({0, kFloor, kMiddle}, {1.66f, 0.08f, kLength - 0.04f});
    bed.mirrored(kPaint).box({0.84f, kFloor + 0.16f, kMiddle}, {0.04f, 0.4f, kLength});
    for (const float z : {kFront, kRear}) bed.single(kPaint).box({0, kFloor + 0.16f, z}, {1.72f, 0.4f, 0.04f});
    bed.mirrored(kChassis)
        .box({0.38f, 0.6f, -1}, {0.1f, 0.3f, 3.2f})
        .box({0.72f, 0.5f, -1.92f}, {0.26f, 0.5f, 0.02f})
        .box({0.62f, 0.52f, -0.2f}, {0.36f, 0.3f, 0.7f});
    // The tube ends at x 0, where it meets its mirror image, so the two halves form one hoop
    // behind the cab.
    bed.mirrored(kSteel).tube({{0.76f, 1.1f, 0.34f}, {0.72f, 1.82f, 0.34f}, {0.6f, 1.94f, 0.34f}, {0, 1.94f, 0.34f}},
                              0.022f, 4);
    // The bar is 0.16 high around y 0.64 and so ends at 0.72, just under the boards, which start
    // at 0.76.
    addLampBar(car, {0.8f, 0.64f, kRear - 0.02f});
    // What follows is trim for the detailed form. Anything the coarse truck must show, such as the
    // lamps, belongs above this line.
    if (car.coarse()) return;
    for (const float y : {0.04f, 0.2f, 0.35f}) {
        bed.mirrored(kPaint).roundedBox({0.86f, kFloor + y, kMiddle}, {0.04f, 0.045f, kLength + 0.04f}, 0.014f);
        bed.single(kPaint).roundedBox({0, kFloor + y, kRear - 0.02f}, {1.74f, 0.045f, 0.04f}, 0.014f);
    }
    for (const float z : {0.1f, -0.75f, -1.6f, -2.5f})
        bed.mirrored(kSteel).box({0.875f, kFloor + 0.04f, z}, {0.025f, 0.16f, 0.05f});
    for (const float x : {0.15f, 0.45f}) bed.mirrored(kSteel).cylinder({x, 1.1f, 0.34f}, {x, 1.94f, 0.34f}, 0.012f, 4);
    // Lies at the z of the rear axle in flatbedTruck, -1.4, and has to move with it.
    bed.single(kChassis).cylinder({-0.7f, 0.33f, -1.4f}, {0.7f, 0.33f, -1.4f}, 0.06f, 6);
}

void dressDumpTruck(Coachwork& car) {
    car.windscreen(3.42f);
    car.glaze(cabinSide({{3.8f, 2}, {3.8f, 3.2f}, {2.5f, 3.2f}, {2.45f, 2}}));
    car.recoat(side(span(0, 5, 0, 1.05f)), kPlastic);
    car.intake(nose({{-0.1f, 1.12f}, {-0.1f, 1.8f}, {0.82f, 1.8f}, {0.66f, 1.12f}}));
    car.lamp(Lamp::Head, nose(span(0.68f, 1.02f, 0.76f, 0.96f)));
    car.lamp(Lamp::FrontSignal, nose(span(1.05f, 1.25f, 0.76f, 0.96f)));
    addArmMirrors(car, {1.12f, 2.6f, 3.3f}, {1.4f, 2.4f, 3.35f}, 0.42f);
    addPlate(car, nose({{0, 0.8f}}));

    Part& truck = car.main();
    const Coat tipper{Finish::Matt, rgb(0x6f767e)};
    // The section is given in x and y and drawn out from z -3.7 to 1.65. Its sides are upright
    // above y 1.7 and slope in below, from 2.44 wide to 1.8 at the floor.
    truck.single(tipper).extrude(
        {{-1.22f, 2.75f}, {1.22f, 2.75f}, {1.22f, 1.7f}, {0.9f, 1.3f}, {-0.9f, 1.3f}, {-1.22f, 1.7f}}, -3.7f, 1.65f);
    // The second box is the canopy over the cab. Its underside is at 3.145 and the cab roof at
    // 3.05, so a taller cab needs a higher canopy.
    truck.single(tipper).box({0, 2.95f, 1.62f}, {2.3f, 0.5f, 0.1f}).box({0, 3.18f, 2.1f}, {2.3f, 0.07f, 1.06f});
    // The ribs span x 1.19 to 1.27, so they are rooted in the wall at 1.22 and stand out by 0.05.
    // They cover just its upright part.
    for (const float z : {1.2f, 0.05f, -1.1f, -2.25f, -3.4f})
        truck.mirrored({Finish::Matt, rgb(0x5a6067)}).box({1.23f, 2.22f, z}, {0.08f, 1.06f, 0.14f});
    // The load's middle is 0.03 below the rim at 2.75, so only the upper half of the ellipsoid
    // shows as a heap. Its top at 3.14 stays under the headboard's 3.2.
    truck.single({Finish::Matt, rgb(0xb39462)}).ellipsoid({0, 2.72f, -1}, {1.1f, 0.42f, 2.5f}, 8);
    truck.single(kChassis).box({0, 0.92f, -0.8f}, {1.1f, 0.76f, 5.6f});
    // Centred on z -1.9, halfway between the -1.25 and -2.55 of the axles in dumpTruck, so one
    // guard spans both.
    truck.mirrored(kChassis).box({1, 1.16f, -1.9f}, {0.46f, 0.05f, 2.7f});
    truck.mirrored(kSteel).cylinder({0.9f, 0.75f, 0}, {0.9f, 0.75f, 1.4f}, 0.3f, 6);
    addLampBar(car, {1.15f, 0.95f, -3.72f});
    // The tipper's headboard rises above the cab roof, so the layout's body is raised to 3.2 as
    // well.
    car.layout().body.add({0, 3.2f, 0});
}

/// A pair of glazed leaves on the kerb side.
void addBusDoor(Coachwork& car, float z) {
    // Taken from the shape, so the door follows the width of the bus. The leaves stand 0.008
    // further out than the frame, which shows as a dark bar 0.11 wide between them.
    const float x = car.shape().body.halfWidth;
    car.main().single(kPlastic).box({x - 0.01f, 1.52f, z}, {0.04f, 2.3f, 1.16f});
    for (const float leaf : {-0.28f, 0.28f})
        car.main().single({Finish::Gloss, rgb(0x22323e)}).box({x, 1.56f, z + leaf}, {0.036f, 2.02f, 0.45f});
}

void addBusInterior(Coachwork& car) {
    constexpr float kFloor = 1.02f;  // over the wheels
    Part& interior = car.part("Interior");
    addControls(car, -0.42f, 2.22f, 0.78f, 40);
    interior.single(kCabin).box({0, 1.2f, 2}, {2.3f, 0.36f, 0.7f}).box({0, 1.64f, 1.86f}, {1.5f, 0.6f, 0.12f});
    // Runs from z 2.3 to -8.1, a little short of nose and tail, so it does not show through the
    // shell.
    interior.single({Finish::Matt, rgb(0x6b6f76)}).floor({0, kFloor, -2.9f}, {2.44f, 10.4f});
    car.layout().seat = {-0.42f, 1.72f, 0.95f};
    interior.single({Finish::Matt, car.design().upholstery})
        .box({-0.42f, 1.35f, 1.05f}, {0.5f, 0.6f, 0.5f})
        .roundedBox({-0.42f, 2, 0.76f}, {0.5f, 0.8f, 0.12f}, 0.05f);
    // Nine rows on a pitch of 0.88 run from z -0.3 to -7.34. Another row would be at -8.22, past
    // the end of the floor.
    for (int row = 0; row < 9; ++row) {
        const Vec3 seat(0.85f, kFloor + 0.25f, -0.3f - row * 0.88f);
        interior.mirrored({Finish::Matt, car.design().upholstery})
            .box(seat, {0.6f, 0.2f, 0.45f})
            .box(seat + Vec3(0, 0.4f, -0.22f), {0.6f, 0.7f, 0.09f});
        // Rows 0, 2, 4, 6 and 8 get a pole at x 0.52, just inside the seats' aisle edge at 0.55.
        if (row % 2 == 0)
            interior.mirrored({Finish::Matt, rgb(0xf0c020)})
                .cylinder({0.52f, kFloor, seat.z - 0.25f}, {0.52f, 2.95f, seat.z - 0.25f}, 0.018f, 4);
    }
    addWipers(car, {0, 1.4f, 2.47f}, kForward, 0.85f);
}

void dressCityBus(Coachwork& car) {
    // The dark band comes first and the panes are set into it, so what stays visible between and
    // around them looks like one ribbon of glass.
    car.recoat(side(span(-8.05f, 3, 1.42f, 2.76f)), kPiano);
    car.glaze(nose(span(-0.2f, 1.16f, 1.32f, 2.79f, car.coarse() ? 0 : 0.07f)), "Windscreen");
    car.glaze(tail(span(-0.2f, 0.95f, 1.95f, 2.66f, car.coarse() ? 0 : 0.07f)));
    // Panes are 1.34 wide on a step of 1.43, which leaves pillars of 0.09. The first spans z 0.78
    // to 2.12, the last -7.8 to -6.46.
    for (int pane = 0; pane < 7; ++pane) car.glaze(side(span(0.78f - pane * 1.43f, 2.12f - pane * 1.43f, 1.5f, 2.66f)));
    car.apply(side(span(-9, 3, 0, 0.62f)), kWhitePanel);
    car.apply(nose(span(-0.1f, 1.25f, 0.66f, 0.92f, 0.05f)), kPiano);
    for (const float x : {0.76f, 0.94f}) car.lamp(Lamp::Head, nose(oval({x, 0.79f}, {0.07f, 0.07f}, 8)));
    car.lamp(Lamp::FrontSignal, nose(span(1.06f, 1.21f, 0.72f, 0.86f)));
    car.lampLine(Lamp::Day, nose({{0.45f, 0.79f}, {0.64f, 0.79f}}), 0.04f);

    car.apply(tail(span(0.9f, 1.14f, 0.86f, 1.56f, 0.05f)), kPiano);
    car.lamp(Lamp::RearSignal, tail(span(0.93f, 1.11f, 1.36f, 1.52f)));
    car.lamp(Lamp::Tail, tail(span(0.93f, 1.11f, 1.04f, 1.33f)));
    car.lamp(Lamp::Reverse, tail(span(0.93f, 1.11f, 0.9f, 1.01f)));
    car.intake(tail(span(-0.1f, 0.72f, 1.1f, 1.62f)), 0.02f);
    for (const float z : {-1.6f, -4.4f, -6.9f}) car.seam(side({{z, 0.3f}, {z, 1.42f}}));

    // An unturned picture faces the rear, as the tail sign and the truck plates show, so the sign
    // on the nose needs half a turn.
    const Quat ahead = euler(0, 180, 0);
    addPicture(car.main(), details::kRouteSign, car.spot(nose({{0, 2.89f}})).position + kForward * 0.03f, ahead,
               {0.9f, 0.19f});
    addPicture(car.main(), details::kRouteSign, car.spot(tail({{0, 2.8f}})).position - kForward * 0.03f, kNoRotation,
               {1.1f, 0.24f});
    // The underside at 2.97 lies below the roof, at about 3.05, so the unit has no gap beneath it.
    car.main().single(kWhitePanel).roundedBox({0, 3.12f, -1.2f}, {1.7f, 0.3f, 2.8f}, 0.12f, car.coarse() ? 1 : 2);
    car.main().single(kWhitePanel).roundedBox({0, 3.08f, -5.6f}, {1.5f, 0.22f, 2}, 0.1f);
    addBusDoor(car, 1.45f);
    addBusDoor(car, -3.2f);
    addArmMirrors(car, {1.15f, 2.6f, 2.25f}, {1.4f, 2.25f, 2.6f}, 0.4f);
    addPlate(car, nose({{0, 0.52f}}));
    addPlate(car, tail({{0, 0.85f}}));
    if (!car.coarse()) addBusInterior(car);
}

constexpr WheelStyle kSteelWheels{
    .spokes = 8, .spokeWidth = 0.1f, .rimShare = 0.6f, .rim = {Finish::Gloss, rgb(0xb9bdc2)}};

}  // namespace

// The body ends at z 0.42 because it is only the cab; the bed's length is set in
// dressFlatbedTruck.
VehicleDesign flatbedTruck() {
    return {
        .paint = rgb(0x1c56b8),
        .originHeight = 0.68f,
        .eye = {-0.38f, 1.56f, 0.92f},
        .cockpitEnd = 0.56f,
        .upholstery = rgb(0x555a63),
        .shape = {.body = {.nose = {2.22f, 0.78f, 0.12f, 0.22f},
                           .tail = {0.42f, 0.82f, 0.01f, 0.06f},
                           .halfWidth = 0.86f,
                           .centre = {{2.22f, 1.12f}, {2, 1.3f}, {1.7f, 1.33f}, {0.42f, 1.32f}},
                           .shoulder = {{2.22f, 1.08f}, {1.9f, 1.26f}, {1.5f, 1.28f}, {0.42f, 1.31f}},
                           .ridge = 0,
                           .side = {0.38f, 0.03f, 0.7f, 0.01f, 0.02f, {0.03f, 0.04f}},
                           .front = {0.36f, 0.05f, 0.35f, 0, 0.05f, {0.1f, 0.12f}},
                           .rear = {0.38f, 0, 0.5f, 0, 0.01f, {0.02f, 0.03f}}},
                  .cabin = {.roofline = {{2.02f, 1.27f}, {1.46f, 1.97f, 0.22f}, {0.55f, 1.97f, 0.1f}, {0.45f, 1.29f}},
                            .halfWidths = {0.77f, 0.82f, 0.79f},
                            .lean = 0.16f,
                            .bow = {0.16f, 0.02f}},
                  .axles = {1.16f, -1.4f, 0.32f, 0.2f}},
        .wheels = kSteelWheels,
        .dress = dressFlatbedTruck};
}

// Sets neither cockpitEnd nor upholstery, since dressDumpTruck adds no interior that would need
// them.
VehicleDesign dumpTruck() {
    return {.paint = rgb(0xe8641c),
            .originHeight = 0.9f,
            .eye = {-0.55f, 2.55f, 2.7f},
            .shape = {.body = {.nose = {3.75f, 1.14f, 0.1f, 0.2f},
                               .tail = {1.75f, 1.2f, 0.01f, 0.06f},
                               .halfWidth = 1.22f,
                               .centre = {{3.75f, 2.02f}, {1.75f, 2.06f}},
                               .shoulder = {{3.75f, 2}, {1.75f, 2.04f}},
                               .ridge = 0,
                               .side = {0.55f, 0.02f, 0.7f, 0, 0.01f, {0.02f, 0.03f}},
                               .front = {0.52f, 0.04f, 0.4f, 0, 0.03f, {0.03f, 0.04f}},
                               .rear = {0.55f, 0, 0.5f, 0, 0.01f, {0.02f, 0.03f}}},
                      .cabin = {.roofline = {{3.7f, 1.99f}, {3.42f, 3.05f, 0.2f}, {1.86f, 3.05f, 0.1f}, {1.78f, 2.03f}},
                                .halfWidths = {1.13f, 1.19f, 1.17f},
                                .lean = 0.08f,
                                .bow = {0.14f, 0.02f},
                                .rail = 0.08f},
                      .axles = {2.55f, -1.25f, 0.52f, 0.34f, 0.07f, -2.55f}},
            .wheels = kSteelWheels,
            .dress = dressDumpTruck};
}

// The front axle is at z 0, so most of the body has negative z. The cockpit's end at -9 lies
// beyond the tail at -8.24 and so takes in the full length.
VehicleDesign cityBus() {
    return {.paint = rgb(0x2fa84a),
            .originHeight = 0.6f,
            .eye = {-0.389f, 2.44f, 1.197f},
            .cockpitEnd = -9,
            .upholstery = rgb(0x2c4f8f),
            .shape = {.body = {.nose = {2.48f, 1.2f, 0.12f, 0.2f},
                               .tail = {-8.24f, 1.22f, 0.06f, 0.16f},
                               .halfWidth = 1.25f,
                               .centre = {{2.48f, 3.02f}, {1.5f, 3.06f}, {-8.24f, 3.05f}},
                               .shoulder = {{2.48f, 2.98f}, {1.5f, 3}, {-8.24f, 3}},
                               .ridge = 0,
                               .side = {0.33f, 0.02f, 0.42f, 0, 0.04f, {0.16f, 0.16f}},
                               .front = {0.33f, 0.03f, 0.35f, 0, 0.1f, {0.12f, 0.08f}},
                               .rear = {0.42f, 0.04f, 0.45f, 0, 0.06f, {0.1f, 0.08f}},
                               .flare = 0},
                      .axles = {0, -5.5f, 0.48f, 0.3f, 0.06f}},
            .wheels = kSteelWheels,
            .dress = dressCityBus};
}

}  // namespace kb::designs
