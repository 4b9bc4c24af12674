/*
 * Builds six everyday cars, each as a VehicleDesign that holds the measurements and a pointer to a
 * dress function, which adds glass, intakes, lamps, seams and trim to the Coachwork it is handed.
 * In these numbers z runs forwards, y up and x outwards from the middle; nose and tail drawings
 * take (x, y), side drawings (z, y) and top drawings (x, z). The drawings describe one half of the
 * car. Dress functions repeat z values that belong to the shape, so a change to a body or roofline
 * has to be carried into its dress function too.
 */
#include "content/vehicles/designs/designs.h"
#include "content/vehicles/kit/fittings.h"

namespace kb::designs {
namespace {

using namespace coats;

/// The side of a car with two doors, by the z at which things cross its sill.
struct FourDoors {
    // The three z values fall from front to rear: 0.76, -0.24 and -1.12 on the compact saloon.
    // They are the front door's leading edge, the division between the doors and the rear door's
    // trailing edge.
    float front;
    float pillar;
    float rear;
    // Upper points may lie above the roof: the compact saloon puts them at y = 2 over a roof of
    // 1.46, so they need not match its height.
    Outline windows;  ///< All the side glass, as one outline.
    // Reaches the door handles only; the pillar is kPiano whatever is set here.
    Coat trim = kPiano;
};

// Takes the sill height, the lower edge and the rear wheel arch from the shape, so the caller
// gives only z values and the glass. The pillar has to stay ahead of the arch, or the rear door's
// bottom edge would double back on itself.
void addFourDoors(Coachwork& car, const FourDoors& doors) {
    const Shape& shape = car.shape();
    // Measured at 90% of the half width, near the outer edge of the deck, because the middle of
    // the deck is higher than the side. A half width of 0.84 gives x = 0.756.
    const auto sill = [&](float z) { return shape.deckHeight(shape.body.halfWidth * 0.9f, z); };
    const float bottom = shape.body.side.bottom + 0.09f;
    // With the rear axle at z = -1.32 and a radius of 0.305 this is -0.885, which is 0.13 ahead of
    // the wheel. The compact saloon's rear door ends at -1.12, behind that point, so its seam has
    // to climb round the arch.
    const float archFront = shape.axles.rear + shape.axles.radius + 0.13f;

    car.glaze(cabinSide(doors.windows));
    // The band leans back as it rises and narrows from 0.18 to 0.12. Heights 0 and 2.5 lie far
    // outside the cabins used here, so it crosses the whole height of the glass and divides the
    // single outline into two windows.
    car.apply(cabinSide({{doors.pillar - 0.05f, 0},
                         {doors.pillar - 0.27f, 2.5f},
                         {doors.pillar - 0.15f, 2.5f},
                         {doors.pillar + 0.13f, 0}}),
              kPiano, 2);
    // One open line: down the front edge, back along the bottom, up round the wheel arch and on to
    // the rear edge. Both ends are at y = 2, above the roofs used here, so neither stops short on
    // the body.
    car.seam(side({{doors.front - 0.04f, 2},
                   {doors.front, 0.7f},
                   {doors.front - 0.03f, bottom},
                   {archFront + 0.04f, bottom},
                   {archFront - 0.04f, 0.56f},
                   {doors.rear, sill(doors.rear) - 0.17f},
                   {doors.rear - 0.05f, 2}}));
    // The split between the doors has the same backward lean as the pillar band and stays inside
    // it: at y = 2 the line is at pillar - 0.14, and the band reaches from about pillar - 0.23 to
    // pillar - 0.09.
    car.seam(side({{doors.pillar + 0.03f, bottom}, {doors.pillar, 0.7f}, {doors.pillar - 0.14f, 2}}));
    // Each door is handled near its trailing edge, so the offset is forwards: an edge at -0.24
    // puts the handle at z = -0.07. The height follows the sill at the edge itself, not at the
    // handle.
    for (const float edge : {doors.pillar, doors.rear}) addHandle(car, {edge + 0.17f, sill(edge) - 0.14f}, doors.trim);
}

void addBonnetSeam(Coachwork& car, float halfWidth, float frontZ) {
    car.seam(top({{0, frontZ},
                  {halfWidth * 0.7f, frontZ - 0.04f},
                  {halfWidth, frontZ - 0.3f},
                  {halfWidth + 0.07f, car.shape().cowl() - 0.3f}}));
}

void dressCompactSaloon(Coachwork& car) {
    car.windscreen(0.3f);
    // The rear window has to fit on the sloping end of the roofline, between its third and fourth
    // points: here -1.02 to -1.58 lies within -0.95 to -1.7. The other dress functions place
    // theirs by the same rule.
    car.roofWindow(-1.58f, -1.02f, 0.92f);
    // Starting at x = -0.2 carries the outline past the middle, so the rounded inner corners fall
    // beyond x = 0 and the opening crosses the centre line with straight edges. Shapes that start
    // at -0.1 do the same.
    car.intake(nose(rounded({{-0.2f, 0.27f}, {-0.2f, 0.6f}, {0.33f, 0.6f}, {0.46f, 0.5f}, {0.38f, 0.27f}}, 0.05f)),
               0.03f);
    car.intake(nose(rounded({{0.6f, 0.28f}, {0.63f, 0.42f}, {0.88f, 0.45f}, {0.85f, 0.28f}}, 0.03f)), 0.02f, kPlastic);
    for (const float y : {0.5f, 0.55f}) car.line(nose({{0, y}, {0.38f, y}}).on(Zone::Flank), kChrome, 0.012f);
    car.apply(nose(rounded({{0.42f, 0.61f}, {0.5f, 0.7f}, {1.2f, 0.79f}, {1.02f, 0.64f}, {0.6f, 0.58f}}, 0.04f)),
              kLampHousing);
    // Lamps are kept inside the housing applied before them, so a rim of it stays visible.
    // Neighbouring lamps leave a gap too: this one ends at x = 0.86 and the signal starts at 0.9.
    car.lamp(Lamp::Head, nose(rounded({{0.55f, 0.625f}, {0.57f, 0.685f}, {0.86f, 0.725f}, {0.84f, 0.64f}}, 0.025f)));
    car.lamp(Lamp::FrontSignal, nose({{0.9f, 0.655f}, {0.91f, 0.725f}, {1.1f, 0.755f}, {1.02f, 0.67f}}));
    car.lampLine(Lamp::Day, nose({{0.66f, 0.39f}, {0.84f, 0.41f}}), 0.025f);

    car.apply(tail(span(-0.1f, 1.05f, 0, 0.38f, 0.06f)), kPlastic);
    car.apply(tail(rounded({{0.3f, 0.82f}, {0.34f, 0.91f}, {1.16f, 0.93f}, {0.95f, 0.79f}, {0.6f, 0.77f}}, 0.04f)),
              kRedHousing);
    car.lamp(Lamp::Tail, tail({{0.36f, 0.85f}, {0.38f, 0.895f}, {1.08f, 0.915f}, {1, 0.85f}}));
    car.lamp(Lamp::RearSignal, tail(span(0.62f, 0.9f, 0.8f, 0.838f)));
    car.lamp(Lamp::Reverse, tail(span(0.44f, 0.6f, 0.805f, 0.838f)));
    // The boot seam stops at (0.58, 0.76), right by the lower corner of the red housing at (0.6,
    // 0.77), so it appears to run into the lamp. Move the two together.
    car.seam(tail({{0, 0.6f}, {0.5f, 0.6f}, {0.58f, 0.76f}}));
    addBonnetSeam(car, 0.62f, 1.78f);
    addFourDoors(
        car, {0.76f, -0.24f, -1.12f, {{0.8f, 0.9f}, {0.8f, 2}, {-0.75f, 2}, {-1.27f, 1.08f}, {-1.1f, 0.9f}}, kPaint});
    addMirrors(car, 0.58f);
    addPlate(car, nose({{0, 0.41f}}));
    addPlate(car, tail({{0, 0.72f}}));
    addCarInterior(car);
}

void dressCityHatchback(Coachwork& car) {
    car.windscreen(0.36f);
    car.roofWindow(-1.73f, -1.53f, 0.92f);
    car.intake(nose(rounded({{-0.2f, 0.25f}, {-0.2f, 0.52f}, {0.33f, 0.52f}, {0.45f, 0.27f}}, 0.07f)), 0.03f);
    car.intake(nose(rounded({{-0.2f, 0.62f}, {-0.2f, 0.7f}, {0.38f, 0.71f}, {0.32f, 0.62f}}, 0.02f)), 0.02f);
    car.apply(nose(oval({0.66f, 0.7f}, {0.19f, 0.105f}, 16)), kLampHousing);
    // The centre is moved inwards from the housing's to leave room for the signal: the lamp spans
    // x = 0.525 to 0.715, the signal 0.73 to 0.82, and the housing 0.47 to 0.85 around both.
    car.lamp(Lamp::Head, nose(oval({0.62f, 0.7f}, {0.095f, 0.075f})));
    car.lamp(Lamp::FrontSignal, nose(oval({0.775f, 0.705f}, {0.045f, 0.045f}, 8)));
    car.apply(nose(oval({0.66f, 0.36f}, {0.1f, 0.065f})), kPlastic);
    car.lamp(Lamp::Day, nose(oval({0.66f, 0.36f}, {0.04f, 0.04f}, 8)));

    car.apply(tail(span(-0.1f, 0.95f, 0, 0.44f, 0.07f)), kPlastic);
    car.apply(tail(span(0.48f, 0.84f, 0.7f, 0.98f, 0.08f)), kRedHousing);
    car.lamp(Lamp::Tail, tail(span(0.52f, 0.8f, 0.83f, 0.95f, 0.05f)));
    car.lamp(Lamp::RearSignal, tail(span(0.65f, 0.8f, 0.74f, 0.81f)));
    car.lamp(Lamp::Reverse, tail(span(0.53f, 0.63f, 0.74f, 0.81f)));
    // This seam passes the lamps on the inside, reaching x = 0.46 where the housing begins at
    // 0.48, so the lamps stay on the body when the eye follows the tailgate's outline.
    car.seam(tail({{0, 0.56f}, {0.42f, 0.56f}, {0.46f, 1.1f}}));
    // Covers the roof between the glass: 0.36 and -1.53 repeat the values given to windscreen and
    // roofWindow above and must change with them. The second range, -1 to 2, goes beyond both
    // sides so that the full width is coated.
    car.recoat(cabin(span(-1.53f, 0.36f, -1, 2)), kPiano);
    car.archTrim(kPlastic, 0.035f);
    addBonnetSeam(car, 0.56f, 1.52f);
    addFourDoors(car,
                 {0.74f, -0.28f, -1.02f, {{0.85f, 0.9f}, {0.85f, 2}, {-1.05f, 2}, {-1.24f, 1.2f}, {-0.95f, 0.9f}}});
    addWing(car.main(), {.tip = {0.53f, 1.435f, -1.47f}, .chord = 0.24f, .sweep = 0.05f, .postX = 0, .coat = kPiano});
    addMirrors(car, 0.6f, kPiano);
    addPlate(car, nose({{0, 0.4f}}));
    addPlate(car, tail({{0, 0.7f}}));
    addCarInterior(car);
}

// Coarse cars get no rails, which spares traffic the extra geometry. frontZ and rearZ must both
// lie on the roof, because the path is taken from spots on the cabin.
void addRoofRails(Coachwork& car, float frontZ, float rearZ) {
    if (car.coarse()) return;
    // Share 0 is the front end and 1 the rear: with 0.3 and -2, a share of 0.5 gives z = -0.85.
    // Asking the cabin for the spot makes the rail follow the roof's curve, and the lift is
    // straight up, not along the surface.
    const auto onRoof = [&](float share, float lift) {
        return car.spot(cabin({{lerp(frontZ, rearZ, share), 0.93f}})).position + kUp * lift;
    };
    // The ends are 0.01 below the roof so that the tube closes against it, while the points
    // between stand about 0.04 clear. One path serves for both sides through mirrored.
    car.main().mirrored(kSteel).tube(
        {onRoof(0, -0.01f), onRoof(0.07f, 0.04f), onRoof(0.5f, 0.045f), onRoof(0.94f, 0.04f), onRoof(1, -0.01f)},
        0.018f, 5);
}

void dressMinivan(Coachwork& car) {
    car.windscreen(0.92f);
    car.roofWindow(-2.47f, -2.27f, 0.92f);
    car.intake(nose(rounded({{-0.2f, 0.56f}, {-0.2f, 0.86f}, {0.56f, 0.86f}, {0.46f, 0.56f}}, 0.04f)), 0.03f);
    car.intake(nose(rounded({{-0.2f, 0.27f}, {-0.2f, 0.42f}, {0.62f, 0.42f}, {0.72f, 0.27f}}, 0.03f)), 0.03f);
    // The bars fan out to follow the slanted side of the intake: the outermost goes from x = 0.44
    // at the bottom to 0.506 at the top, where the opening has widened from 0.46 to 0.56.
    for (const float x : {0.05f, 0.15f, 0.25f, 0.35f, 0.44f})
        car.line(nose({{x, 0.58f}, {x * 1.15f, 0.85f}}), kChrome, 0.022f);
    car.apply(nose({{0.54f, 0.76f}, {0.58f, 0.88f}, {1.3f, 0.94f}, {1.14f, 0.8f}}), kLampHousing);
    car.lamp(Lamp::Head, nose({{0.62f, 0.795f}, {0.63f, 0.865f}, {0.94f, 0.89f}, {0.93f, 0.81f}}));
    car.lamp(Lamp::FrontSignal, nose({{0.98f, 0.815f}, {0.99f, 0.89f}, {1.22f, 0.91f}, {1.13f, 0.825f}}));
    car.lampLine(Lamp::Day, nose({{0.52f, 0.66f}, {0.58f, 0.745f}, {1.1f, 0.775f}}), 0.02f);

    car.apply(tail(span(-0.1f, 1.4f, 0, 0.46f)), kPlastic);
    car.line(tail({{0, 0.38f}, {0.62f, 0.38f}}), kSteel, 0.07f);
    // Starts past the middle, so the housing and the tail lamp below form one band across the
    // whole tail. The signal and reverse lamps fit under that lamp, ending at y = 0.985 where it
    // begins at 0.995.
    car.apply(tail(span(-0.1f, 1.25f, 0.94f, 1.05f, 0.03f)), kRedHousing);
    car.lamp(Lamp::Tail, tail(span(-0.1f, 1.2f, 0.995f, 1.035f)));
    car.lamp(Lamp::RearSignal, tail(span(0.66f, 1.05f, 0.95f, 0.985f)));
    car.lamp(Lamp::Reverse, tail(span(0.42f, 0.63f, 0.95f, 0.985f)));
    car.seam(tail({{0, 0.52f}, {0.66f, 0.52f}, {0.7f, 0.93f}}));
    addBonnetSeam(car, 0.72f, 2.36f);
    addFourDoors(car,
                 {1.14f, 0.12f, -1.1f, {{1.5f, 1}, {1.5f, 2.2f}, {-2.05f, 2.2f}, {-2.2f, 1.25f}, {-1.9f, 1}}, kChrome});
    // A second pillar near the rear door's edge at z = -1.1. The glass is one outline reaching
    // back to -2.2, and addFourDoors divides it only at the front pillar.
    car.apply(cabinSide({{-1.28f, 1}, {-1.02f, 2}, {-0.82f, 2}, {-0.98f, 1}}), kSteel, 2);
    car.line(side({{-1.15f, 0.98f}, {-1.95f, 1}}), kSeam, 0.022f);  // the sliding door's track
    addRoofRails(car, 0.3f, -2);
    addMirrors(car, 1.1f, kPaint, 1.2f);
    addPlate(car, nose({{0, 0.49f}}));
    addPlate(car, tail({{0, 0.76f}}));
    addCarInterior(car);
}

void dressLargeSaloon(Coachwork& car) {
    car.windscreen(0.42f);
    car.roofWindow(-1.72f, -1.16f, 0.92f);
    // Kept as one drawing because the frame and the intake both use it; the chrome edge then
    // follows the opening when the outline changes.
    const Drawing grille =
        nose(rounded({{-0.2f, 0.42f}, {-0.2f, 0.76f}, {0.44f, 0.76f}, {0.44f, 0.52f}, {0.3f, 0.42f}}, 0.03f));
    car.frame(grille, kChrome, 0.045f);
    car.intake(grille, 0.02f, kShadow);
    // Beginning half a step out keeps the spacing even across the middle: the first bar at 0.03 is
    // 0.06 from its mirror image, the same as the step. The seventh is at 0.39, short of the
    // grille's side at 0.44; more bars would need a wider grille.
    for (int bar = 0; bar < 7; ++bar)
        car.line(nose({{0.03f + bar * 0.06f, 0.43f}, {0.03f + bar * 0.06f, 0.75f}}), kChrome, 0.018f);
    car.intake(nose(span(-0.2f, 0.92f, 0.25f, 0.33f, 0.03f)), 0.03f);
    car.line(nose({{0, 0.225f}, {0.96f, 0.225f}, {0.99f, 0.4f}}), kChrome, 0.018f);
    car.apply(nose(span(0.52f, 1.16f, 0.62f, 0.75f, 0.03f)), kLampHousing);
    for (const float x : {0.57f, 0.74f}) car.lamp(Lamp::Head, nose(span(x, x + 0.13f, 0.665f, 0.73f, 0.015f)));
    car.lamp(Lamp::FrontSignal, nose(span(0.92f, 1.12f, 0.665f, 0.73f)));
    car.lampLine(Lamp::Day, nose({{0.55f, 0.64f}, {1.12f, 0.64f}}), 0.016f);

    car.apply(tail(span(-0.1f, 1, 0, 0.38f, 0.04f)), kPlastic);
    car.line(tail({{0, 0.4f}, {1.4f, 0.4f}}), kChrome, 0.018f);
    car.line(tail({{0, 0.9f}, {0.42f, 0.9f}}), kChrome, 0.035f);
    car.apply(tail(span(0.42f, 1.18f, 0.76f, 0.93f, 0.03f)), kRedHousing);
    // Two strips, 0.84 to 0.868 and 0.89 to 0.918, with the red housing showing between them. Both
    // stay above the signal and reverse lamps, which end at 0.82.
    for (const float y : {0.84f, 0.89f}) car.lamp(Lamp::Tail, tail(span(0.45f, 1.14f, y, y + 0.028f)));
    car.lamp(Lamp::RearSignal, tail(span(0.7f, 1.1f, 0.78f, 0.82f)));
    car.lamp(Lamp::Reverse, tail(span(0.47f, 0.67f, 0.78f, 0.82f)));
    car.seam(tail({{0, 0.58f}, {0.6f, 0.58f}, {0.66f, 0.75f}}));
    car.line(side({{-1.05f, 0.33f}, {1.15f, 0.33f}}), kChrome, 0.028f);
    addBonnetSeam(car, 0.7f, 2.36f);
    addFourDoors(car,
                 {0.92f, -0.2f, -1.26f, {{0.95f, 0.9f}, {0.95f, 2}, {-1, 2}, {-1.42f, 1.1f}, {-1.34f, 0.9f}}, kChrome});
    addExhaust(car, {0.62f, 0.33f}, {0.1f, 0.035f});
    addMirrors(car, 0.72f);
    addPlate(car, nose({{0, 0.36f}}));
    addPlate(car, tail({{0, 0.74f}}));
    addCarInterior(car);
}

void dressSuv(Coachwork& car) {
    car.windscreen(0.66f);
    car.roofWindow(-2.25f, -2, 0.92f);
    car.intake(nose(rounded({{-0.2f, 0.68f}, {-0.2f, 0.95f}, {0.52f, 0.95f}, {0.46f, 0.68f}}, 0.04f)), 0.03f);
    // The range of -3 to 3 goes past the nose and tail at 2.36 and -2.36, so the lower side is
    // coated along its whole length.
    car.recoat(side(span(-3, 3, 0, 0.43f)), kPlastic);
    car.intake(nose(rounded({{-0.2f, 0.44f}, {-0.2f, 0.6f}, {0.5f, 0.6f}, {0.6f, 0.44f}}, 0.03f)), 0.03f);
    car.apply(nose({{-0.1f, 0.2f}, {-0.1f, 0.4f}, {0.46f, 0.4f}, {0.54f, 0.2f}}), kSteel);
    car.line(nose({{0, 0.965f}, {0.54f, 0.965f}}), kChrome, 0.022f);
    car.apply(nose({{0.5f, 0.83f}, {0.53f, 0.965f}, {1.2f, 1}, {1.06f, 0.86f}}), kLampHousing);
    // Each lamp is 0.085 wide on a step of 0.11, leaving gaps of 0.025. The last one ends at
    // 0.885, before the signal at 0.93.
    for (const float x : {0.58f, 0.69f, 0.8f}) car.lamp(Lamp::Head, nose(span(x, x + 0.085f, 0.88f, 0.95f, 0.012f)));
    car.lamp(Lamp::FrontSignal, nose({{0.93f, 0.885f}, {0.93f, 0.96f}, {1.13f, 0.975f}, {1.05f, 0.89f}}));
    car.apply(nose(span(0.74f, 0.94f, 0.46f, 0.7f, 0.03f)), kPlastic);
    car.lampLine(Lamp::Day, nose({{0.88f, 0.5f}, {0.88f, 0.67f}}), 0.03f);

    car.apply(tail({{-0.1f, 0.2f}, {-0.1f, 0.48f}, {0.5f, 0.48f}, {0.6f, 0.2f}}), kSteel);
    car.apply(tail(span(0.6f, 0.98f, 0.8f, 1.1f, 0.03f)), kRedHousing);
    for (const float x : {0.63f, 0.8f}) car.lamp(Lamp::Tail, tail(span(x, x + 0.13f, 0.9f, 1.08f, 0.015f)));
    car.lamp(Lamp::RearSignal, tail(span(0.77f, 0.95f, 0.82f, 0.88f)));
    car.lamp(Lamp::Reverse, tail(span(0.63f, 0.75f, 0.82f, 0.88f)));
    car.seam(tail({{0, 0.62f}, {0.56f, 0.62f}, {0.58f, 1.2f}}));
    car.archTrim(kPlastic, 0.07f);
    addBonnetSeam(car, 0.72f, 2.2f);
    addFourDoors(car,
                 {0.9f, -0.1f, -1.12f, {{1.2f, 1}, {1.2f, 2.2f}, {-1.6f, 2.2f}, {-1.9f, 1.3f}, {-1.45f, 1}}, kChrome});
    car.apply(cabinSide({{-1.2f, 1}, {-1.1f, 2}, {-1.02f, 2}, {-1.08f, 1}}), kPiano, 2);
    addRoofRails(car, 0.2f, -1.75f);
    addWing(car.main(), {.tip = {0.62f, 1.645f, -1.95f}, .chord = 0.26f, .sweep = 0.06f, .postX = 0});
    addMirrors(car, 0.82f, kPaint, 1.2f);
    addPlate(car, nose({{0, 0.53f}}));
    addPlate(car, tail({{0, 0.88f}}));
    addCarInterior(car);
}

void dressSportsSaloon(Coachwork& car) {
    car.windscreen(0.06f);
    car.roofWindow(-1.66f, -1.08f, 0.92f);
    // The name is what car.part("Sunroof") uses further down to give this window its movement, so
    // both places must spell it alike.
    car.roofWindow(-0.56f, -0.2f, 0.74f, "Sunroof");
    const Drawing grille =
        nose({{-0.2f, 0.25f}, {-0.2f, 0.61f}, {0.36f, 0.61f}, {0.45f, 0.54f}, {0.3f, 0.31f}, {0, 0.25f}});
    car.frame(grille, kChrome, 0.035f);
    car.intake(grille, 0.03f);
    car.intake(nose(rounded({{0.5f, 0.22f}, {0.6f, 0.41f}, {0.95f, 0.45f}, {0.92f, 0.22f}}, 0.03f)), 0.04f);
    car.apply(nose({{0.52f, 0.56f}, {0.49f, 0.66f}, {1.22f, 0.73f}, {1.08f, 0.6f}}), kLampHousing);
    car.lamp(Lamp::Head, nose({{0.58f, 0.595f}, {0.57f, 0.64f}, {0.9f, 0.67f}, {0.9f, 0.62f}}));
    car.lampLine(Lamp::Day, nose({{0.54f, 0.575f}, {1.07f, 0.612f}}), 0.014f);
    car.lamp(Lamp::FrontSignal, nose({{0.94f, 0.63f}, {0.94f, 0.68f}, {1.16f, 0.705f}, {1.09f, 0.64f}}));
    addBlade(car, nose({{0, 0.19f}, {0.9f, 0.19f}}), 0.04f);

    car.apply(tail(span(-0.1f, 0.95f, 0, 0.43f, 0.08f)), kPiano);
    car.apply(tail(rounded({{0.36f, 0.77f}, {0.36f, 0.88f}, {1.2f, 0.89f}, {1, 0.76f}}, 0.03f)), kRedHousing);
    for (const float y : {0.82f, 0.86f}) car.lampLine(Lamp::Tail, tail({{0.39f, y}, {1.06f, y + 0.005f}}), 0.022f);
    car.lamp(Lamp::RearSignal, tail(span(0.66f, 0.98f, 0.768f, 0.8f)));
    car.lamp(Lamp::Reverse, tail(span(0.42f, 0.63f, 0.775f, 0.8f)));
    // Fills part of the space between the front wheel and the door: the wheel's rear edge is near
    // z = 1.065 and the door begins at 0.62.
    car.apply(side({{0.84f, 0.42f}, {0.8f, 0.58f}, {0.86f, 0.58f}, {0.92f, 0.42f}}), kPiano);
    addBonnetSeam(car, 0.68f, 1.94f);
    addFourDoors(
        car, {0.62f, -0.44f, -1.18f, {{0.6f, 0.85f}, {0.6f, 2}, {-0.7f, 2}, {-1.36f, 1.06f}, {-1.2f, 0.85f}}, kChrome});
    car.part("Glazing").inSlot(4);

    // One name object for the panel and for the part looked up after it, so that the second pair
    // of clips goes to the same door.
    const PartName doors("Body01", "DoorR");
    // Only the front door is cut out. Its outline repeats the seams addFourDoors draws from 0.62
    // and -0.44: 0.59, 0.62 and 0.58 in front, -0.41, -0.44 and -0.58 at the pillar. If either
    // value changes, this outline has to follow, or the panel will no longer meet its seams.
    car.doors({.panel = doors,
               .outline = {{0.59f, 0.25f}, {0.62f, 0.7f}, {0.58f, 2}, {-0.58f, 2}, {-0.44f, 0.7f}, {-0.41f, 0.25f}},
               .open = "G70_DoorL_Open",
               .shut = "G70_DoorL_Close"});
    car.part(doors).swings(doorSwing(DoorStyle::Conventional), "G70_DoorL_OpenF", "G70_DoorL_CloseF");
    // The hinge is 0.04 ahead of the lid's front edge at z = -1.78, so the rear end is the one
    // that rises.
    Part& boot = car.lid(top(span(-0.2f, 0.58f, -2.15f, -1.78f, 0.04f)), "Body02", 0.3f).hingedAt({0, 0.99f, -1.74f});
    // Shared by both pairs of clips, which therefore move the boot alike and take the same time.
    const Swing lift{.turn = {62, 0, 0}, .seconds = 4};
    boot.swings(lift, "G70_TrunkOpne", "G70_TrunkClose").swings(lift, "G70_TrunkOpneF", "G70_TrunkCloseF");
    // The pane is 0.36 long, from z = -0.56 to -0.2, and slides back 0.34, so it uncovers nearly
    // the whole opening. The small rise and tilt go with the slide.
    car.part("Sunroof")
        .hingedAt({0, 1.39f, -0.3f})
        .swings({.turn = {-3, 0, 0}, .slide = {0, 0.012f, -0.34f}}, "sunroofopen", "sunroofclose");

    for (const float x : {0.56f, 0.68f}) addExhaust(car, {x, 0.33f}, {0.048f, 0.04f});
    addMirrors(car, 0.4f);
    addPlate(car, nose({{0, 0.4f}}));
    addPlate(car, tail({{0, 0.57f}}));
    addCarInterior(car);
}

}  // namespace

// The centre and shoulder profiles list (z, height) from nose to tail and begin and end at the z
// of .nose and .tail, here 1.99 and -2.14. The roofline's end points lie slightly below the centre
// profile, 0.9 at z = 1.16 where the profile is about 0.92, which sinks the cabin into the body
// and avoids a gap. The other designs here follow both rules.
VehicleDesign compactSaloon() {
    return {
        .paint = rgb(0xf2c21b),
        .originHeight = 0.68f,
        .eye = {-0.26f, 1.099f, 0.278f},
        .cockpitEnd = -1.3f,
        .shape =
            {.body =
                 {.nose = {1.99f, 0.72f, 0.2f},
                  .tail = {-2.14f, 0.74f, 0.13f, 0.2f},
                  .halfWidth = 0.84f,
                  .centre =
                      {{1.99f, 0.72f}, {1.7f, 0.82f}, {1.1f, 0.93f}, {-0.4f, 0.97f}, {-1.6f, 1.03f}, {-2.14f, 1.01f}},
                  .shoulder = {{1.99f, 0.68f}, {1.6f, 0.8f}, {1, 0.88f}, {-0.4f, 0.94f}, {-1.5f, 1}, {-2.14f, 0.98f}},
                  .side = {0.18f, 0.05f, 0.84f, 0.012f, 0.04f, {0.05f, 0.06f}},
                  .front = {0.2f, 0.04f, 0.5f, 0, 0.04f, {0.18f, 0.1f}},
                  .rear = {0.27f, 0.06f, 0.4f, 0, 0.07f, {0.06f, 0.05f}}},
             .cabin = {.roofline = {{1.16f, 0.9f}, {0.2f, 1.46f, 0.4f}, {-0.95f, 1.43f, 0.5f}, {-1.7f, 1.01f}},
                       .halfWidths = {0.72f, 0.76f, 0.66f}},
             .axles = {1.22f, -1.32f, 0.305f, 0.19f}},
        .wheels = {.spokes = 7, .spokeWidth = 0.045f, .rimShare = 0.68f},
        .dress = dressCompactSaloon};
}

VehicleDesign cityHatchback() {
    return {
        .paint = rgb(0x53c7b4),
        .originHeight = 0.7f,
        .eye = {-0.3f, 1.17f, 0.1f},
        .cockpitEnd = -1.3f,
        .shape = {.body = {.nose = {1.76f, 0.66f, 0.17f, 0.3f},
                           .tail = {-1.82f, 0.72f, 0.08f, 0.2f},
                           .halfWidth = 0.79f,
                           .centre = {{1.76f, 0.78f}, {1.5f, 0.88f}, {1.1f, 0.97f}, {-0.4f, 1}, {-1.82f, 1.08f}},
                           .shoulder = {{1.76f, 0.76f}, {1.4f, 0.88f}, {0.9f, 0.93f}, {-0.4f, 0.99f}, {-1.82f, 1.07f}},
                           .side = {0.18f, 0.05f, 0.6f, 0.01f, 0.04f, {0.04f, 0.05f}},
                           .front = {0.19f, 0.04f, 0.45f, 0, 0.04f, {0.2f, 0.15f}},
                           .rear = {0.26f, 0.04f, 0.35f, 0, 0.05f, {0.03f, 0.04f}},
                           .flare = 0.025f},
                  .cabin = {.roofline = {{1.16f, 0.94f}, {0.3f, 1.54f, 0.4f}, {-1.48f, 1.49f, 0.15f}, {-1.76f, 1.05f}},
                            .halfWidths = {0.68f, 0.73f, 0.66f},
                            .lean = 0.27f,
                            .bow = {0.25f, 0.11f}},
                  .axles = {1.14f, -1.24f, 0.28f, 0.17f}},
        .wheels = {.spokes = 4, .spokeWidth = 0.035f, .fork = 26, .rimShare = 0.68f},
        .dress = dressCityHatchback};
}

// The roofline ends at z = -2.5, only 0.06 ahead of the tail, so window and tail make one nearly
// upright face. Shortening the body means moving the end of the roofline as well.
VehicleDesign minivan() {
    return {
        .paint = rgb(0xeceef0),
        .originHeight = 0.78f,
        .eye = {-0.36f, 1.4f, 0.5f},
        .cockpitEnd = -2.1f,
        .upholstery = rgb(0x8a6a4c),
        .shape = {.body = {.nose = {2.55f, 0.86f, 0.18f},
                           .tail = {-2.56f, 0.9f, 0.1f, 0.2f},
                           .halfWidth = 0.98f,
                           .centre = {{2.55f, 0.96f}, {2.2f, 1.05f}, {1.7f, 1.12f}, {0, 1.13f}, {-2.56f, 1.18f}},
                           .shoulder = {{2.55f, 0.92f}, {2.1f, 1.03f}, {1.5f, 1.08f}, {0, 1.12f}, {-2.56f, 1.17f}},
                           .side = {0.22f, 0.05f, 0.88f, 0.012f, 0.035f, {0.04f, 0.05f}},
                           .front = {0.22f, 0.05f, 0.5f, 0, 0.04f, {0.14f, 0.08f}},
                           .rear = {0.3f, 0.04f, 0.3f, 0, 0.05f, {0.03f, 0.04f}}},
                  .cabin = {.roofline = {{1.8f, 1.09f}, {0.82f, 1.76f, 0.4f}, {-2.22f, 1.75f, 0.14f}, {-2.5f, 1.15f}},
                            .halfWidths = {0.86f, 0.92f, 0.85f},
                            .lean = 0.25f,
                            .bow = {0.3f, 0.13f}},
                  .axles = {1.6f, -1.5f, 0.36f, 0.23f}},
        .wheels = {.spokes = 10, .spokeWidth = 0.028f, .twist = 10, .rimShare = 0.68f},
        .dress = dressMinivan};
}

// The rear axle at -1.48 puts the arch line of addFourDoors at z = -1.0, while the rear door ends
// at -1.26. Moving the axle reshapes that door's lower corner without any change to the dress
// function.
VehicleDesign largeSaloon() {
    return {
        .paint = rgb(0x1b2c52),
        .originHeight = 0.72f,
        .eye = {-0.36f, 1.19f, 0.05f},
        .cockpitEnd = -1.45f,
        .upholstery = rgb(0xb9a586),
        .shape =
            {.body =
                 {.nose = {2.52f, 0.84f, 0.15f, 0.2f},
                  .tail = {-2.56f, 0.82f, 0.12f, 0.2f},
                  .halfWidth = 0.94f,
                  .centre = {{2.52f, 0.84f}, {2.1f, 0.92f}, {1.2f, 0.99f}, {-0.4f, 1}, {-1.8f, 1.04f}, {-2.56f, 1.01f}},
                  .shoulder = {{2.52f, 0.78f}, {2, 0.88f}, {1.2f, 0.94f}, {-0.4f, 0.98f}, {-1.7f, 1}, {-2.56f, 0.97f}},
                  .ridge = 0.022f,
                  .side = {0.19f, 0.05f, 0.86f, 0.01f, 0.04f, {0.06f, 0.06f}},
                  .front = {0.2f, 0.04f, 0.4f, 0, 0.03f, {0.1f, 0.06f}},
                  .rear = {0.28f, 0.06f, 0.4f, 0, 0.06f, {0.06f, 0.05f}}},
             .cabin = {.roofline = {{1.24f, 0.96f}, {0.34f, 1.5f, 0.35f}, {-1.08f, 1.49f, 0.4f}, {-1.84f, 1.02f}},
                       .halfWidths = {0.8f, 0.85f, 0.74f}},
             .axles = {1.64f, -1.48f, 0.35f, 0.24f}},
        .wheels = {.spokes = 15, .spokeWidth = 0.02f},
        .dress = dressLargeSaloon};
}

// The side starts at y = 0.29, so addFourDoors draws the door bottoms at 0.38. That is within the
// plastic that dressSuv lays up to 0.43; a higher body needs a higher band to keep it so.
VehicleDesign suv() {
    return {
        .paint = rgb(0x5a6f52),
        .originHeight = 0.8f,
        .eye = {-0.36f, 1.42f, 0.25f},
        .cockpitEnd = -1.45f,
        .upholstery = rgb(0x5c4636),
        .shape = {.body = {.nose = {2.36f, 0.84f, 0.16f, 0.2f},
                           .tail = {-2.36f, 0.86f, 0.1f, 0.18f},
                           .halfWidth = 0.94f,
                           .centre = {{2.36f, 1.04f}, {2, 1.11f}, {1.35f, 1.16f}, {0, 1.17f}, {-2.36f, 1.23f}},
                           .shoulder = {{2.36f, 1}, {1.9f, 1.09f}, {1.3f, 1.13f}, {0, 1.16f}, {-2.36f, 1.22f}},
                           .ridge = 0.02f,
                           .side = {0.29f, 0.05f, 0.86f, 0.018f, 0.04f, {0.04f, 0.05f}},
                           .front = {0.3f, 0.09f, 0.5f, 0, 0.03f, {0.1f, 0.06f}},
                           .rear = {0.36f, 0.07f, 0.3f, 0, 0.06f, {0.03f, 0.04f}},
                           .flare = 0.03f},
                  .cabin = {.roofline = {{1.4f, 1.13f}, {0.6f, 1.73f, 0.25f}, {-1.94f, 1.7f, 0.12f}, {-2.29f, 1.2f}},
                            .halfWidths = {0.82f, 0.87f, 0.8f},
                            .lean = 0.3f,
                            .bow = {0.24f, 0.13f}},
                  .axles = {1.44f, -1.38f, 0.385f, 0.24f, 0.07f}},
        .wheels = {.spokes = 5, .spokeWidth = 0.04f, .fork = 22, .rimShare = 0.66f},
        .dress = dressSuv};
}

// The hinges in dressSportsSaloon are fixed numbers taken from this shape: 1.39 for the sunroof is
// the height of the roofline's third point, and 0.99 for the boot is close to the deck height
// there. Changes to the roofline or the centre profile have to be repeated in them.
VehicleDesign sportsSaloon() {
    return {.paint = rgb(0x1257c9),
            .originHeight = 0.78f,
            .eye = {-0.093f, 1.118f, 0.05f},
            .cockpitEnd = -1.4f,
            .upholstery = rgb(0x7c1f24),
            .shape = {.body = {.nose = {2.14f, 0.78f, 0.24f},
                               .tail = {-2.26f, 0.78f, 0.16f},
                               .halfWidth = 0.9f,
                               .hips = 0.02f,
                               .pinch = 0.02f,
                               .centre = {{2.14f, 0.7f},
                                          {1.8f, 0.8f},
                                          {0.9f, 0.92f},
                                          {-0.5f, 0.94f},
                                          {-1.7f, 1},
                                          {-2.05f, 0.99f},
                                          {-2.26f, 1.01f}},
                               .shoulder = {{2.14f, 0.66f},
                                            {1.6f, 0.81f},
                                            {0.9f, 0.87f},
                                            {-0.4f, 0.91f},
                                            {-1.4f, 0.97f},
                                            {-2.26f, 0.95f}},
                               .ridge = 0.02f,
                               .side = {0.16f, 0.03f, 0.86f, 0.022f, 0.05f, {0.06f, 0.07f}},
                               .front = {0.17f, 0.02f, 0.6f, 0, 0.03f, {0.15f, 0.07f}},
                               .rear = {0.26f, 0.08f, 0.4f, 0, 0.06f, {0.04f, 0.04f}},
                               .flare = 0.025f},
                      .cabin = {.roofline = {{0.94f, 0.9f}, {0, 1.42f, 0.4f}, {-0.92f, 1.39f, 0.6f}, {-1.76f, 0.98f}},
                                .halfWidths = {0.75f, 0.79f, 0.66f},
                                .lean = 0.42f},
                      .axles = {1.4f, -1.36f, 0.335f, 0.24f, 0.035f}},
            .wheels = {.spokes = 5, .spokeWidth = 0.026f, .fork = 20, .rimShare = 0.76f, .rim = kSteel},
            .dress = dressSportsSaloon};
}

}  // namespace kb::designs
