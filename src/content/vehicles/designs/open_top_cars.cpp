/*
 * Describes three open-top cars, each as a `VehicleDesign` of shape numbers plus a dress function
 * that works on the finished `Coachwork`. The dress functions coat and glaze the shell, set in
 * lamps and intakes, cut out the moving panels with their clips, and then add wings, mirrors and
 * interior. Many of their coordinates are absolute and were fitted to one shape, so a change to a
 * design's profile usually needs a matching change in its dress function. Two of the cars fold the
 * roof under a tipping cover, with `stowRoof` and `tipCover` timed against each other; the third
 * sinks its roof and raises a deck in its place.
 */
#include "content/vehicles/designs/designs.h"
#include "content/vehicles/designs/sports_parts.h"

namespace kb::designs {
namespace {

using namespace coats;

constexpr Coat kCanvas{Finish::Matt, rgb(0x26262a)};
constexpr Coat kGold{Finish::Metal, rgb(0xe0b25c)};
// Shared by the door windows of all three cars: the glass drops 0.4 while it leans over by 16
// degrees.
constexpr Swing kWindDown{.turn = {0, 0, -16}, .slide = {0.01f, -0.4f, 0}, .seconds = 1.8f};

/// A roof that lifts, folds flat and sinks under the deck between two times of a clip.
AnimationClip stowRoof(float from, float to, float back) {
    // Halfway through, the roof is raised by 0.06, has gone half of the way back and is tilted by
    // 32 degrees. From there it sinks and shrinks to a quarter of its height. The scaling is about
    // the hinge that `cutRoof` sets below the deck, so the folded roof gathers there.
    const float middle = (from + to) / 2;
    return AnimationClip()
        .turn("", {{from, kZero}, {middle, {-32, 0, 0}}, {to, {-6, 0, 0}}})
        .move("", {{from, kZero}, {middle, {0, 0.06f, -back * 0.5f}}, {to, {0, -0.24f, -back}}})
        .scale("", {{from, kOne}, {middle, {0.96f, 0.8f, 0.66f}}, {to, {0.85f, 0.25f, 0.36f}}});
}

/// The cover that tips back to let the roof pass, and shuts again.
AnimationClip tipCover(float seconds) {
    // Open from 22% to 78% of the time. For 12 seconds that is 2.64 to 9.36, and for 9 seconds
    // 1.98 to 7.02; the times given to `stowRoof` have to fit this window. Being symmetric, the
    // clip keeps the same window when reversed.
    const Vec3 open(-52, 0, 0);
    return AnimationClip().turn("", {{0, kZero}, {seconds * 0.22f, open}, {seconds * 0.78f, open}, {seconds, kZero}});
}

void dressMuscleConvertible(Coachwork& car) {
    car.windscreen(0.1f);
    glazeSides(car, -0.95f, -0.72f);
    car.recoat(top(span(-1, 2, -3, car.design().cockpitEnd)).on(Zone::Shelf), kPaint);
    // The canvas ends at z = 0.03, which is also where the front roof piece is cut below. Move
    // both together, or a strip of canvas stays behind on the windscreen frame or a bare one
    // leaves with the roof.
    car.recoat(cabin(span(-3, 0.03f, -1, 4)).on(Zone::Roof | Zone::Rail), kCanvas);
    car.recoat(cabinSide(span(-3, 0, 0.5f, 1.5f)), kCanvas);
    // Shapes here are drawn for one side and repeated on the other. Those that cross the middle
    // start at a negative x, so that the two halves overlap instead of leaving a slit.
    car.intake(nose(span(-0.1f, 0.93f, 0.6f, 0.76f, 0.02f)), 0.04f);
    car.intake(nose({{-0.1f, 0.22f}, {-0.1f, 0.5f}, {0.5f, 0.5f}, {0.64f, 0.22f}}));
    car.intake(nose(span(0.72f, 0.92f, 0.25f, 0.46f, 0.02f)), 0.03f, kPlastic);
    for (const float x : {0.62f, 0.79f}) {
        car.lamp(Lamp::Head, nose(oval({x, 0.68f}, {0.05f, 0.05f})));
        car.frame(nose(oval({x, 0.68f}, {0.06f, 0.06f})), kChrome, 0.012f);
    }
    car.lampLine(Lamp::Day, nose({{0.76f, 0.42f}, {0.88f, 0.42f}, {0.88f, 0.28f}}), 0.026f);
    car.lamp(Lamp::FrontSignal, nose(span(0.7f, 0.98f, 0.53f, 0.56f)));
    car.apply(top(span(0.05f, 0.3f, 0.8f, 3)), kPiano);
    car.apply(top(span(0.05f, 0.3f, -3, -1.62f)), kPiano);

    car.apply(tail(span(-0.1f, 0.92f, 0.73f, 0.89f, 0.03f)), kPiano);
    // Three lamps 0.15 wide at steps of 0.18, which leaves gaps of 0.03. The last one ends at
    // 0.87, within the dark band that reaches 0.92.
    for (const float x : {0.36f, 0.54f, 0.72f}) car.lamp(Lamp::Tail, tail(span(x, x + 0.15f, 0.79f, 0.87f, 0.015f)));
    car.lamp(Lamp::RearSignal, tail(span(0.6f, 0.87f, 0.745f, 0.778f)));
    car.lamp(Lamp::Reverse, tail(span(0.36f, 0.56f, 0.745f, 0.778f)));
    car.apply(tail(span(-0.1f, 0.9f, 0, 0.43f, 0.06f)), kPlastic);
    addHandle(car, {-0.42f, 0.79f});

    car.doors({.panel = {"U_MC01/Body01", "U_MC01/Body02"},
               .outline = doorOutline(car, 0.62f, -0.58f, 0.02f),
               .open = {"CamaroDoor", "CamaroDoor2"}})
        .inSlots(0, 1)
        .swingsBothWays(kWindDown, {"CamaroWindow11", "CamaroWindow12"});
    car.part("Glazing").swingsBothWays({.slide = {0, -0.42f, 0}, .seconds = 1.8f}, "CamaroWindow2");
    // The two roof pieces share the cut at z = -0.75, so change it in both calls. The rear piece
    // travels less far back and comes to rest at 9 seconds, half a second before the front one.
    cutRoof(car, "Roof", 0.03f, -0.75f).plays({"CamaroOpen1", stowRoof(1.6f, 9.5f, 0.4f).lasting(12), true});
    cutRoof(car, "RoofRear", -0.75f, -3).plays({"CamaroOpen1_2", stowRoof(1.6f, 9, 0.25f).lasting(12), true});
    car.roofWindow(-1.48f, -1.16f, 0.7f);
    // The hinge lies on the cover's rear edge, so the negative turn in `tipCover` lifts the front
    // edge: 0.36 of length at 52 degrees rises by about 0.28. Its 12 seconds match the length to
    // which both roof clips are extended.
    car.lid(top(span(-0.2f, 0.62f, -1.98f, -1.62f, 0.04f)), "U_MC01/Body03", 0.2f)
        .hingedAt({0, 0.97f, -1.98f})
        .plays({"CamaroOpen1_1", tipCover(12), true});

    addWing(car.main(), {.tip = {0.74f, 0.985f, -2.16f}, .chord = 0.2f, .sweep = 0.05f, .postX = 0, .coat = kPiano});
    addBlade(car, nose({{0, 0.175f}, {1, 0.175f}}), 0.06f);
    for (const float x : {0.54f, 0.67f}) addExhaust(car, {x, 0.35f}, {0.05f, 0.05f});
    addMirrors(car, 0.36f);
    addPlate(car, tail({{0, 0.58f}}));
    addCarInterior(car);
}

/// What "EngineView" shows once the body is hidden: tub, frames and engine.
void addBareChassis(Coachwork& car) {
    // Starts hidden, since it fills the same space as the bodywork.
    Part& chassis = car.part("EngineView").hide();
    addEngine(chassis, {0, 0.74f, -1.05f});
    chassis.single(kSteel)
        .roundedBox({0, 0.42f, -1.1f}, {0.5f, 0.42f, 0.8f}, 0.06f)
        .cone({0, 0.38f, -1.5f}, {0, 0.38f, -1.95f}, 0.18f, 0.1f);
    chassis.single(kCarbon).box({0, 0.16f, 0.1f}, {1.5f, 0.08f, 1.7f});
    MeshBuilder& frame = chassis.mirrored(kChrome);
    frame.tube({{0.6f, 0.2f, 0.9f}, {0.4f, 0.25f, 2}, {0.4f, 0.45f, 2}, {0.55f, 0.66f, 0.9f}}, 0.025f, 5);
    frame.tube({{0.6f, 0.2f, -0.6f}, {0.42f, 0.28f, -2}, {0.42f, 0.62f, -2}, {0.6f, 0.78f, -0.6f}}, 0.025f, 5);
    // The cross shafts take their z from the design's axles, but the height of 0.34 is fixed and
    // equals the wheel radius of the hardtop spider. The tubes above are fixed as well and do not
    // follow a change of wheelbase.
    for (const float axle : {car.shape().axles.front, car.shape().axles.rear})
        frame.cylinder({0, 0.34f, axle}, {0.7f, 0.34f, axle}, 0.025f, 5);
}

void dressHardtopSpider(Coachwork& car) {
    car.recoat(cabin(span(-2, 2, 0.9f, 4)), kPiano);
    // Blackens the strip ahead of z = 0.14, where the roof panel is cut further down. The middle
    // of the panel behind that line keeps the body's paint.
    car.recoat(cabin(span(0.14f, 2, -1, 0.9f)), kPiano);
    car.windscreen(0.2f);
    glazeSides(car, -0.34f, -0.25f);
    prepareOpenTop(car);
    // The pane that `prepareOpenTop` puts into "Glazing" stands 0.13 high, so a drop of 0.15 takes
    // it fully below the deck. This has to come after that call.
    car.part("Glazing").swings({.slide = {0, -0.15f, 0}, .seconds = 1.8f}, "animator", "animatorUp");
    car.intake(nose(rounded({{-0.2f, 0.15f}, {-0.2f, 0.27f}, {0.5f, 0.3f}, {0.56f, 0.15f}}, 0.04f)));
    // Forms the dark recess first; the head, day and signal lamps that follow are laid out within
    // it.
    car.intake(nose(rounded({{0.58f, 0.2f}, {0.5f, 0.42f}, {0.8f, 0.58f}, {1.08f, 0.6f}, {0.98f, 0.2f}}, 0.1f)), 0.04f,
               kLampHousing);
    car.lamp(Lamp::Head, nose(rounded({{0.68f, 0.44f}, {0.8f, 0.53f}, {1, 0.55f}, {0.96f, 0.47f}}, 0.03f)));
    car.lampLine(Lamp::Day, nose({{0.57f, 0.39f}, {0.8f, 0.405f}, {0.99f, 0.44f}}), 0.024f);
    car.lamp(Lamp::FrontSignal, nose(span(0.74f, 0.95f, 0.3f, 0.33f)));

    car.intake(side(rounded({{-0.46f, 0.5f}, {-0.48f, 0.74f}, {-0.95f, 0.8f}, {-0.82f, 0.56f}}, 0.1f)), 0.07f);
    car.intake(tail(rounded({{-0.3f, 0.54f}, {-0.3f, 0.78f}, {0.98f, 0.8f}, {0.8f, 0.54f}}, 0.08f)), 0.03f);
    car.lampLine(Lamp::Tail, tail({{0.34f, 0.755f}, {0.8f, 0.765f}, {0.86f, 0.72f}, {0.8f, 0.63f}}), 0.028f);
    car.lamp(Lamp::RearSignal, tail(span(0.54f, 0.77f, 0.69f, 0.72f)));
    car.lamp(Lamp::Reverse, tail(span(0.52f, 0.7f, 0.6f, 0.63f)));
    car.apply(tail({{-0.1f, 0}, {-0.1f, 0.5f}, {0.6f, 0.5f}, {0.95f, 0}}), kCarbon);

    // The doors shut on "animator_Down", whereas their windows, the rear pane, the roof and its
    // cover return on "animatorUp". Keep the two names apart when adding a moving part.
    car.doors({.panel = {"DoorL/Body01", "DoorR/Body02"},
               .outline = doorOutline(car, 0.82f, -0.38f, 0.04f),
               .style = DoorStyle::Butterfly,
               .open = "animator",
               .shut = "animator_Down"})
        .swings(kWindDown, "animator", "animatorUp");
    // The roof is at rest after 7 seconds, but its clip is extended to the cover's 9. This matters
    // for the reversed clip: the roof then waits until 2 seconds, just after the cover has opened
    // at 1.98. Without the extension it would rise through the closed cover.
    const AnimationClip stow = stowRoof(1.8f, 7, 0.5f).lasting(9), tip = tipCover(9);
    cutRoof(car, "Body04", 0.14f, -2).plays({"animator", stow}).plays({"animatorUp", stow.reversed()});
    // The zones limit the cut to the bodywork, because this outline also reaches below the rear of
    // the cabin.
    Part& cover = car.lid(top(span(-0.2f, 0.62f, -1.55f, -0.6f, 0.05f)).on(Zone::Deck | Zone::Shelf), "Body05", 0.14f);
    // The humps are added to the cover's own part and so tip with it. They start 0.01 behind the
    // cockpit's end at -0.55 and are 0.92 long, which puts their tail at z = -1.48, just short of
    // the cover's edge at -1.55.
    addHumps(car, cover.hingedAt({0, 0.9f, -1.55f}).plays({"animator", tip}).plays({"animatorUp", tip.reversed()}),
             0.92f, 0.22f);
    // Hinged near its rear edge, so the negative turn raises the end towards the nose. The hinge's
    // height of 0.76 follows the body's centre profile there and has to be adjusted if that
    // profile changes.
    car.lid(top(rounded({{-0.2f, 1.32f}, {-0.2f, 1.98f}, {0.34f, 1.96f}, {0.5f, 1.32f}}, 0.06f)), "Trunk", 0.25f)
        .hingedAt({0, 0.76f, 1.3f})
        .swings({.turn = {-55, 0, 0}, .seconds = 2.4f}, "MclarenTrunk", "MclarenTrunk_Down");
    // Two separate raised positions: a slight tilt of 12 degrees, and a steep one of 52 that is
    // reached in half a second. The hinge is on the front edge, so a positive turn lifts the rear
    // edge in both.
    cutSpoiler(car, "U_SSC03/Wing/Body03", 0.68f, -1.76f, -2.02f)
        .swings({.turn = {12, 0, 0}, .slide = {0, 0.17f, -0.03f}}, "MclarenSpoiler", "MclarenSpoiler_Down")
        .swings({.turn = {52, 0, 0}, .slide = {0, 0.12f, -0.03f}, .seconds = 0.5f}, "MclarenSpoiler2",
                "MclarenSpoiler_Down2");

    addBareChassis(car);
    addAerodynamics(car, 1.05f);
    addDiffuser(car, {0.12f, 0.32f, 0.52f}, 0.12f);
    addExhaust(car, {0.3f, 0.63f}, {0.055f, 0.055f});
    addMirrors(car, 0.56f, kPiano, 0.9f);
    addPlate(car, tail({{0, 0.47f}}));
    addCarInterior(car);
}

/// Painted brake calipers, each on an object of its own so that it can follow its wheel.
void addCalipers(Coachwork& car) {
    // `holder` is an object placed at the hub, and `painted` names the visible caliper below it.
    // Both are hinged at the same hub, so that the caliper turns about the wheel's centre.
    const auto add = [&](const PartName& holder, const PartName& painted, Vec3 hub, float behind) {
        car.part(holder).hingedAt(hub);
        // Measured from the hub: sideways by half the tyre's width less 0.058, so that a wider
        // tyre carries the caliper outwards with it. With a width of 0.3 the offset is 0.092.
        const Vec3 place = hub + Vec3(car.shape().axles.tyreWidth / 2 - 0.058f, 0.02f, behind);
        car.part(painted).hingedAt(hub).mirrored(kPaint).roundedBox(place, {0.04f, 0.22f, 0.085f}, 0.02f);
    };
    // The sign of the last argument chooses the side of the axle: the front calipers sit behind
    // their hubs and the rear ones ahead of theirs.
    add({"CaliperFL", "CaliperFR"}, {"CaliperFL/Body07", "CaliperFR/Body04"}, car.layout().frontWheel, -0.175f);
    add({"CaliperRL", "CaliperRR"}, {"CaliperRL/Body06", "CaliperRR/Body05"}, car.layout().rearWheel, 0.175f);
}

/// The roof and the open deck take turns: one sinks into the body, and then the other rises.
void addRoofSwap(Coachwork& car) {
    // Flattens a part to 2% of its height within 0.9 seconds. Roof and deck both use it, forwards
    // to vanish and reversed to appear. Each clip starts moving at once, so the turn-taking has to
    // come from when the clips are played and not from the clips.
    const AnimationClip sink = AnimationClip().scale("", {{0, kOne}, {0.9f, {0.94f, 0.02f, 0.9f}}});
    cutRoof(car, "Body08", 0.04f, -3)
        .inSlot(1)
        .plays({"SianOpenAni2", sink})
        .plays({"SianOpenAniUp2", sink.reversed()});
    // Hidden at first, because the car starts with its roof in place and the deck would stand
    // inside it.
    Part& deck = car.part("Body09").inSlot(1).hingedAt({0, 0.78f, -0.9f}).hide();
    addHumps(car, deck.plays({"SianOpenAniUp", sink.reversed()}).plays({"SianOpenAni", sink}), 1.15f, 0.25f);
}

void dressFlagship(Coachwork& car) {
    car.recoat(cabin(span(-0.7f, 2, -1, 4)), kPiano);
    car.windscreen(0.1f);
    glazeSides(car, -0.54f, -0.42f);
    prepareOpenTop(car);
    addLouvres(car, -0.76f, -1.8f, 5, 0.7f);
    car.line(cabin({{1.2f, 1.5f}, {-1.9f, 1.5f}}), kGold, 0.014f);

    car.intake(nose({{-0.1f, 0.14f}, {-0.1f, 0.29f}, {0.36f, 0.3f}, {0.3f, 0.14f}}), 0.07f);
    car.intake(nose(rounded({{0.38f, 0.14f}, {0.46f, 0.35f}, {1.06f, 0.46f}, {1.1f, 0.14f}}, 0.02f)), 0.08f);
    car.line(nose({{0.42f, 0.22f}, {1.08f, 0.28f}}), kGold, 0.016f);
    car.apply(top({{0.44f, 2.13f}, {0.84f, 1.94f}, {0.9f, 1.56f}, {0.74f, 1.83f}}), kLampHousing);
    // The three lenses follow the slant of the housing: the formula gives z = 1.95, 1.89 and 1.83
    // as x grows. A lens moved along x therefore stays in line.
    for (const float x : {0.69f, 0.755f, 0.815f})
        car.lamp(Lamp::Head, top(oval({x, 2.62f - x * 0.97f}, {0.026f, 0.036f}, 6)));
    car.lampLine(Lamp::Day, top({{0.46f, 2.12f}, {0.835f, 1.935f}, {0.89f, 1.6f}}), 0.022f);
    car.lamp(Lamp::FrontSignal, top({{0.8f, 1.77f}, {0.845f, 1.78f}, {0.87f, 1.64f}}));

    car.intake(top({{0.46f, 1.82f}, {0.53f, 1.78f}, {0.62f, 1.2f}, {0.52f, 1.3f}}), 0.03f);

    car.intake(side({{-0.6f, 0.3f}, {-0.62f, 0.72f}, {-1.06f, 0.84f}, {-0.94f, 0.34f}}), 0.1f);
    car.apply(side({{0.86f, 0.1f}, {0.8f, 0.2f}, {-0.58f, 0.3f}, {-1.1f, 0.32f}, {-1.1f, 0.1f}}), kCarbon);
    car.line(side({{0.8f, 0.21f}, {-0.58f, 0.31f}, {-0.6f, 0.72f}, {-1.06f, 0.85f}}), kGold, 0.014f);

    car.intake(tail({{-0.1f, 0.3f}, {-0.1f, 0.8f}, {1, 0.82f}, {0.94f, 0.56f}, {0.76f, 0.3f}}), 0.05f);
    car.lampLine(Lamp::Running, tail({{0.02f, 0.775f}, {0.94f, 0.79f}}), 0.026f);
    // Slanted lamps 0.1 wide whose tops lean outwards by 0.03. At steps of 0.14 they leave gaps of
    // 0.04 between them.
    for (const float x : {0.52f, 0.66f, 0.8f})
        car.lamp(Lamp::Tail, tail({{x, 0.65f}, {x + 0.03f, 0.745f}, {x + 0.13f, 0.745f}, {x + 0.1f, 0.65f}}));
    car.lamp(Lamp::RearSignal, tail(span(0.64f, 0.89f, 0.595f, 0.625f)));
    car.lamp(Lamp::Reverse, tail(span(0.46f, 0.61f, 0.595f, 0.625f)));

    car.doors({.panel = {"DoorL/Body01", "DoorR/Body02"},
               .outline = doorOutline(car, 0.76f, -0.55f, 0.04f),
               .style = DoorStyle::Scissor,
               .open = {"Sian_DoorL", "Sian_DoorR"},
               .shut = PartName("Sian_DoorL_Down", "Sian_DoorR_Down")})
        .swingsBothWays(kWindDown, {"SianWinL", "SianWinR"});
    // Comes after `prepareOpenTop`, which paints the shelf, and cuts away the whole roof behind z
    // = 0.04, including the part that carries the louvres.
    addRoofSwap(car);
    // The hinge's height of 0.73 comes from the centre profile, which passes through 0.72 at z =
    // 1.3. It is a plain number and does not follow the shape by itself.
    car.lid(top({{-0.2f, 1.34f}, {-0.2f, 2.04f}, {0.26f, 2.02f}, {0.44f, 1.34f}}), "Body10", 0.22f)
        .hingedAt({0, 0.73f, 1.32f})
        .swings({.turn = {-58, 0, 0}, .seconds = 2.4f}, "SianTrunk", "SianTrunk_Down");
    // The luggage space under the front lid is a separate part that starts hidden, since it lies
    // inside the closed body.
    car.part("TrunkIn")
        .hide()
        .single({Finish::Matt, rgb(0x8a5a32)})
        .roundedBox({0, 0.5f, 1.6f}, {0.5f, 0.16f, 0.36f}, 0.04f);
    // The path in the name places this panel under the lid "Body10", so it moves with the lid,
    // unlike "TrunkIn", which stays with the car.
    car.part("Body10/TrunkOutIn").hide().single(kCarbon).box({0, 0.63f, 1.52f}, {0.5f, 0.02f, 0.26f});
    // Same two-stage movement as on the hardtop spider, with its own clip names. The largest lift
    // is 0.2, which the struts from `cutSpoiler` can still cover.
    cutSpoiler(car, "Body03", 0.62f, -2.02f, -2.26f)
        .inSlot(1)
        .swings({.turn = {14, 0, 0}, .slide = {0, 0.2f, -0.04f}}, "Sian_Spoiler1_up", "Sian_Spoiler1_down")
        .swings({.turn = {50, 0, 0}, .slide = {0, 0.14f, -0.04f}, .seconds = 0.5f}, "Sian_Spoiler2_up",
                "Sian_Spoiler2_down");

    addFin(car.main(), {{-1.55f, 0.93f}, {-2.22f, 0.86f}, {-2.3f, 0.99f}, {-2.1f, 0.995f}}, 0.8f);
    addCalipers(car);
    addAerodynamics(car, 1.15f);
    addDiffuser(car, {0.3f, 0.5f, 0.7f}, 0.14f);
    addExhaust(car, {0.12f, 0.46f}, {0.085f, 0.07f}, 6);
    addMirrors(car, 0.52f, kPiano, 0.85f);
    addPlate(car, tail({{0, 0.66f}}));
    addCarInterior(car);
}

}  // namespace

VehicleDesign muscleConvertible() {
    // In this and the other designs heights count from the ground, and `centre` and `shoulder`
    // list (z, height) from front to rear. Their first and last z repeat those of `nose` and
    // `tail`, here 2.28 and -2.3, so change all of them together when altering the length.
    // `cockpitEnd` does more than mark the cabin: `cutRoof` puts the roof's hinge there, and the
    // shelf is painted from there to the rear.
    return {
        .paint = rgb(0xf26a12),
        .originHeight = 0.77f,
        .eye = {-0.35f, 1.143f, 0.11f},
        .cockpitEnd = -1.2f,
        .upholstery = rgb(0xd8d2c4),
        .shape =
            {.body =
                 {.nose = {2.28f, 0.88f, 0.15f, 0.1f, 0.2f},
                  .tail = {-2.3f, 0.86f, 0.08f, 0.12f},
                  .halfWidth = 0.93f,
                  .hips = 0.04f,
                  .pinch = 0.03f,
                  .centre =
                      {{2.28f, 0.82f}, {1.9f, 0.88f}, {0.9f, 0.94f}, {-0.5f, 0.94f}, {-1.6f, 0.98f}, {-2.3f, 0.97f}},
                  .shoulder =
                      {{2.28f, 0.8f}, {1.7f, 0.88f}, {0.6f, 0.91f}, {-0.4f, 0.91f}, {-1.25f, 0.99f}, {-2.3f, 0.95f}},
                  .blend = {0.4f, 1},
                  .ridge = 0.04f,
                  .side = {0.15f, 0.04f, 0.8f, 0.02f, 0.04f, {0.07f, 0.05f}},
                  .front = {0.16f, 0.03f, 0.95f, 0.02f, 0, {0.05f, 0.035f}},
                  .rear = {0.27f, 0.08f, 0.45f, 0, 0.03f, {0.03f, 0.03f}},
                  .flare = 0.03f},
             .cabin = {.roofline = {{0.92f, 0.92f}, {0.08f, 1.36f, 0.22f}, {-1, 1.35f, 0.3f}, {-1.6f, 0.96f}},
                       .halfWidths = {0.76f, 0.79f, 0.7f},
                       .lean = 0.4f,
                       .crown = 0.04f,
                       .bow = {0.24f, 0.12f},
                       .rail = 0.045f},
             .axles = {1.46f, -1.34f, 0.36f, 0.27f, 0.035f}},
        .wheels = {.spokes = 5, .spokeWidth = 0.075f, .rimShare = 0.72f, .rim = kChrome},
        .dress = dressMuscleConvertible};
}

VehicleDesign hardtopSpider() {
    // `cockpitEnd` also places the rear pane and the start of the humps here. Moving it shifts
    // both, while the cover in `dressHardtopSpider` keeps its fixed edges at -0.6 and -1.55; check
    // that the humps still end on the cover.
    return {
        .paint = rgb(0x10b6d6),
        .originHeight = 0.75f,
        .eye = {-0.255f, 0.978f, 0.434f},
        .cockpitEnd = -0.55f,
        .upholstery = rgb(0xe07a1f),
        .shape =
            {.body =
                 {.nose = {2.2f, 0.82f, 0.3f, 0.3f, 0.3f},
                  .tail = {-2.18f, 0.86f, 0.14f, 0.3f},
                  .halfWidth = 0.96f,
                  .hips = 0.02f,
                  .pinch = 0.07f,
                  .centre = {{2.2f, 0.46f}, {1.9f, 0.6f}, {1.25f, 0.76f}, {0, 0.82f}, {-1.2f, 0.9f}, {-2.18f, 0.88f}},
                  .shoulder =
                      {{2.2f, 0.46f}, {1.8f, 0.69f}, {1.25f, 0.82f}, {0.3f, 0.8f}, {-1.3f, 0.93f}, {-2.18f, 0.86f}},
                  .blend = {0.35f, 0.8f},
                  .ridge = 0.012f,
                  .side = {0.12f, 0.03f, 0.75f, 0.035f, 0.02f, {0.14f, 0.12f}},
                  .front = {0.12f, 0.05f, 0.8f, 0, 0.01f, {0.16f, 0.08f}},
                  .rear = {0.26f, 0.14f, 0.6f, 0, 0.02f, {0.06f, 0.05f}},
                  .flare = 0.01f,
                  .hollows = {{{0.45f, 0.4f}, {0.5f, 0.25f}, 0.05f}}},
             .cabin = {.roofline = {{1.26f, 0.73f}, {0.3f, 1.24f, 0.55f}, {-0.48f, 1.19f, 0.25f}, {-0.72f, 0.85f}},
                       .halfWidths = {0.7f, 0.75f, 0.66f},
                       .lean = 0.5f,
                       .crown = 0.07f,
                       .bow = {0.38f, 0.08f},
                       .rail = 0.05f},
             .axles = {1.26f, -1.38f, 0.34f, 0.27f, 0.03f}},
        .wheels = {.spokes = 10, .spokeWidth = 0.016f, .fork = 12, .rimShare = 0.79f, .rim = kSteel},
        .dress = dressHardtopSpider};
}

VehicleDesign flagship() {
    // The roofline runs back to z = -2, far behind the cockpit's end at -0.72. That long slope is
    // what carries the louvres, laid from -0.76 to -1.8, so shortening the cabin means shortening
    // them too.
    return {
        .paint = rgb(0x0fa06e),
        .originHeight = 0.7f,
        .eye = {-0.092f, 0.959f, 0.098f},
        .cockpitEnd = -0.72f,
        .upholstery = rgb(0xb5743a),
        .shape = {.body = {.nose = {2.36f, 0.9f, 0.38f, 0.16f, 0.15f},
                           .tail = {-2.38f, 0.95f, 0.12f, 0.12f},
                           .halfWidth = 1,
                           .hips = 0.05f,
                           .pinch = 0.1f,
                           .centre =
                               {{2.36f, 0.4f}, {2, 0.55f}, {1.3f, 0.72f}, {0, 0.78f}, {-1.6f, 0.88f}, {-2.38f, 0.89f}},
                           .shoulder = {{2.36f, 0.38f},
                                        {1.85f, 0.66f},
                                        {1.22f, 0.83f},
                                        {0.3f, 0.76f},
                                        {-0.6f, 0.85f},
                                        {-1.5f, 0.96f},
                                        {-2.38f, 0.88f}},
                           .blend = {0.38f, 0.78f},
                           .ridge = 0.02f,
                           .side = {0.11f, 0, 0.84f, 0.05f, 0.02f, {0.11f, 0.08f}},
                           .front = {0.11f, 0.06f, 0.9f, 0, 0.01f, {0.09f, 0.04f}},
                           .rear = {0.27f, 0.18f, 0.75f, 0, 0.01f, {0.04f, 0.035f}},
                           .flare = 0.012f,
                           .hollows = {{{-0.4f, 0.52f}, {0.95f, 0.26f}, 0.07f}}},
                  .cabin = {.roofline = {{1.3f, 0.69f}, {0.16f, 1.19f, 0.6f}, {-0.7f, 1.14f, 0.8f}, {-2, 0.87f}},
                            .halfWidths = {0.72f, 0.76f, 0.4f},
                            .lean = 0.58f,
                            .crown = 0.065f,
                            .bow = {0.42f, 0.15f},
                            .rail = 0.05f},
                  .axles = {1.22f, -1.52f, 0.35f, 0.3f, 0.028f}},
        .wheels = {.spokes = 5, .spokeWidth = 0.024f, .fork = 32, .rimShare = 0.8f, .rim = kGold},
        .dress = dressFlagship};
}

}  // namespace kb::designs
