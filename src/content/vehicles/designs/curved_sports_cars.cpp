/*
 * Gives the shapes of four low sports cars and draws the details on them. Each design function
 * returns the numbers for body, cabin, axles and wheels, and hands over a dress function that adds
 * glass, lamps, intakes and moving parts to that body. Both use the same axes: nose and tail
 * drawings take sideways offset and height, side drawings take distance along the car and height,
 * and top drawings take sideways offset and distance along. The front is at positive z. A change
 * to a shape therefore calls for a look at the matching numbers in its dress function.
 */
#include "content/vehicles/designs/designs.h"
#include "content/vehicles/designs/sports_parts.h"

namespace kb::designs {
namespace {

using namespace coats;

/// A round tail lamp: a red ring with another lamp in its middle.
void addRingLamp(Coachwork& car, Vec2 center, float radius, Lamp middle) {
    // A dark disc goes down first, a little larger than the lamp, so that it shows as a rim and
    // between the lit parts. For a radius of 0.072 the disc reaches 0.087, the red ring runs from
    // about 0.039 to 0.071, and the middle lamp ends at 0.033, which leaves some 5 mm of dark
    // between the two.
    car.apply(tail(oval(center, Vec2(radius + 0.015f))), kPiano);
    Outline ring = oval(center, Vec2(radius * 0.76f));
    // The ring is drawn as a line, so its first point is repeated at the end to close it.
    ring.push_back(ring.front());
    car.lampLine(Lamp::Tail, tail(ring), radius * 0.45f);
    car.lamp(middle, tail(oval(center, Vec2(radius * 0.46f), 8)));
}

void dressRoundedHypercar(Coachwork& car) {
    car.windscreen(0.56f);
    glazeSides(car, -0.32f, -0.1f);
    // The range is larger than the cabin, whose roofline runs from z = 1.54 to -1.5, so there is
    // no edge to keep in step with it.
    car.recoat(cabin(span(-2, 2, -1, 2)), kPiano);
    addEngineWindow(car, -0.5f, -1.25f);
    // One drawing serves both the chrome frame and the opening, so the two cannot drift apart when
    // the outline is changed.
    const Drawing mouth = nose(rounded({{-0.4f, 0.18f}, {-0.4f, 0.46f}, {0.42f, 0.46f}, {0.36f, 0.18f}}, 0.13f));
    car.frame(mouth, kChrome, 0.04f);
    car.intake(mouth);
    car.intake(nose(oval({0.74f, 0.3f}, {0.21f, 0.105f}, 16)));
    car.apply(nose(rounded({{0.56f, 0.5f}, {0.6f, 0.62f}, {1.12f, 0.68f}, {1.06f, 0.54f}}, 0.07f)), kLampHousing);
    // The height rises with x to follow the slant of the housing: 0.568 at x = 0.68 and 0.580 at
    // 0.82. With a half height of 0.04 both lamps stay inside the housing, and 36 mm of it shows
    // between them.
    for (const float x : {0.68f, 0.82f}) car.lamp(Lamp::Head, nose(oval({x, 0.51f + x * 0.085f}, {0.052f, 0.04f}, 10)));
    car.lamp(Lamp::FrontSignal, nose(oval({0.98f, 0.6f}, {0.07f, 0.035f}, 8)));
    car.lampLine(Lamp::Day, nose({{0.58f, 0.46f}, {1.02f, 0.49f}}), 0.018f);
    // Drawn to z = 2.3, past the nose at 2.26, so that the dark panel runs right off the front
    // edge.
    car.apply(top({{-0.1f, 1.3f}, {-0.1f, 2.3f}, {0.2f, 2.3f}, {0.42f, 1.3f}}), kPiano);

    const Drawing scoop = side(rounded({{-0.46f, 0.3f}, {-0.6f, 0.76f}, {-0.82f, 0.78f}, {-0.78f, 0.3f}}, 0.12f));
    car.frame(scoop, kChrome, 0.04f);
    car.intake(scoop, 0.06f);
    car.intake(tail(span(-0.3f, 0.9f, 0.52f, 0.78f, 0.11f)), 0.03f);
    // This line and the two small lamps below it lie within the opening just made, which spans
    // heights 0.52 to 0.78, so they are added after it.
    car.lampLine(Lamp::Tail, tail({{0, 0.7f}, {0.82f, 0.7f}}), 0.04f);
    car.lamp(Lamp::RearSignal, tail(span(0.56f, 0.8f, 0.6f, 0.64f, 0.015f)));
    car.lamp(Lamp::Reverse, tail(span(0.38f, 0.52f, 0.6f, 0.64f, 0.015f)));
    car.apply(tail(span(-0.3f, 0.75f, 0, 0.44f, 0.1f)), kCarbon);
    // The door of this car is only a line, as there is no call to doors(). Both ends are at height
    // 1, above the shoulder, so the line runs out over the top of the side and leaves no loose
    // end.
    car.seam(side({{0.92f, 1}, {0.92f, 0.42f}, {0.8f, 0.23f}, {-0.2f, 0.23f}, {-0.36f, 0.7f}, {-0.36f, 1}}));

    // The spoiler has two movements, each with a clip for going out and one for coming back: a
    // rise of 0.2 m with a tilt of 12 degrees, and a steeper one of 48 degrees that is given half
    // a second. The clip names are plain strings, so the compiler does not notice if one is
    // changed here alone.
    cutSpoiler(car, "Spoiler", 0.6f, -1.52f, -1.8f)
        .swings({.turn = {12, 0, 0}, .slide = {0, 0.2f, -0.03f}}, "Bugatti_spoiler_up", "Bugatti_spoiler_down")
        .swings({.turn = {48, 0, 0}, .slide = {0, 0.18f, -0.03f}, .seconds = 0.5f}, "Bugatti_spoiler_UpUp",
                "Bugatti_spoiler_DownDown");
    addAerodynamics(car, 1);
    addDiffuser(car, {0.3f, 0.55f}, 0.1f);
    addExhaust(car, {0.1f, 0.36f}, {0.08f, 0.05f});
    addMirrors(car, 0.78f, kPiano, 0.9f);
    addPlate(car, tail({{0, 0.58f}}));
    addCarInterior(car);
}

void dressMidEnginedCoupe(Coachwork& car) {
    car.windscreen(0.36f);
    glazeSides(car, -0.85f, -0.5f);
    addEngineWindow(car, -0.62f, -1.62f);
    car.intake(nose({{-0.2f, 0.19f}, {-0.2f, 0.52f}, {0.38f, 0.52f}, {0.46f, 0.4f}, {0.36f, 0.19f}}));
    car.intake(nose({{0.5f, 0.19f}, {0.56f, 0.42f}, {0.98f, 0.45f}, {0.96f, 0.19f}}));
    // Two slats divide the outer intake, which spans x = 0.5 to 0.98. They start just above its
    // lower edge at 0.19 and end at about its upper edge, which is at 0.43 where the first one
    // stops.
    for (const float x : {0.68f, 0.82f}) car.line(nose({{x, 0.2f}, {x + 0.02f, 0.43f}}), kSteel, 0.02f);
    car.apply(nose({{0.48f, 0.5f}, {0.46f, 0.585f}, {1.14f, 0.68f}, {1.02f, 0.53f}}), kLampHousing);
    car.lamp(Lamp::Head, nose({{0.56f, 0.525f}, {0.55f, 0.565f}, {0.86f, 0.61f}, {0.86f, 0.545f}}));
    // Runs just under the upper edge of the housing. At x = 0.49 that edge is at 0.589 and the
    // line's own top at 0.587, so a thicker line or a flatter housing would put it on the paint.
    car.lampLine(Lamp::Day, nose({{0.49f, 0.58f}, {1.1f, 0.663f}}), 0.014f);
    car.lamp(Lamp::FrontSignal, nose({{0.9f, 0.55f}, {0.9f, 0.615f}, {1.07f, 0.64f}, {1, 0.555f}}));
    car.seam(top({{0, 1.98f}, {0.42f, 1.93f}, {0.6f, 1.2f}}));

    // Starts at z = -0.46, where the door outline below ends, so that the intake stays on the
    // fixed body when the door swings. Move the two together.
    car.intake(side(rounded({{-0.46f, 0.26f}, {-0.6f, 0.6f}, {-0.94f, 0.64f}, {-0.86f, 0.26f}}, 0.04f)), 0.07f);
    // The sill fits between the wheels: with axles at 1.28 and -1.36 and a wheel radius of 0.34,
    // the tyres reach to 0.94 and -1.02, and the panel stops at 0.9 and -1.
    car.apply(side({{0.9f, 0.1f}, {0.9f, 0.2f}, {-1, 0.25f}, {-1, 0.1f}}), kCarbon);
    car.apply(tail({{-0.1f, 0}, {-0.1f, 0.42f}, {0.5f, 0.42f}, {0.95f, 0.36f}, {1, 0}}), kCarbon);
    car.intake(tail({{0.36f, 0.5f}, {0.32f, 0.69f}, {0.92f, 0.69f}, {0.88f, 0.52f}}), 0.03f);
    car.apply(tail({{0.34f, 0.72f}, {0.3f, 0.83f}, {1.1f, 0.84f}, {0.96f, 0.72f}}), kRedHousing);
    // The housing is split by height. The tail lamp takes the upper part, from about 0.775, and
    // the signal and reversing lamps share the strip from 0.732 to 0.765 below it, side by side.
    car.lamp(Lamp::Tail, tail({{0.35f, 0.775f}, {0.335f, 0.818f}, {1.05f, 0.826f}, {1, 0.78f}}));
    car.lamp(Lamp::RearSignal, tail(span(0.58f, 0.94f, 0.732f, 0.765f)));
    car.lamp(Lamp::Reverse, tail(span(0.38f, 0.55f, 0.732f, 0.765f)));

    car.doors({.panel = {"Body01", "Body02"},
               .outline = doorOutline(car, 0.84f, -0.46f),
               .open = {"R8DoorLOpen", "R8DoorROpen"},
               .shut = PartName("R8DoorLClose", "R8DoorRClose")})
        .inSlot(2);
    addAerodynamics(car, 1);
    addDiffuser(car, {0.12f, 0.36f}, 0.1f);
    addExhaust(car, {0.66f, 0.33f}, {0.085f, 0.055f});
    addMirrors(car, 0.6f, kCarbon, 0.9f);
    addPlate(car, tail({{0, 0.6f}}));
    addCarInterior(car);
}

void dressCurvedCoupe(Coachwork& car) {
    car.windscreen(0.3f);
    car.roofWindow(-1.45f, -0.66f, 0.82f);
    glazeSides(car, -0.82f, -0.4f);
    const Drawing mouth = nose(rounded({{-0.3f, 0.2f}, {-0.3f, 0.44f}, {0.62f, 0.42f}, {0.5f, 0.2f}}, 0.1f));
    car.frame(mouth, kChrome, 0.025f);
    car.intake(mouth);
    car.intake(nose(rounded({{0.7f, 0.2f}, {0.76f, 0.36f}, {1.05f, 0.38f}, {1.02f, 0.2f}}, 0.05f)), 0.03f);
    // The front lamps are drawn from above, since they lie back along the wings: the housing
    // covers z = 1.86 to 2.42 on a nose that ends at 2.62. The head lamp ends at z = 2.175 and the
    // signal behind it begins at 2.14, so they do not touch.
    car.apply(top(rounded({{0.54f, 2.42f}, {0.72f, 2.36f}, {0.85f, 1.86f}, {0.68f, 2}}, 0.1f)), kLampHousing);
    car.lamp(Lamp::Head, top(oval({0.665f, 2.26f}, {0.055f, 0.085f})));
    car.lampLine(Lamp::Day, top({{0.6f, 2.37f}, {0.71f, 2.34f}, {0.79f, 2.04f}}), 0.014f);
    car.lamp(Lamp::FrontSignal, top(oval({0.73f, 2.07f}, {0.03f, 0.07f}, 8)));
    // Two slanting strips behind the front wheel, each 0.05 wide with a gap of the same width,
    // whose tops lie 0.08 further back than their feet.
    for (const float z : {0.98f, 1.08f})
        car.apply(side({{z, 0.44f}, {z - 0.08f, 0.64f}, {z - 0.03f, 0.64f}, {z + 0.05f, 0.44f}}), kPiano);
    car.apply(top(rounded({{0.2f, 1.85f}, {0.3f, 1.82f}, {0.38f, 1.45f}, {0.28f, 1.5f}}, 0.03f)), kGrille);

    // The centres are 0.2 apart and each dark disc has a radius of 0.087, so 26 mm of body remains
    // between the pair. A radius above 0.085 would make the discs meet.
    addRingLamp(car, {0.5f, 0.75f}, 0.072f, Lamp::Reverse);
    addRingLamp(car, {0.7f, 0.75f}, 0.072f, Lamp::RearSignal);
    car.apply(tail(span(-0.3f, 0.86f, 0, 0.47f, 0.14f)), kCarbon);

    // Kept in a variable because the same two panels are named twice: once to make the doors and
    // once to give them more clips.
    const PartName doors("Door_L", "Door_R");
    car.doors({.panel = doors,
               .outline = doorOutline(car, 0.82f, -0.42f),
               .open = {"FerrariDoorOpen", "FerrariDoorOpen2"},
               .shut = PartName("FerrariDoorClose", "FerrariDoorClose2")});
    // A second set of clips for the doors, beside the one given to doors(). If a style is ever set
    // there, name the same one here, or the two sets will move the doors differently.
    car.part(doors).swings(doorSwing(DoorStyle::Conventional), {"FerrariDoorOpen_JU", "FerrariDoorOpen2_JU"},
                           {"FerrariDoorClose_JU", "FerrariDoorClose2_JU"});
    // The lip on the boot is the one piece that the body object draws itself.
    addWing(car.part("").hingedAt(kUp * car.design().originHeight),
            {.tip = {0.58f, 0.905f, -1.8f}, .chord = 0.2f, .sweep = 0.07f, .postX = 0});
    addAerodynamics(car, 1.1f);
    addDiffuser(car, {0.1f, 0.3f}, 0.1f);
    // The pipes come out through the carbon panel, whose top is at 0.47; they reach 0.425. Their
    // centres are 0.12 apart, which leaves 30 mm between them.
    for (const float x : {0.52f, 0.64f}) addExhaust(car, {x, 0.38f}, {0.045f, 0.045f});
    addMirrors(car, 0.58f, kPaint, 0.9f);
    addPlate(car, tail({{0, 0.6f}}));
    addCarInterior(car);
}

void dressLowHypercar(Coachwork& car) {
    // Starts at z = -0.5, the rear high point of the roofline, and runs forwards beyond the
    // windscreen. The part of the cabin behind that keeps its paint.
    car.recoat(cabin(span(-0.5f, 2, -1, 4)), kPiano);
    car.windscreen(0.34f);
    glazeSides(car, -0.42f, -0.2f);
    addEngineWindow(car, -0.6f, -1.5f);
    car.intake(nose(rounded({{0.05f, 0.15f}, {0.07f, 0.33f}, {1.02f, 0.4f}, {1.06f, 0.15f}}, 0.05f)), 0.08f);
    car.intake(top({{-0.1f, 1.5f}, {-0.1f, 1.98f}, {0.12f, 1.98f}, {0.34f, 1.62f}, {0.3f, 1.5f}}), 0.04f);
    // The housing is a long hook seen from above. The signal sits in its front corner, the head
    // lamp at the bend, and the day lamp follows the narrow arm that runs back to z = 1.5.
    car.apply(top(rounded({{0.56f, 2.2f}, {0.78f, 2.06f}, {0.88f, 1.5f}, {0.76f, 1.62f}, {0.7f, 1.96f}}, 0.03f)),
              kLampHousing);
    car.lamp(Lamp::Head, top(oval({0.715f, 2.04f}, {0.042f, 0.06f}, 10)));
    car.lampLine(Lamp::Day, top({{0.76f, 1.94f}, {0.84f, 1.57f}}), 0.02f);
    car.lamp(Lamp::FrontSignal, top({{0.6f, 2.165f}, {0.68f, 2.115f}, {0.66f, 2.075f}}));

    car.intake(side(rounded({{-0.5f, 0.42f}, {-0.56f, 0.72f}, {-0.94f, 0.78f}, {-0.8f, 0.45f}}, 0.06f)), 0.08f);
    car.intake(tail(rounded({{-0.3f, 0.5f}, {-0.3f, 0.76f}, {0.58f, 0.76f}, {0.62f, 0.6f}, {0.5f, 0.5f}}, 0.04f)),
               0.04f);
    // With its dark rim the lamp reaches in to x = 0.66, just clear of the intake, which ends at
    // 0.62. The reversing lamp, in contrast, is set inside the intake.
    addRingLamp(car, {0.76f, 0.72f}, 0.085f, Lamp::RearSignal);
    car.lamp(Lamp::Reverse, tail(span(0.34f, 0.5f, 0.68f, 0.71f)));
    car.apply(tail({{-0.1f, 0}, {-0.1f, 0.48f}, {0.9f, 0.48f}, {1.1f, 0}}), kCarbon);

    // The only doors here with a style of their own; the others leave it at its default.
    car.doors({.panel = {"LaFeDoorL/Body01", "LaFeDoorR/Body02"},
               .outline = doorOutline(car, 0.84f, -0.42f),
               .style = DoorStyle::Butterfly,
               .open = {"LaFerrariDoorOpen", "LaFerrariDoorOpen2"},
               .shut = PartName("LaFerrariDoorClose", "LaFerrariDoorClose2"),
               .paintSlot = 1});
    // Cut from the deck just ahead of the tail, which ends at z = -2.24. It has one movement,
    // which lifts it 0.13, moves it back 0.1 and tilts it 20 degrees.
    cutSpoiler(car, "Body03", 0.55f, -1.9f, -2.12f)
        .swings({.turn = {20, 0, 0}, .slide = {0, 0.13f, -0.1f}}, "Laferrari_SpoilerUp", "Laferrari_SpoilerDown");
    addAerodynamics(car, 1.15f);
    addDiffuser(car, {0.1f, 0.28f, 0.46f}, 0.14f);
    for (const float x : {0.62f, 0.74f}) addExhaust(car, {x, 0.42f}, {0.045f, 0.045f});
    addMirrors(car, 0.7f, kPiano, 0.85f);
    addPlate(car, tail({{0, 0.58f}}));
    addCarInterior(car);
}

}  // namespace

// The centre and shoulder curves run from front to back, and must begin and end at the z of the
// nose and of the tail, here 2.26 and -2.04. The shoulder rises over the wheels, to 0.84 at z =
// 1.4 and 0.95 at -1.25, with the axles at 1.43 and -1.27, so an axle that moves takes its crest
// with it.
VehicleDesign roundedHypercar() {
    return {.paint = rgb(0x5fb4ee),
            .originHeight = 0.73f,
            .eye = {-0.26f, 0.953f, 0.711f},
            .cockpitEnd = -0.3f,
            .upholstery = rgb(0xc77a36),
            .shape = {.body = {.nose = {2.26f, 0.86f, 0.26f, 0.4f},
                               .tail = {-2.04f, 0.9f, 0.16f, 0.4f},
                               .halfWidth = 0.98f,
                               .hips = 0.03f,
                               .pinch = 0.04f,
                               .centre = {{2.26f, 0.58f},
                                          {1.95f, 0.68f},
                                          {1.45f, 0.76f},
                                          {0, 0.82f},
                                          {-1.3f, 0.93f},
                                          {-2.04f, 0.87f}},
                               .shoulder = {{2.26f, 0.58f},
                                            {1.9f, 0.75f},
                                            {1.4f, 0.84f},
                                            {0.5f, 0.8f},
                                            {-0.4f, 0.86f},
                                            {-1.25f, 0.95f},
                                            {-2.04f, 0.84f}},
                               .blend = {0.3f, 0.85f},
                               .ridge = 0,
                               .side = {0.13f, 0.06f, 0.55f, 0, 0.03f, {0.17f, 0.17f}},
                               .front = {0.13f, 0.04f, 0.5f, 0, 0.02f, {0.2f, 0.13f}},
                               .rear = {0.24f, 0.12f, 0.6f, 0, 0.03f, {0.14f, 0.1f}},
                               .flare = 0.01f},
                      .cabin = {.roofline = {{1.54f, 0.73f}, {0.6f, 1.25f, 0.6f}, {-0.45f, 1.21f, 0.8f}, {-1.5f, 0.9f}},
                                .halfWidths = {0.72f, 0.77f, 0.55f},
                                .lean = 0.55f,
                                .crown = 0.08f,
                                .bow = {0.38f, 0.25f},
                                .rail = 0.07f},
                      .axles = {1.43f, -1.27f, 0.35f, 0.29f, 0.03f}},
            .wheels = {.spokes = 12, .spokeWidth = 0.026f, .twist = 14, .rimShare = 0.78f, .rim = kChrome},
            .dress = dressRoundedHypercar};
}

// The roofline begins and ends slightly below the body's centre curve, so that the cabin sinks
// into the body without a gap. At z = 1.3 it starts at 0.79, where the bonnet is at about 0.81,
// and at the back it ends at 0.93 under a deck at 0.95. Lowering the body calls for the same
// check.
VehicleDesign midEnginedCoupe() {
    return {
        .paint = rgb(0xc5cad1),
        .originHeight = 0.74f,
        .eye = {-0.34f, 1.02f, 0.12f},
        .cockpitEnd = -0.6f,
        .upholstery = rgb(0x8c1d22),
        .shape =
            {.body =
                 {.nose = {2.2f, 0.84f, 0.22f},
                  .tail = {-2.16f, 0.86f, 0.12f, 0.2f},
                  .halfWidth = 0.95f,
                  .hips = 0.01f,
                  .pinch = 0.03f,
                  .centre = {{2.2f, 0.62f}, {1.9f, 0.71f}, {1.25f, 0.82f}, {0, 0.86f}, {-1.7f, 0.95f}, {-2.16f, 0.95f}},
                  .shoulder =
                      {{2.2f, 0.6f}, {1.8f, 0.74f}, {1.25f, 0.83f}, {0.3f, 0.83f}, {-1.3f, 0.93f}, {-2.16f, 0.9f}},
                  .blend = {0.3f, 1},
                  .ridge = 0.012f,
                  .side = {0.14f, 0.03f, 0.8f, 0.03f, 0.04f, {0.11f, 0.08f}},
                  .front = {0.14f, 0.02f, 0.6f, 0, 0.02f, {0.13f, 0.07f}},
                  .rear = {0.24f, 0.08f, 0.45f, 0, 0.04f, {0.04f, 0.04f}},
                  .flare = 0.02f,
                  .hollows = {{{-0.35f, 0.48f}, {0.75f, 0.3f}, 0.05f}}},
             .cabin = {.roofline = {{1.3f, 0.79f}, {0.34f, 1.28f, 0.5f}, {-0.55f, 1.25f, 0.9f}, {-1.86f, 0.93f}},
                       .halfWidths = {0.74f, 0.78f, 0.58f},
                       .lean = 0.5f,
                       .crown = 0.06f,
                       .bow = {0.33f, 0.2f}},
             .axles = {1.28f, -1.36f, 0.34f, 0.27f, 0.03f}},
        .wheels = {.spokes = 5, .spokeWidth = 0.024f, .fork = 26, .rimShare = 0.78f},
        .dress = dressMidEnginedCoupe};
}

// The front axle lies far back from the nose, 1.0 m against 0.83 in the first design, which makes
// room on the wings for the lamps drawn from above.
VehicleDesign curvedCoupe() {
    return {.paint = rgb(0xd8141c),
            .originHeight = 0.76f,
            .eye = {-0.34f, 1.05f, 0.05f},
            .cockpitEnd = -0.7f,
            .upholstery = rgb(0xc9a06a),
            .shape = {.body = {.nose = {2.62f, 0.78f, 0.32f, 0.4f},
                               .tail = {-1.95f, 0.8f, 0.16f, 0.35f},
                               .halfWidth = 0.93f,
                               .hips = 0.05f,
                               .pinch = 0.06f,
                               .centre = {{2.62f, 0.52f},
                                          {2.25f, 0.67f},
                                          {1.7f, 0.78f},
                                          {1.15f, 0.85f},
                                          {0, 0.87f},
                                          {-1.5f, 0.92f},
                                          {-1.95f, 0.9f}},
                               .shoulder = {{2.62f, 0.48f},
                                            {2.2f, 0.7f},
                                            {1.6f, 0.84f},
                                            {0.8f, 0.82f},
                                            {0, 0.83f},
                                            {-1.05f, 0.94f},
                                            {-1.95f, 0.86f}},
                               .blend = {0.35f, 0.85f},
                               .ridge = 0.03f,
                               .side = {0.14f, 0.07f, 0.6f, 0.012f, 0.03f, {0.15f, 0.15f}},
                               .front = {0.15f, 0.07f, 0.7f, 0, 0.01f, {0.2f, 0.09f}},
                               .rear = {0.26f, 0.12f, 0.45f, 0, 0.04f, {0.04f, 0.04f}},
                               .flare = 0.012f,
                               .hollows = {{{0.55f, 0.45f}, {0.75f, 0.22f}, 0.04f}}},
                      .cabin = {.roofline = {{1.2f, 0.82f}, {0.3f, 1.31f, 0.5f}, {-0.5f, 1.27f, 0.9f}, {-1.66f, 0.89f}},
                                .halfWidths = {0.7f, 0.73f, 0.5f},
                                .lean = 0.48f,
                                .crown = 0.07f,
                                .bow = {0.34f, 0.25f},
                                .rail = 0.06f},
                      .axles = {1.62f, -1.1f, 0.345f, 0.27f, 0.03f}},
            .wheels = {.spokes = 5, .spokeWidth = 0.055f, .rimShare = 0.77f},
            .dress = dressCurvedCoupe,
            .mainPart = "body"};
}

VehicleDesign lowHypercar() {
    return {
        .paint = rgb(0x8a2be0),
        .originHeight = 0.7f,
        .eye = {-0.28f, 0.93f, 0.15f},
        .cockpitEnd = -0.55f,
        .upholstery = rgb(0x30323a),
        .shape =
            {.body =
                 {.nose = {2.48f, 0.88f, 0.4f, 0.2f, 0.15f},
                  .tail = {-2.24f, 0.92f, 0.1f, 0.2f},
                  .halfWidth = 0.99f,
                  .hips = 0.02f,
                  .pinch = 0.12f,
                  .centre = {{2.48f, 0.38f}, {2.1f, 0.5f}, {1.35f, 0.68f}, {0, 0.74f}, {-1.6f, 0.84f}, {-2.24f, 0.87f}},
                  .shoulder = {{2.48f, 0.36f},
                               {2, 0.6f},
                               {1.3f, 0.81f},
                               {0.4f, 0.73f},
                               {-0.4f, 0.8f},
                               {-1.35f, 0.93f},
                               {-2.24f, 0.86f}},
                  .blend = {0.3f, 0.74f},
                  .ridge = 0.02f,
                  .side = {0.11f, 0, 0.85f, 0.05f, 0.02f, {0.13f, 0.1f}},
                  .front = {0.11f, 0.08f, 0.85f, 0, 0.01f, {0.1f, 0.04f}},
                  .rear = {0.26f, 0.16f, 0.6f, 0, 0.01f, {0.04f, 0.04f}},
                  .flare = 0.01f,
                  .hollows = {{{-0.2f, 0.5f}, {0.9f, 0.28f}, 0.07f}}},
             .cabin = {.roofline = {{1.42f, 0.64f}, {0.42f, 1.18f, 0.7f}, {-0.5f, 1.12f, 0.9f}, {-1.88f, 0.83f}},
                       .halfWidths = {0.64f, 0.7f, 0.3f},
                       .lean = 0.55f,
                       .crown = 0.09f,
                       .bow = {0.45f, 0.3f},
                       .rail = 0.06f},
             .axles = {1.28f, -1.38f, 0.34f, 0.28f, 0.03f}},
        .wheels = {.spokes = 5, .spokeWidth = 0.02f, .fork = 14, .rimShare = 0.8f},
        .dress = dressLowHypercar};
}

}  // namespace kb::designs
