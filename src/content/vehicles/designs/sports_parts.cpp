/*
 * Provides the pieces that sports car designs share: door and window outlines, louvres, blades,
 * spoiler, roof cut and rear humps. The functions take heights from the car's own shape, mostly
 * through `deckHeight`, so that one call fits bodies of different profiles. Those that return a
 * `Part` have already set its hinge, and the caller only adds movements to it.
 */
#include "content/vehicles/designs/sports_parts.h"

#include "engine/geometry/outlines.h"

namespace kb::designs {

Outline doorOutline(const Coachwork& car, float frontZ, float rearZ, float rake) {
    // The outline is made of (z, height) points. Its top at 1.6 lies above the rooflines of the
    // cars that use it, so the cut is bounded by the bodywork and not by the outline.
    const float bottom = car.shape().body.side.bottom + 0.1f;
    return {{frontZ - 0.12f, bottom}, {frontZ, bottom + 0.2f}, {frontZ, 1.6f},
            {rearZ - rake, 1.6f},     {rearZ, 0.7f},           {rearZ + 0.24f, bottom}};
}

void glazeSides(Coachwork& car, float sillZ, float roofZ) {
    const float sill = car.shape().deckHeight(car.shape().cabin.halfWidths.y, sillZ);
    // Change in z for each unit of height, taking the roof to be 0.25 above the sill. From -0.95
    // to -0.72 it is 0.92, so the rear edge reaches z = -0.49 at the outline's top, 0.5 above the
    // sill.
    const float slope = (roofZ - sillZ) / 0.25f;
    car.glaze(cabinSide({{2, 0.5f},
                         {2, sill + 0.5f},
                         {sillZ + slope * 0.5f, sill + 0.5f},
                         {sillZ, sill + 0.02f},
                         {sillZ + 0.2f, 0.5f}}));
}

void addLouvres(Coachwork& car, float frontZ, float rearZ, int count, float share) {
    // Each slat fills 70% of its pitch and narrows slightly to the rear. From -0.76 to -1.8 with
    // five slats the pitch is 0.208: about 0.146 of slat and 0.062 of gap.
    const float pitch = (frontZ - rearZ) / count;
    for (int slat = 0; slat < count; ++slat) {
        const float z = frontZ - slat * pitch;
        car.apply(cabin({{z, -1}, {z, share}, {z - pitch * 0.7f, share * 0.94f}, {z - pitch * 0.7f, -1}}),
                  coats::kPiano);
    }
}

void addEngineWindow(Coachwork& car, float frontZ, float rearZ) {
    car.roofWindow(rearZ, frontZ, 0.8f);
    // Slightly ahead of the window's middle, but at least 0.33 behind the cockpit's end, so that
    // the engine does not reach into the cabin.
    const float z = std::min((frontZ + rearZ) / 2 + 0.12f, car.design().cockpitEnd - 0.33f);
    addEngine(car.part("Engine"), {0, car.shape().deckHeight(0, z) + 0.075f, z});
}

void addAerodynamics(Coachwork& car, float noseReach, Coat coat) {
    const BodyShape& body = car.shape().body;
    const Axles& axles = car.shape().axles;
    const float arch = axles.radius + axles.archGap + 0.03f;
    // Takes the higher of the two lower edges, so that the nose blade meets bodywork on the front
    // as well as where it wraps round to the side.
    const float noseY = std::max(body.front.bottom, body.side.bottom) + 0.012f, sideY = body.side.bottom + 0.015f;
    addBlade(car, nose({{0, noseY}, {noseReach, noseY}}), 0.06f, coat);
    addBlade(car, side({{axles.front - arch, sideY}, {axles.rear + arch, sideY}}), 0.045f, coat);
}

Part& cutSpoiler(Coachwork& car, const PartName& name, float halfWidth, float frontZ, float rearZ) {
    const float deck = car.shape().deckHeight(0, frontZ);
    Part& spoiler =
        car.lid(top({{-0.2f, frontZ}, {halfWidth, frontZ}, {halfWidth - 0.04f, rearZ}, {-0.2f, rearZ}}), name, 0.025f);
    // The struts reach from 0.31 to 0.03 below the deck and are out of sight at rest. After a lift
    // of 0.2 their feet are still 0.11 below it; a lift beyond 0.31 would leave them hanging in
    // the air.
    spoiler.mirrored(coats::kCarbon).box({halfWidth * 0.5f, deck - 0.17f, frontZ - 0.08f}, {0.025f, 0.28f, 0.09f});
    return spoiler.hingedAt({0, deck, frontZ});
}

void prepareOpenTop(Coachwork& car) {
    const float wall = car.design().cockpitEnd;
    car.recoat(top(span(-1, 2, -3, wall)).on(Zone::Shelf), coats::kPaint);
    const Vec3 foot(0, car.shape().deckHeight(0, wall), wall - 0.03f);
    const Path pane{foot + Vec3(-0.2f, 0, 0), foot + Vec3(-0.17f, 0.13f, 0), foot + Vec3(0.17f, 0.13f, 0),
                    foot + Vec3(0.2f, 0, 0)};
    // The same outline is added in both directions, so that the glass has a face to the front and
    // one to the rear.
    car.part("Glazing").single(coats::kGlass).polygon(pane).polygon({pane.rbegin(), pane.rend()});
}

Part& cutRoof(Coachwork& car, const PartName& name, float frontZ, float rearZ) {
    car.seam(cabin({{frontZ, 0}, {frontZ, 2}}));
    const float hingeZ = car.design().cockpitEnd;
    // The hinge is always at the cockpit's end, whichever piece is cut, and 0.04 below the deck.
    // Clips that shrink the roof therefore draw it in under the bodywork.
    return car.detach(cabin(span(rearZ, frontZ, -1, 4)), name)
        .hingedAt({0, car.shape().deckHeight(0.5f, hingeZ) - 0.04f, hingeZ});
}

void addHumps(Coachwork& car, Part& part, float length, float height) {
    constexpr float kX = 0.37f;
    std::vector<Path> sections;
    // Each station holds the share of the length, counted backwards, and the share of the height.
    // They run from the flat tail to the front, which is slightly lower than the crest.
    for (const Vec2 station : {Vec2(1, 0), Vec2(0.6f, 0.5f), Vec2(0.25f, 0.88f), Vec2(0.04f, 1), Vec2(0, 0.85f)}) {
        const float z = car.design().cockpitEnd - 0.01f - station.x * length;
        Path& section = sections.emplace_back();
        for (const Vec2 point : arc({0, 0}, 1, -90, 90, 6)) {
            // At most 0.23 to either side of 0.37, so x stays between 0.14 and 0.6 and the hump
            // keeps clear of its mirrored twin.
            const float x = kX + point.x * lerp(0.12f, 0.23f, station.y);
            // The edges start 0.005 below the deck so that no gap shows. The root makes the hump
            // fuller, with half the arc's height giving 71% of the hump's; `abs` keeps a tiny
            // negative value at the arc's ends from turning into NaN.
            section.emplace_back(
                x, car.shape().deckHeight(x, z) - 0.005f + std::sqrt(std::abs(point.y)) * height * station.y, z);
        }
    }
    part.mirrored(coats::kPaint).loft(sections, {.creaseAngle = 60});
    // Closes the open front end; the points are reversed so that the face looks forwards.
    part.mirrored(coats::kPiano).polygon({sections.back().rbegin(), sections.back().rend()});
}

}  // namespace kb::designs
