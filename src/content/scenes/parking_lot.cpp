/*
 * Lays out all that a vehicle can reach in the car park. addLot() puts down the ground, goes
 * through the table of bays letter by letter, and then adds islands, the roofed part, the ramp,
 * the cone yard, paint, signs, the gate and the enclosure. The helpers share no state except the
 * scenery that they add to; what holds them together is the measures in the layout header and
 * numbers here that were fitted to its rows. If a row moves, the islands, pillars, footways and
 * signs beside it must move too.
 */
#include "content/roads/markings.h"
#include "content/roads/paving.h"
#include "content/scenery/barriers.h"
#include "content/scenery/furniture.h"
#include "content/scenery/parked_cars.h"
#include "content/scenery/shapes.h"
#include "content/scenes/parking.h"
#include "content/scenes/parking_layout.h"

namespace kb::parking {
namespace {

// Lifts what stands on an island or footway to the top of the kerb.
constexpr Vec3 kOnKerb{0, kKerbHeight, 0};

// The outline is made round the origin and then carried into the scenery's space corner by corner,
// because addCoating() takes no site. That way a turned site gets a turned coat.
void coat(const Site& site, Vec2 size, Color color) {
    Path outline = paths::loop({-size / 2.0f, size / 2.0f});
    for (Vec3& corner : outline) corner = site.point(corner);
    addCoating(site.scenery(), outline, color);
}

void addBay(Scenery& scenery, const Bay& bay, BayKind kind, char use) {
    const Site site = scenery.at(bay.center, bay.heading);
    Random random = site.random();
    // Bays along a kerb are entered sideways, so they get no wheel stops, and their cars are not
    // turned round.
    const bool alongKerb = kind == BayKind::Parallel || kind == BayKind::LargeParallel;
    paintBay(site, bay.size, !alongKerb);
    // In a bay of 5.4 m the stops lie 2.7 - 0.65 = 2.05 m ahead of the middle, at the end where
    // the nose goes.
    if (!alongKerb && kind != BayKind::Large) addWheelStops(site.at(kForward * (bay.size.y / 2 - 0.65f)));

    // The letters of BayRow::bays are sorted out here. '*' falls through to the last branch like
    // '.', so the bay that freeBay() gives stays empty.
    if (use == 'W' || use == 'E') {
        coat(site, bay.size, use == 'W' ? rgb(0x2F78D8) : rgb(0x3FA862));
        addStencil(site.at(-kForward), use == 'W' ? Sign::WheelchairMark : Sign::ChargingMark, {1.7f, 1.9f});
    } else if (std::isdigit(use)) {
        // Nobody parks quite straight, and most people back in.
        const float turn = kind != BayKind::Angled && !alongKerb && random.chance(0.6f) ? 180 : 0;
        // At most 8 cm to the side, and a turn of one degree either way in the next line, which
        // keeps the car within its lines.
        const Vec3 off(random.range(-0.08f, 0.08f), 0, 0);
        // The digit is the enum's value, so '4' is the TrafficKind with value 4. Reordering that
        // enum changes the parked cars.
        addParkedCar(site.at(off, turn + random.range(-1, 1)), static_cast<TrafficKind>(use - '0'));
    } else if (random.chance(0.5f)) {
        addStencil(site.at(kForward * 0.6f, random.range(0, 360)), Sign::Stain, Vec2(random.range(1, 1.9f)));
    }
}

void addLawnIsland(Scenery& scenery, const Rect& area) {
    addIsland(scenery, paths::loop(area, 1), Surface::Grass);
}

void addIslands(Scenery& scenery) {
    // These close both ends of the double row of ten bays, which reaches from x = -36.85 to -9.85.
    // Its two depths of 5.4 m run from z = -26 to -15.2, just like the islands.
    for (const float x : {-38.2f, -8.5f}) {
        addLawnIsland(scenery, {{x - 1.2f, -26}, {x + 1.2f, -15.2f}});
        addTwinLamp(scenery.at(kOnKerb + Vec3(x, 0, -20.6f)));
        for (const float z : {-24.2f, -17.0f}) addTree(scenery.at(kOnKerb + Vec3(x, 0, z)), Tree::Cherry);
        for (const float z : {-22.3f, -18.9f}) addShrub(scenery.at(kOnKerb + Vec3(x, 0, z)));
    }
    for (const float x : {8.0f, 30.1f}) {
        addLawnIsland(scenery, {{x - 1.3f, -22}, {x + 1.3f, 25}});
        int count = 0;
        // A plant or lamp each 2.6 m or so, in a cycle of six: a tree second, a lamp fifth and
        // shrubs between. Trees are thus about 15.6 m apart, with a lamp halfway.
        for (const Pose& pose : paths::every({{x, kKerbHeight, -22}, {x, kKerbHeight, 25}}, 2.6f)) {
            const Site site = scenery.at(pose);
            switch (count++ % 6) {
                case 1: addTree(site, x < 10 ? Tree::Zelkova : Tree::Pine); break;
                case 4: addTwinLamp(site); break;
                // `count` has already gone up here, so places 0 and 2 of the cycle get azaleas, 3
                // and 5 green shrubs.
                default: addShrub(site, 1.5f, count % 2 ? kAzalea : kShrubGreen);
            }
        }
    }
}

/// The roof has only an underside, so that the view from above still shows the car beneath it.
void addRoofedPart(Scenery& scenery) {
    constexpr float kClearance = 4.2f;
    constexpr float kFascia = 1.1f;
    constexpr Color kConcrete = rgb(0xEEECE6);
    const Vec2 size = kRoofed.size();
    const Site site = scenery.at({kRoofed.center().x, 0, kRoofed.center().y});
    coat(site, size, colorOf(Surface::FloorGreen));
    site.shade(size - 1.0f, 1.6f, 0.25f);

    // Turned upside down at 4.8 m, so that floor() faces downwards and up in this site means down
    // in the world. Everything drawn on `ceiling` hangs from it.
    const Site ceiling = site.at(kUp * (kClearance + 0.6f), euler(180, 0, 0));
    // The picture repeats every 3 m, whatever the size of the roof.
    ceiling.draw(Skin::Masonry, kConcrete).floor(kZero, size, {{0, 0}, size / 3.0f});
    // These fall on the lines between bays: counted from the western end, after 0, 3, 7 and 10
    // bays of 2.7 m. Other values would put pillars in the middle of a bay.
    for (const float x : {-13.5f, -5.4f, 5.4f, 13.5f}) {
        // Beams that hang 0.5 m from the ceiling and so end at 4.3 m, above the clearance.
        shapes::block(ceiling.draw(Skin::Fixture, kConcrete), kRight * x, {0.35f, 0.5f, size.y - 0.4f});
        for (const float z : {-9.85f, -5.2f, 5.2f, 9.85f}) {
            const Site pillar = site.at({x, 0, z});
            constexpr Vec3 kPillar{0.45f, kClearance + 0.6f, 0.45f};
            shapes::block(pillar.draw(Skin::Fixture, kConcrete), kZero, kPillar);
            // A band 1.5 cm proud of the pillar on each side, so that the two surfaces do not
            // flicker. It reaches from 1.7 to 2.5 m, with the letter at its middle.
            shapes::block(pillar.draw(Skin::Fixture, rgb(0xF0862A)), kUp * 1.7f, {0.48f, 0.8f, 0.48f});
            for (const float turn : {0, 90, 180, 270}) {
                const Site face = pillar.at(kZero, turn);
                shapes::panel(face.draw(Skin::Signs), {0, 0.55f, -0.24f}, {0.48f, 1}, pictureOf(Sign::HazardStripes));
                // Row A is the southern one, row B the northern.
                face.write(z < 0 ? "A" : "B", {0, 2.1f, -0.24f}, {0.4f, 0.45f}, kWhite);
            }
            pillar.solid(kZero, kPillar);
            pillar.blot({1.6f, 1.6f}, 0.4f);
        }
    }
    for (const float x : {-9.5f, -2.0f, 2.0f, 9.5f}) {
        // In the ceiling's space 0.06 is 6 cm below it, which keeps the lamps clear of the
        // surface.
        for (const float z : {-7, 0, 7}) ceiling.draw(Skin::Lamp, rgb(0xFFFFF4)).floor({x, 0.06f, z}, {1.5f, 0.22f});
    }
    for (const float turn : {0, 90, 180, 270}) {
        // After a quarter turn the length and depth of the roof change places: the sides facing
        // east and west are 20.5 m long and lie 14.5 m from the middle.
        const Vec2 side = static_cast<int>(turn) % 180 ? Vec2(size.y, size.x) : size;
        // Turns first and then steps outwards along the turned axis. In a single step the offset
        // would not follow the turn.
        const Site fascia = site.at(kUp * (kClearance + kFascia / 2), turn).at(-kForward * (side.y / 2));
        // Each end sticks out 14 cm, just less than the 15 cm of its neighbour's outer half. That
        // fills the corner without two faces in one plane.
        fascia.draw(Skin::Fixture, rgb(0x23579E)).box(kZero, {side.x + 0.28f, kFascia, 0.3f});
        // The height in the words repeats kClearance by hand, so change them together. The
        // fascia's lower edge is at that same 4.2 m.
        fascia.write("P  실내 주차장   높이 4.2m", -kForward * 0.15f, {16, 0.62f}, kWhite);
    }
    for (const float x : {-8, 8}) paintArrow(site.at(kRight * x, -90), Arrow::Straight, 4);
}

void addPracticeRamp(Scenery& scenery) {
    const Path way = ramp();
    addRamp(scenery, way, kRampWidth, Surface::SchoolRed);
    for (const float side : {-1.0f, 1.0f})
        paintLine(scenery, paths::offset(way, side * (kRampWidth / 2 - 0.3f)), lines::kYellow);
    // A site halfway up the southern slope and tilted with it, so that paint laid on its ground
    // lies on the slope. Its forward axis points uphill.
    const Site slope = scenery.at({lerp(kRampFoot, kRampCrest, 0.5f), lookRotation(kRampCrest - kRampFoot)});
    // The slope is about 15.1 m long, so 4 m past its middle leaves some 3.5 m to the crest: a car
    // stops and starts again on the incline.
    paintStopLine(slope.at(kForward * 4.0f), kRampWidth - 0.8f);
    paintWords(slope.at(kForward * 1.4f), "정지");
    paintArrow(scenery.at(kRampFoot - kForward * 3.5f), Arrow::Straight, 4);
    // The 10% comes from the ramp's points, 1.5 m up over 15 m, and has to be changed with them.
    addSign(scenery.at(kRampFoot + Vec3(-4.7f, kKerbHeight, -1)), Sign::Slope, "경사로 10%");
}

void addConeYard(Scenery& scenery) {
    // Turned so that forward is west: the long side of 33 m runs from x = -40.5 to -7.5.
    const Site yard = scenery.at({-24, 0, -1.5f}, -90);
    constexpr Vec2 kYardSize{11, 33};
    coat(yard, kYardSize, rgb(0x5F7F9E));
    paintBay(yard, kYardSize, false);
    // Five cones 7 m apart, from -14 to 14, for weaving between. The ring under each one still
    // marks its place once the cone has been knocked away.
    for (int i = -2; i <= 2; ++i) {
        const Site spot = yard.at(kForward * (7.0f * i));
        paintLine(spot, paths::arc(kZero, 0.45f, 0, 360), {.color = kYellowPaint, .width = 0.08f});
        addCone(spot);
    }
    // Six cones, three on each side of the bay painted below. That one is 2.8 m wide, so they
    // stand 0.3 m outside its lines.
    for (const float x : {-1.7f, 1.7f}) {
        for (const float z : {-2.6f, 0.0f, 2.6f}) addCone(scenery.at({61 + x, 0, 38 + z}));
    }
    paintBay(scenery.at({61, 0, 38}), {2.8f, 5.4f}, true, kYellowPaint);
}

/// Green footways before the outer rows of bays, and the marks of use that keep so much asphalt from looking new.
void paintSurface(Scenery& scenery) {
    for (const float z : {-39.9f, 39.9f}) {
        // Each strip is as long as the row behind it, 14 bays of 2.7 m, and centred on it. It ends
        // 0.1 m before the bays.
        for (const float x : {-28.45f, 28.55f}) coat(scenery.at({x, 0, z}), {37.8f, 1.4f}, rgb(0x5A9C74));
    }
    // Marks both edges of the ring's aisle, 8.4 m apart.
    for (const float side : {-4.2f, 4.2f})
        paintLine(scenery, paths::offset(paths::loop(kRing, 12), side), {.dash = 1.5f, .gap = 2});
    for (const Vec3 spot : {Vec3(-4.5f, 0, -6), Vec3(4.6f, 0, -15), Vec3(-44, 0, 12), Vec3(22, 0, -31), Vec3(46, 0, 9)})
        addStencil(scenery.at(spot), Sign::Manhole, {0.9f, 0.9f});
    for (const Pose& pose : paths::every(paths::loop(kRing, 12), 23)) {
        // Drawn from the site before it is moved, since the move itself needs a random number.
        Random random = scenery.at(pose).random();
        const Site spot = scenery.at(pose).at(kRight * random.range(-3, 3));
        if (random.chance(0.5f)) {
            coat(spot, {random.range(1.5f, 3), random.range(3, 7)}, colorOf(Surface::Asphalt).shaded(0.91f));
        } else {
            addStencil(spot, Sign::Stain, {2, 4}, kWhite.withAlpha(0.4f));
        }
    }
    // A line of drains beside the eastern island, whose kerb is at x = 6.7.
    for (const float z : {-18, -4, 10}) addStencil(scenery.at({6.1f, 0, z}), Sign::Drain, {0.5f, 0.7f});
}

void paintAisles(Scenery& scenery) {
    // Reversed to run anticlockwise, the way the traffic goes. The arrows take their heading from
    // the path, so without it they would all point against it.
    const Path ring = paths::reversed(paths::loop(kRing, 12));
    for (const Pose& pose : paths::every(ring, 31)) paintArrow(scenery.at(pose), Arrow::Straight);
    for (const float z : {-12, 12}) paintArrow(scenery.at({19, 0, z}), Arrow::Straight, 4);
    paintLine(scenery, {{0, 0, -26}, {0, 0, 26}}, {.color = kYellowPaint, .dash = 3, .gap = 2.2f});

    // Lies at z = 0 in the northbound lane, so each forward offset below is simply a z.
    const Site lane = scenery.at({kStart.position.x, 0, 0});
    paintArrow(lane.at(kForward * -12.0f), Arrow::StraightLeft);
    paintWords(lane.at(kForward * 3.0f), "천천히", 3.4f);
    paintArrow(lane.at(kForward * 20.0f), Arrow::Left);
    paintStopLine(lane.at(kForward * 26.0f), 5);
    // The lane the other way, mirrored in x and turned south, so here an offset of 14 is z = -14.
    const Site wayOut = scenery.at({-kStart.position.x, 0, 0}, 180);
    paintArrow(wayOut.at(kForward * -10.0f), Arrow::Straight);
    paintWords(wayOut.at(kForward * 14.0f), "출구");
    paintArrow(wayOut.at(kForward * 21.0f), Arrow::StraightLeft);

    paintZebra(scenery.at({0, 0, kRing.max.y}, 90), 10, 5);
    // Fills the gap between the two northern rows of bays, as deep as they are, to keep the
    // entrance free.
    paintHatching(scenery.at({0, 0, 43.4f}), {18.6f, 5.4f});
    paintWords(scenery.at({52.5f, 0, -2}, 90), "대형", 3.2f, kYellowPaint);
    for (const float share : {0.4f, 0.7f, 0.9f})  // between the arrows
        paintHump(scenery.at(paths::poseAt(ring, share * paths::lengthOf(ring))), 8);
}

void addSignposts(Scenery& scenery) {
    addSign(scenery.at({7.3f, kKerbHeight, -12}), Sign::Limit10, "서행");
    // The roofed part lies to the left of the avenue, hence -90; the parallel bays are reached by
    // going on ahead.
    addGuideSign(scenery.at({8, kKerbHeight, 1.5f}), {{"실내 주차", "Roofed", -90}, {"평행 주차", "Parallel", 0}});
    addSign(scenery.at({7.3f, kKerbHeight, 24}), Sign::TurnLeft, "일방통행");
    addSign(scenery.at({8, kKerbHeight, -21.2f}), Sign::Parking, "사선 주차");
    // Stands 0.7 m outside the kerb and is turned to be read by someone driving south.
    addSign(scenery.at({kLot.min.x - 0.7f, kKerbHeight, 36}, 180), Sign::Parking, "평행 주차");
    addSign(scenery.at({kLot.max.x + 0.7f, kKerbHeight, -2}, 90), Sign::Parking, "대형 차량");
    // Each stands between a pair of 'W' bays: the western pair has its middles at x = -13.6 and
    // -10.9. If the letters move, so must these.
    for (const float x : {-12.2f, 12.4f}) addSign(scenery.at({x, kKerbHeight, 47.1f}), Sign::Wheelchair);
}

void addGate(Scenery& scenery, bool open) {
    constexpr float kHalf = kGateWidth / 2;
    // Turned south, so that forward is the way out and right is west.
    const Site gate = scenery.at(kExit, 180);
    // Builds the gate from two halves, each with one pillar and a board for its own direction.
    // Turn 0 is what leaving drivers read, 180 what arriving ones do.
    for (const float turn : {0, 180}) {
        const Site side = gate.at(kZero, turn);
        shapes::block(side.draw(Skin::Fixture, rgb(0xEEECE6)), {kHalf + 1.1f, 0, 0}, {0.6f, 6.8f, 0.6f});
        // The board is 12.6 m wide and just fits between the pillars, whose inner faces are 6.3 m
        // from the middle. Its destination has no bearing, so the words are set large and without
        // an arrow.
        addRouteBoard(side.at({0, 5.6f, -0.1f}),
                      {turn ? Destination{"한빛마트 주차장", "Car park"} : Destination{"나가는 곳", "Exit"}},
                      {kGateWidth + 1.6f, 1.9f});
    }
    addBooth(gate.at({kHalf + 3.4f, kKerbHeight, 0}), "요금소");
    paintStopLine(gate.at(-kForward * 4.5f), kGateWidth);
    // Both barriers share one line across the road: the step forward comes before the turn, the
    // step to the side after it. Each arm is 5.1 m long and starts 5.2 m out, so they nearly meet
    // in the middle.
    for (const float turn : {0, 180})
        addBoomBarrier(gate.at(-kForward * 1.6f, turn).at(kRight * (kHalf - 0.3f)), kHalf - 0.4f, open);
}

/// A hedge and a railing on three sides; bollards and planters before the supermarket.
void addEnclosure(Scenery& scenery) {
    constexpr float kSetBack = 1.6f;
    const auto [min, max] = grown(kLot, kSetBack);
    for (const float x : {min.x, max.x}) {
        // From the northern corner down the side and in to the gate, where copysign() picks the
        // end on this side, 1 m beyond the opening.
        Path side{{x, kKerbHeight, max.y},
                  {x, kKerbHeight, min.y},
                  {std::copysign(kGateWidth / 2 + 1, x), kKerbHeight, min.y}};
        // Makes both paths run clockwise, with the lot on their right. Only then do the same
        // negative offsets put hedge and railing on the same side of the edge in east and west.
        if (x < 0) side = paths::reversed(side);
        addHedge(scenery, paths::offset(side, -0.4f));
        addFence(scenery, paths::offset(side, -1.1f), Fence::Railing);
    }
    for (const Pose& pose : paths::every({{min.x, kKerbHeight, max.y}, {max.x, kKerbHeight, max.y}}, 5.4f)) {
        // Takes the position without the heading, so things face north rather than along the row.
        const Site site = scenery.at(pose.position);
        if (std::abs(pose.position.x) > 10) {
            addPlanter(site.at(kForward * 0.35f), 3.6f);
        } else {
            // Three bollards 1.8 m apart fill one step of 5.4 m, so neighbouring groups join into
            // an even row, too close for a car to pass.
            for (const float x : {-1.8f, 0.0f, 1.8f}) addBollard(site.at(kRight * x));
        }
    }
    // It bulges out through the gate, so that a car can reach the portal.
    const float side = kGateWidth / 2, end = kExit.z - 4;
    // The last point repeats the first to close the line. The bulge ends at z = -54, 4 m beyond
    // the middle of the portal.
    addBoundary(scenery, {{min.x, 0, min.y},
                          {min.x, 0, max.y},
                          {max.x, 0, max.y},
                          {max.x, 0, min.y},
                          {side, 0, min.y},
                          {side, 0, end},
                          {-side, 0, end},
                          {-side, 0, min.y},
                          {min.x, 0, min.y}});
}

}  // namespace

void addLot(Scenery& scenery, bool gateOpen) {
    // Reaches 640 m each way, far beyond the lot, so that the town around has ground to stand on.
    addGround(scenery, {Vec2(-640), Vec2(640)}, Surface::Asphalt);
    for (const BayRow& row : bayRows()) {
        // The letter and the place come from the same index, so changing a string in the layout
        // changes both paint and cars here.
        for (std::size_t i = 0; i < row.bays.size(); ++i) addBay(scenery, row.bay(i), row.kind, row.bays[i]);
    }
    addIslands(scenery);
    addRoofedPart(scenery);
    addPracticeRamp(scenery);
    addConeYard(scenery);
    paintSurface(scenery);
    paintAisles(scenery);
    addSignposts(scenery);
    addGate(scenery, gateOpen);
    addEnclosure(scenery);
}

}  // namespace kb::parking
