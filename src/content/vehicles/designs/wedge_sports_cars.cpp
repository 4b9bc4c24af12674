/*
 * Describes five low sports cars, each as numbers for a body and cabin plus a function that
 * finishes them. The dress function works on a Coachwork: glass first, then openings, panels and
 * lamps, then the moving parts, if there are any, and the loose fittings. In the outlines z grows
 * towards the nose and y upwards; nose and tail take x and y, top takes x and z, side takes z and
 * y. These are fixed measures, so a changed profile has to be carried over into its dress function
 * by hand. The two racers share one dress function and differ by a flag.
 */
#include "content/vehicles/designs/designs.h"
#include "content/vehicles/designs/sports_parts.h"

namespace kb::designs {
namespace {

using namespace coats;

constexpr Coat kYellowAccent{Finish::Gloss, rgb(0xffc20e)};
constexpr Coat kGunmetal{Finish::Metal, rgb(0x5a5f66)};
constexpr Coat kRedAccent{Finish::Gloss, rgb(0xe01820)};

void dressWedgeSupercar(Coachwork& car) {
    // The screen ends at z 0.32, just ahead of the roofline point at z 0.3 in wedgeSupercar. The
    // other cars pair the two in the same way, 0.36 with 0.32, 0.34 with 0.3 and 0.3 with 0.3, so
    // whoever moves that roofline point has to move this number too.
    car.windscreen(0.32f);
    // The rear edge of the glass comes forward as it rises, from z -0.78 at the sill to -0.35 at
    // the roof. At the sill it therefore runs on behind the door, whose rear edge starts at -0.38.
    glazeSides(car, -0.78f, -0.35f);
    addLouvres(car, -0.62f, -1.85f, 4);
    car.intake(nose({{0.32f, 0.15f}, {0.42f, 0.36f}, {1.02f, 0.44f}, {1.06f, 0.15f}}), 0.08f);
    car.intake(nose({{-0.1f, 0.15f}, {-0.1f, 0.27f}, {0.3f, 0.27f}, {0.25f, 0.15f}}));
    // Head, day and signal lamps all lie inside this outline. Keep them there when reshaping it:
    // the signal's corner at x 0.82, z 1.75 has only about 0.03 to spare before the housing's rear
    // edge.
    car.apply(top({{0.5f, 2.17f}, {0.8f, 2.02f}, {0.88f, 1.66f}, {0.6f, 1.92f}}), kLampHousing);
    car.lamp(Lamp::Head, top({{0.6f, 2.07f}, {0.76f, 1.99f}, {0.78f, 1.9f}, {0.64f, 1.95f}}));
    car.lampLine(Lamp::Day, top({{0.54f, 2.13f}, {0.785f, 2.01f}, {0.85f, 1.73f}}), 0.016f);
    car.lamp(Lamp::FrontSignal, top({{0.7f, 1.88f}, {0.79f, 1.86f}, {0.82f, 1.75f}}));
    car.seam(top({{0, 2.22f}, {0.3f, 2.18f}, {0.56f, 1.3f}}));

    car.intake(side({{-0.48f, 0.36f}, {-0.46f, 0.7f}, {-0.98f, 0.8f}, {-0.84f, 0.34f}}), 0.1f);
    car.intake(tail({{0.3f, 0.5f}, {0.2f, 0.72f}, {0.92f, 0.72f}, {0.86f, 0.54f}}), 0.05f);
    car.apply(tail({{0.26f, 0.75f}, {0.2f, 0.84f}, {1, 0.85f}, {0.94f, 0.75f}}), kPiano);
    // Each lens is 0.15 wide at the bottom and 0.22 at the top, on a pitch of 0.2. Neighbours thus
    // stand 0.05 apart at y 0.79, while at y 0.83 the first ends at 0.51 and the second begins at
    // 0.49, which makes the row read as one band of slanted blocks.
    for (const float x : {0.32f, 0.52f, 0.72f})
        car.lamp(Lamp::Tail, tail({{x, 0.79f}, {x - 0.03f, 0.83f}, {x + 0.19f, 0.83f}, {x + 0.15f, 0.79f}}));
    car.lamp(Lamp::RearSignal, tail(span(0.6f, 0.9f, 0.757f, 0.782f)));
    car.lamp(Lamp::Reverse, tail(span(0.34f, 0.56f, 0.757f, 0.782f)));
    car.apply(tail({{-0.1f, 0}, {-0.1f, 0.47f}, {0.85f, 0.47f}, {1.05f, 0}}), kCarbon);

    // With the default rake of 0.12 the rear edge runs from z -0.38 to -0.5 at the height of the
    // roof. The side intake starts at -0.46 and lies lower down, so a longer door or a larger rake
    // has to be checked against it.
    car.doors({.panel = {"Body01", "Body02"},
               .outline = doorOutline(car, 0.88f, -0.38f),
               .style = DoorStyle::Scissor,
               .open = {"AvendoorL_Up", "AvendoorR_Up"},
               .shut = PartName("AvendoorL_Down", "AvendoorR_Down")});
    addAerodynamics(car, 1.1f);
    addDiffuser(car, {0.32f, 0.52f, 0.72f}, 0.12f);
    addExhaust(car, {0.09f, 0.4f}, {0.085f, 0.06f}, 6);
    addMirrors(car, 0.66f, kPaint, 0.9f);
    addPlate(car, tail({{0, 0.6f}}));
    addCarInterior(car);
}

void dressAngularSupercar(Coachwork& car) {
    // The span is wider than the cabin, whose roofline runs from z 1.48 to -1.55, so the whole
    // cabin turns to carbon. It comes before the screen and side glass, while there is still
    // nothing but bare cabin to recoat.
    car.recoat(cabin(span(-2.2f, 2, -1, 2)), kCarbon);
    car.windscreen(0.36f);
    glazeSides(car, -0.6f, -0.15f);
    car.intake(nose({{-0.1f, 0.15f}, {-0.1f, 0.3f}, {0.7f, 0.36f}, {1.12f, 0.47f}, {1.15f, 0.15f}}), 0.1f);
    // The strakes lean outwards by 0.08 on their way up. The outer one stops at y 0.4, level with
    // the intake's upper edge at x 0.86; the inner one passes that edge, which is at about 0.34
    // there, and ends on the paint.
    for (const float x : {0.35f, 0.78f}) car.line(nose({{x, 0.15f}, {x + 0.08f, 0.4f}}), kYellowAccent, 0.025f);
    car.intake(top({{0.1f, 2}, {0.3f, 1.96f}, {0.46f, 1.52f}, {0.14f, 1.66f}}), 0.035f);
    car.apply(top({{0.58f, 2.16f}, {0.86f, 2.04f}, {0.9f, 1.86f}, {0.64f, 2.02f}}), kLampHousing);
    car.lamp(Lamp::Head, top({{0.66f, 2.09f}, {0.83f, 2.02f}, {0.845f, 1.95f}, {0.68f, 2.035f}}));
    car.lampLine(Lamp::Day, top({{0.6f, 2.14f}, {0.64f, 2.01f}, {0.8f, 1.6f}}), 0.018f);
    car.lamp(Lamp::FrontSignal, nose(span(0.92f, 1.14f, 0.49f, 0.52f)));

    car.intake(side({{-0.3f, 0.22f}, {-0.52f, 0.76f}, {-0.96f, 0.84f}, {-0.9f, 0.22f}}), 0.1f);
    // The bars are level in front and 0.04 higher at the rear. They start at the same z although
    // the intake's front edge slopes: at y 0.64 the opening begins near z -0.47, so the top bar
    // first crosses about 0.11 of bodywork.
    for (const float y : {0.36f, 0.5f, 0.64f}) car.line(side({{-0.36f, y}, {-0.94f, y + 0.04f}}), kPaint, 0.035f);
    car.apply(side({{0.82f, 0.3f}, {0.66f, 0.68f}, {0.8f, 0.68f}, {0.9f, 0.3f}}), kGrille);
    // This car makes no call to doors, so the seam is what draws the door: down the front edge,
    // along the sill at y 0.22 and up again behind the seat.
    car.seam(side({{0.62f, 1}, {0.64f, 0.6f}, {0.72f, 0.22f}, {-0.2f, 0.22f}, {-0.46f, 1}}));
    car.intake(tail({{-0.1f, 0.3f}, {-0.1f, 0.78f}, {0.98f, 0.82f}, {0.9f, 0.3f}}), 0.05f);
    // The signal and reversing lamps hang just below this strip. At x 0.5 its middle is at y 0.748
    // and the signal lens ends at 0.715, so a thicker strip soon eats into that 0.033.
    car.lampLine(Lamp::Tail, tail({{0.08f, 0.735f}, {0.72f, 0.755f}, {0.86f, 0.62f}}), 0.035f);
    car.lamp(Lamp::RearSignal, tail({{0.5f, 0.68f}, {0.5f, 0.715f}, {0.7f, 0.72f}, {0.735f, 0.685f}}));
    car.lamp(Lamp::Reverse, tail(span(0.3f, 0.46f, 0.675f, 0.708f)));

    addWing(car.main(), {.tip = {0.86f, 1.1f, -2.08f},
                         .chord = 0.3f,
                         .sweep = -0.1f,
                         .postX = 0.84f,
                         .postHeight = 0.2f,
                         .coat = kCarbon});
    addAerodynamics(car, 1.15f, kYellowAccent);
    addDiffuser(car, {0.22f, 0.42f, 0.62f, 0.8f}, 0.24f);
    addExhaust(car, {0.07f, 0.42f}, {0.055f, 0.055f}, 6);
    addMirrors(car, 0.66f, kYellowAccent, 0.85f);
    addPlate(car, tail({{0, 0.58f}}));
    addCarInterior(car);
}

void dressFacetedSupercar(Coachwork& car) {
    car.windscreen(0.34f);
    glazeSides(car, -0.5f, -0.05f);
    // The two z lie on the falling rear part of the roofline, between its points at -0.52 and
    // -1.25. The window is therefore tilted backwards, from a height of about 1.17 at its front
    // edge to 0.99 at the rear.
    car.roofWindow(-1.1f, -0.6f, 0.7f);
    car.intake(nose({{-0.1f, 0.17f}, {-0.1f, 0.34f}, {0.2f, 0.44f}, {0.42f, 0.44f}, {0.3f, 0.17f}}), 0.06f);
    car.intake(nose({{0.44f, 0.17f}, {0.56f, 0.42f}, {1.02f, 0.5f}, {0.92f, 0.17f}}), 0.08f);
    car.apply(nose({{0.42f, 0.5f}, {0.5f, 0.575f}, {1.16f, 0.7f}, {1.04f, 0.56f}}), kLampHousing);
    car.lamp(Lamp::Head, nose({{0.6f, 0.535f}, {0.62f, 0.575f}, {0.88f, 0.625f}, {0.86f, 0.562f}}));
    car.lampLine(Lamp::Day, nose({{0.46f, 0.512f}, {1.03f, 0.568f}, {1.04f, 0.26f}}), 0.016f);
    car.lamp(Lamp::FrontSignal, nose({{0.9f, 0.575f}, {0.92f, 0.635f}, {1.1f, 0.67f}, {1.02f, 0.585f}}));
    car.apply(top({{-0.05f, 1.4f}, {-0.05f, 2.02f}, {0.05f, 2.02f}, {0.42f, 1.56f}, {0.3f, 1.4f}}), kCarbon);

    car.intake(side({{-0.5f, 0.52f}, {-0.86f, 0.84f}, {-0.9f, 0.26f}}), 0.09f);
    car.intake(tail({{-0.1f, 0.3f}, {-0.1f, 0.56f}, {0.3f, 0.7f}, {0.86f, 0.7f}, {0.74f, 0.3f}}), 0.05f);
    // The strip starts at x 0, on the centre line itself, and the signal and reversing lamps sit
    // below its long upper run at y 0.8 to 0.82.
    car.lampLine(Lamp::Tail, tail({{0, 0.66f}, {0.28f, 0.8f}, {0.98f, 0.82f}, {0.9f, 0.56f}}), 0.036f);
    car.lamp(Lamp::RearSignal, tail(span(0.6f, 0.9f, 0.73f, 0.765f)));
    car.lamp(Lamp::Reverse, tail(span(0.36f, 0.55f, 0.73f, 0.765f)));

    // The smaller rake of 0.06 gives a steeper rear edge, from z -0.44 to -0.5 at the height of
    // the roof. The side intake begins at -0.5, so the door ends where the intake starts.
    car.doors({.panel = {"Body01", "Body02"},
               .outline = doorOutline(car, 0.84f, -0.44f, 0.06f),
               .style = DoorStyle::RearHinged,
               .open = {"LykandoorL_Up", "LykandoorR_Up"},
               .shut = PartName("LykandoorL_Down", "LykandoorR_Down"),
               .paintSlot = 2})
        .inSlot(3);
    // The strip is 0.28 long and ends 0.12 short of the tail at z -2.14. It rises 0.2 and moves
    // back 0.04 while it turns by 14 degrees about its front edge, which shifts the rear edge by
    // about 0.07 in height against the front one.
    cutSpoiler(car, "Body03", 0.66f, -1.74f, -2.02f)
        .swings({.turn = {14, 0, 0}, .slide = {0, 0.2f, -0.04f}, .seconds = 0.9f}, "Lykan_Spoiler",
                "Lykan_Spoiler_Down");
    addAerodynamics(car, 1);
    addDiffuser(car, {0.14f, 0.4f}, 0.12f);
    addExhaust(car, {0.6f, 0.5f}, {0.09f, 0.065f}, 4);
    addMirrors(car, 0.62f, kCarbon, 0.9f);
    addPlate(car, tail({{0, 0.47f}}));
    addCarInterior(car);
}

/// "LightBar", hidden, with the lit lenses "Red" and "Blue" under it.
void addLightBar(Coachwork& car, Vec3 center) {
    // The bar is a part of its own, so hiding the roof or the deck does not touch it and both
    // racers carry it. Its lenses are built from the same centre, which lets the whole bar be
    // moved by one argument.
    Part& bar = car.part("LightBar").hingedAt(center).hide();
    // The base spans 0.065 to 0.015 below the centre, which leaves the centre height itself to the
    // lenses.
    bar.single(kPiano).roundedBox(center - kUp * 0.04f, {0.86f, 0.05f, 0.2f}, 0.02f);
    // The feet reach from 0.13 to 0.05 below the centre, so they overlap the base by 0.015 and
    // leave no gap under it.
    bar.mirrored(kPiano).box(center + Vec3(0.36f, -0.09f, 0), {0.04f, 0.08f, 0.12f});
    addLightBarLenses(car, bar, center, 0.215f, {0.4f, 0.07f, 0.17f}, 0.025f);
}

/// Both racers have the roof ("Body03") and the open deck ("Body04"), and show one of them.
void dressRacer(Coachwork& car, bool roofless) {
    car.windscreen(0.3f);
    glazeSides(car, -0.36f, -0.2f);
    // Not tied to the flag: the painted deck and the pane are made for the closed car as well.
    // What tells the two apart is which part is hidden further down.
    prepareOpenTop(car);
    addLouvres(car, -0.55f, -1.5f, 6, 0.85f);
    car.intake(nose({{0.2f, 0.13f}, {0.14f, 0.26f}, {0.72f, 0.4f}, {1.1f, 0.42f}, {1.14f, 0.13f}}), 0.1f);
    car.intake(top({{0.3f, 2.2f}, {0.42f, 2.16f}, {0.56f, 1.4f}, {0.4f, 1.5f}}), 0.04f);
    car.apply(top({{0.68f, 2.1f}, {0.86f, 2.02f}, {0.9f, 1.5f}, {0.78f, 1.62f}}), kLampHousing);
    // The x follows the slant of the housing, moving outwards towards the rear: 0.774 at z 1.98
    // and 0.797 at z 1.86. Each oval is 0.1 long on a pitch of 0.12, so 0.02 stays between them.
    for (const float z : {1.98f, 1.86f}) car.lamp(Lamp::Head, top(oval({1.16f - z * 0.195f, z}, {0.045f, 0.05f}, 6)));
    car.lampLine(Lamp::Day, top({{0.71f, 2.07f}, {0.79f, 1.66f}}), 0.016f);
    car.lamp(Lamp::FrontSignal, top({{0.8f, 1.77f}, {0.865f, 1.78f}, {0.88f, 1.58f}, {0.82f, 1.64f}}));
    car.archTrim(kCarbon, 0.05f);

    car.intake(side({{-0.44f, 0.2f}, {-0.48f, 0.72f}, {-0.98f, 0.82f}, {-0.96f, 0.2f}}), 0.1f);
    car.intake(tail({{-0.1f, 0.3f}, {-0.1f, 0.74f}, {1, 0.74f}, {0.96f, 0.3f}}), 0.07f);
    // Each strip is bent like an arrowhead that points to the centre line: out at y 0.72, in at
    // 0.64 and out again at 0.56. The signal lamp keeps below them, with its top at 0.525.
    for (const float x : {0.56f, 0.7f, 0.84f})
        car.lampLine(Lamp::Tail, tail({{x + 0.06f, 0.72f}, {x, 0.64f}, {x + 0.06f, 0.56f}}), 0.035f);
    car.lamp(Lamp::RearSignal, tail(span(0.62f, 0.9f, 0.49f, 0.525f)));
    car.lamp(Lamp::Reverse, tail(span(0.34f, 0.5f, 0.66f, 0.7f)));

    car.doors({.panel = {"Body01", "Body02"},
               .outline = doorOutline(car, 0.86f, -0.38f, 0.04f),
               .style = DoorStyle::Scissor,
               .open = {"Veneno_DoorUpL", "Veneno_DoorUpR"},
               .shut = PartName("Veneno_DoorDownL", "Veneno_DoorDownR")});
    // The roof gets what glass and doors have left over, so it has to be cut after both. The rear
    // limit of -2.5 lies beyond the cabin's end at -1.75 and serves as "all the way back"; the
    // front limit stays 0.06 behind the screen.
    Part& roof = cutRoof(car, "Body03", 0.24f, -2.5f);
    // The fin belongs to the roof part and disappears with it on the roadster, while the wing goes
    // on the main part and stays on both cars.
    addFin(roof, {{-0.45f, 1.06f}, {-1.7f, 0.82f}, {-2.15f, 0.82f}, {-2.25f, 1.2f}, {-1.6f, 1.2f}}, 0);
    Part& deck = car.part("Body04");
    // Both parts are built whatever the flag says, and the next line hides one of them: with
    // roofless set the roof goes and the humps show, without it the other way round. Keep both
    // names in both cars, so that the choice remains a matter of visibility.
    addHumps(car, deck, 1.2f, 0.24f);
    (roofless ? roof : deck).hide();

    // At z -0.15 the roofline is about 1.13 high. The feet end at 1.21 - 0.13 = 1.08, so they
    // reach down into the roof; a lower roof would leave the bar floating.
    addLightBar(car, {0, 1.21f, -0.15f});
    addWing(car.main(), {.tip = {0.92f, 1.22f, -2.2f},
                         .chord = 0.4f,
                         .sweep = 0.14f,
                         .postX = 0.34f,
                         .postHeight = 0.36f,
                         .endPlate = 0.24f,
                         .coat = kCarbon});
    addAerodynamics(car, 1.2f, roofless ? kCarbon : kRedAccent);
    addDiffuser(car, {0.34f, 0.58f, 0.82f}, 0.16f);
    for (const float x : {0.06f, 0.18f}) addExhaust(car, {x, 0.42f}, {0.052f, 0.052f}, 6);
    addMirrors(car, 0.68f, kCarbon, 0.85f);
    addPlate(car, tail({{0, 0.6f}}));
    addCarInterior(car);
}

}  // namespace

// Centre and shoulder are profiles of z and height that run from nose to tail, and they begin and
// end at the same z as the nose and tail values, here 2.4 and -2.28. The roofline starts and ends
// slightly below the centre profile: at z 1.46 it is 0.68 high and the body about 0.70, at the
// rear 0.9 against 0.92. This sinks the cabin into the body, and the other designs here keep to it
// as well.
VehicleDesign wedgeSupercar() {
    return {
        .paint = rgb(0x7ed321),
        .originHeight = 0.7f,
        .eye = {-0.33f, 0.95f, 0.18f},
        .cockpitEnd = -0.55f,
        .shape = {.body =
                      {.nose = {2.4f, 0.9f, 0.34f, 0.12f, 0.2f},
                       .tail = {-2.28f, 0.92f, 0.12f, 0.1f},
                       .halfWidth = 0.99f,
                       .hips = 0.03f,
                       .pinch = 0.04f,
                       .centre = {{2.4f, 0.42f}, {2, 0.56f}, {1.4f, 0.72f}, {0, 0.8f}, {-1.6f, 0.92f}, {-2.28f, 0.92f}},
                       .shoulder =
                           {{2.4f, 0.42f}, {1.9f, 0.65f}, {1.3f, 0.79f}, {0.3f, 0.79f}, {-1.3f, 0.93f}, {-2.28f, 0.9f}},
                       .blend = {0.4f, 0.8f},
                       .ridge = 0.018f,
                       .side = {0.12f, 0.02f, 0.8f, 0.035f, 0.03f, {0.09f, 0.06f}},
                       .front = {0.12f, 0.06f, 0.9f, 0, 0.01f, {0.08f, 0.035f}},
                       .rear = {0.26f, 0.14f, 0.5f, 0, 0.02f, {0.04f, 0.04f}},
                       .flare = 0.01f,
                       .hollows = {{{-0.3f, 0.52f}, {0.9f, 0.26f}, 0.06f}},
                       .faceted = true},
                  .cabin = {.roofline = {{1.46f, 0.68f}, {0.3f, 1.16f, 0.4f}, {-0.5f, 1.14f, 0.5f}, {-2.02f, 0.9f}},
                            .halfWidths = {0.76f, 0.8f, 0.58f},
                            .lean = 0.62f,
                            .bow = {0.36f, 0.15f},
                            .rail = 0.045f},
                  .axles = {1.3f, -1.42f, 0.34f, 0.29f, 0.03f}},
        .wheels = {.spokes = 5, .spokeWidth = 0.03f, .fork = 30, .rimShare = 0.79f, .rim = kSteel},
        .dress = dressWedgeSupercar};
}

VehicleDesign angularSupercar() {
    return {
        .paint = rgb(0x4d535c),
        .originHeight = 0.7f,
        .eye = {-0.32f, 0.94f, 0.2f},
        .cockpitEnd = -0.5f,
        .upholstery = rgb(0xc9a21c),
        .shape = {.body =
                      {.nose = {2.36f, 0.96f, 0.2f, 0.07f, 0.6f},
                       .tail = {-2.3f, 0.98f, 0.2f, 0.07f, 0.15f},
                       .halfWidth = 1,
                       .hips = 0.05f,
                       .pinch = 0.09f,
                       .centre = {{2.36f, 0.4f}, {2, 0.51f}, {1.4f, 0.67f}, {0, 0.76f}, {-1.4f, 0.85f}, {-2.3f, 0.85f}},
                       .shoulder = {{2.36f, 0.47f},
                                    {1.85f, 0.68f},
                                    {1.3f, 0.81f},
                                    {0.4f, 0.74f},
                                    {-0.6f, 0.87f},
                                    {-1.4f, 0.97f},
                                    {-2.3f, 0.92f}},
                       .blend = {0.42f, 0.76f},
                       .ridge = 0,
                       .side = {0.11f, 0, 0.45f, 0.02f, 0.06f, {0.08f, 0.05f}},
                       .front = {0.11f, 0.04f, 0.9f, 0, 0.01f, {0.05f, 0.03f}},
                       .rear = {0.28f, 0.2f, 0.8f, 0, 0.01f, {0.03f, 0.03f}},
                       .flare = 0.015f,
                       .faceted = true},
                  .cabin =
                      {.roofline = {{1.48f, 0.62f}, {0.32f, 1.13f, 0.18f}, {-0.45f, 1.12f, 0.15f}, {-1.55f, 0.83f}},
                       .halfWidths = {0.7f, 0.74f, 0.42f},
                       .lean = 0.6f,
                       .crown = 0.035f,
                       .bow = {0.42f, 0.1f},
                       .rail = 0.035f},
                  .axles = {1.32f, -1.42f, 0.345f, 0.3f, 0.03f}},
        .wheels = {.spokes = 7, .spokeWidth = 0.05f, .twist = 20, .rimShare = 0.8f, .rim = kSteel},
        .dress = dressAngularSupercar};
}

// Centre and shoulder meet at both ends, at 0.56 in front and 0.95 at the rear, so the nose and
// tail edges run level across the car. In between the shoulder is higher. The roof and the eye are
// higher than in the other cars here, and they should be raised or lowered together.
VehicleDesign facetedSupercar() {
    return {
        .paint = rgb(0xf3f1ec),
        .originHeight = 0.7f,
        .eye = {-0.33f, 1.01f, 0.14f},
        .cockpitEnd = -0.58f,
        .upholstery = rgb(0x1f56a8),
        .shape = {.body =
                      {.nose = {2.24f, 0.86f, 0.3f, 0.08f, 0.12f},
                       .tail = {-2.14f, 0.9f, 0.1f, 0.08f},
                       .halfWidth = 0.97f,
                       .hips = 0.03f,
                       .pinch = 0.07f,
                       .centre =
                           {{2.24f, 0.56f}, {1.9f, 0.68f}, {1.3f, 0.8f}, {0, 0.85f}, {-1.3f, 0.97f}, {-2.14f, 0.95f}},
                       .shoulder = {{2.24f, 0.56f},
                                    {1.8f, 0.75f},
                                    {1.25f, 0.86f},
                                    {0.4f, 0.82f},
                                    {-0.6f, 0.93f},
                                    {-1.3f, 1},
                                    {-2.14f, 0.95f}},
                       .blend = {0.45f, 0.75f},
                       .ridge = 0.025f,
                       .side = {0.13f, 0.09f, 0.55f, 0.03f, 0.04f, {0.12f, 0.1f}},
                       .front = {0.13f, 0.05f, 0.85f, 0, 0.01f, {0.12f, 0.08f}},
                       .rear = {0.27f, 0.12f, 0.75f, 0, 0.02f, {0.05f, 0.06f}},
                       .flare = 0.03f,
                       .faceted = true},
                  .cabin = {.roofline = {{1.32f, 0.77f}, {0.3f, 1.22f, 0.14f}, {-0.52f, 1.2f, 0.12f}, {-1.25f, 0.94f}},
                            .halfWidths = {0.72f, 0.74f, 0.56f},
                            .lean = 0.56f,
                            .crown = 0.03f,
                            .bow = {0.36f, 0.12f},
                            .rail = 0.04f},
                  .axles = {1.28f, -1.34f, 0.345f, 0.28f, 0.035f}},
        .wheels = {.spokes = 6, .spokeWidth = 0.06f, .rimShare = 0.78f, .rim = kSteel},
        .dress = dressFacetedSupercar};
}

// The dress callback takes just the Coachwork, so a lambda without captures fixes the flag that
// dressRacer needs.
VehicleDesign wingedRacer() {
    return {
        .paint = rgb(0x98a0aa),
        .originHeight = 0.68f,
        .eye = {-0.33f, 0.94f, 0.14f},
        .cockpitEnd = -0.56f,
        .upholstery = rgb(0x9c1c20),
        .shape = {.body = {.nose = {2.6f, 0.94f, 0.46f, 0.1f, 0.1f},
                           .tail = {-2.36f, 0.97f, 0.06f, 0.08f},
                           .halfWidth = 1.01f,
                           .hips = 0.02f,
                           .pinch = 0.1f,
                           .centre =
                               {{2.6f, 0.32f}, {2.1f, 0.5f}, {1.35f, 0.7f}, {0, 0.76f}, {-1.5f, 0.83f}, {-2.36f, 0.8f}},
                           .shoulder = {{2.6f, 0.3f},
                                        {2, 0.6f},
                                        {1.32f, 0.83f},
                                        {0.5f, 0.73f},
                                        {-0.4f, 0.8f},
                                        {-1.4f, 0.92f},
                                        {-2.36f, 0.8f}},
                           .blend = {0.45f, 0.72f},
                           .ridge = 0.03f,
                           .side = {0.1f, 0, 0.85f, 0.06f, 0.02f, {0.08f, 0.05f}},
                           .front = {0.1f, 0.04f, 0.9f, 0, 0.01f, {0.06f, 0.03f}},
                           .rear = {0.27f, 0.12f, 0.8f, 0, 0.01f, {0.03f, 0.03f}},
                           .flare = 0.01f,
                           .faceted = true},
                  .cabin = {.roofline = {{1.4f, 0.66f}, {0.3f, 1.15f, 0.4f}, {-0.45f, 1.12f, 0.5f}, {-1.75f, 0.8f}},
                            .halfWidths = {0.7f, 0.72f, 0.36f},
                            .lean = 0.58f,
                            .crown = 0.06f,
                            .bow = {0.42f, 0.15f},
                            .rail = 0.045f},
                  .axles = {1.32f, -1.42f, 0.345f, 0.3f, 0.028f}},
        .wheels = {.spokes = 10, .spokeWidth = 0.04f, .twist = 24, .rimShare = 0.81f, .rim = kGunmetal},
        .dress = [](Coachwork& car) { dressRacer(car, false); }};
}

VehicleDesign racerRoadster() {
    // Starting from a finished copy keeps shape, eye point and wheels the same for both racers.
    // dressRacer counts on that, since its roof cut, light bar and lamps are placed for this one
    // body.
    VehicleDesign design = wingedRacer();
    design.paint = rgb(0xa80f24);
    design.upholstery = rgb(0xd9d4c8);
    // Replaces the callback that came with the copy; without this line the roadster would show the
    // closed roof.
    design.dress = [](Coachwork& car) { dressRacer(car, true); };
    return design;
}

}  // namespace kb::designs
