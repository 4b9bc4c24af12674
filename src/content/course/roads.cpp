// The course's surfaces and its paint.

#include "content/course/builders.h"
#include "content/roads/markings.h"
#include "content/roads/paving.h"

namespace kb::course {
namespace {

// Lays the ground of the course and paints it, working from the outside in: asphalt and grass,
// kerbs and lawns, the hill, the crossing, the sections and finally the arrows. The asphalt is one
// slab under the whole ring, and the lawns are islands set on it, so the roads are simply what the
// islands leave free. Most paint is placed through a Site that faces the way of travel, with z
// forwards and x to the right, so one set of offsets serves lanes of different headings.
constexpr LineStyle kEdge{.color = kYellowPaint, .width = 0.18f};
constexpr float kPaintWidth = kLaneWidth - 0.4f;

void addSurfaces(Scenery& scenery, const Bay& bay, const std::optional<Gate>& gate) {
    constexpr float kFootway = 2.2f, kVerge = 10, kReach = 420;
    const Vec2 origin(kCrossing.x, kCrossing.z);
    // From the middle lines to the kerb is 5.2 m; the extra 0.5 m lets the asphalt run under the
    // kerb. In plan terms x goes from -39.7 to 63.7.
    const auto [min, max] = grown({origin + Vec2(kWest, kSouth), origin + Vec2(kEast, kNorth)}, kHalfRoad + 0.5f);
    addGround(scenery, {min, max}, Surface::Asphalt);
    // With a gate the fields stop at its south, which must lie beyond the asphalt's edge at z =
    // -85.7, or the southern field would turn inside out.
    const float south = gate ? origin.y + gate->south : min.y - kReach;
    // West and east run the full length, and south and north fill in between them, so no two
    // fields overlap.
    const Rect fields[] = {{{min.x - kReach, south}, {min.x, max.y + kReach}},
                           {{max.x, south}, max + kReach},
                           {{min.x, south}, {max.x, min.y}},
                           {{min.x, max.y}, {max.x, max.y + kReach}}};
    // A road that comes in through the gate lies on the field before it, which is kept a little lower.
    for (const Rect& field : fields) addGround(scenery, field, Surface::Grass, gate ? -0.05f : 0);

    const Path outer = gate ? outerKerb(*gate, 0) : outerKerb();
    addPavement(scenery, outer, kFootway);
    // A bank down from the footway, which also hides the corners of the asphalt.
    for (const paths::Piece& piece : paths::band(outer, {kFootway, kKerbHeight}, {kVerge, 0.04f})) {
        addPatch(scenery, {piece.corners.begin(), piece.corners.end()}, Surface::Grass);
    }
    // The road lies to the left of both the outer kerb and the lawns, so a negative offset moves
    // the line onto the asphalt in either case.
    paintLine(scenery, paths::offset(outer, -kShoulder), kEdge);
    for (const Path& lawn : lawns(bay)) {
        addIsland(scenery, lawn, Surface::Grass);
        paintLine(scenery, paths::offset(lawn, -kShoulder), kEdge);
    }
    for (const Path& line : centreLines()) paintLine(scenery, line, kEdge);
}

/// Fills the lane from the site onwards.
void coatLane(const Site& site, float length, Color color) {
    const float x = kPaintWidth / 2;
    addCoating(site.scenery(),
               {site.point({-x, 0, 0}), site.point({-x, 0, length}), site.point({x, 0, length}), site.point({x, 0, 0})},
               color);
}

void addHillRoad(Scenery& scenery) {
    const Path profile = hillProfile();
    addRamp(scenery, profile, 2 * kHalfRoad);
    for (const float right : {-kLaneWidth, 0.0f, kLaneWidth}) paintLine(scenery, paths::offset(profile, right), kEdge);
    // The coat is one flat quad that starts at the pose 6 m up and follows its pitch for 9 m. The
    // box must therefore end before the slope does at kHillClimb: 15 against 18.
    coatLane(scenery.at(onHill(kHillBoxFrom)), kHillBoxTo - kHillBoxFrom, colorOf(Surface::SchoolRed));
    for (const float along : {kHillBoxFrom, kHillBoxTo}) paintStopLine(scenery.at(onHill(along)), kPaintWidth);
    paintWords(scenery.at(onHill(kHillBoxTo - 3.5f)), "정지");
}

void paintCrossing(Scenery& scenery) {
    for (const Heading heading : {North, East, South, West}) {
        const Site middle = scenery.at(onRoad(0, 0, heading));
        paintStopLine(middle.at({kLaneWidth / 2, 0, -kJunction}), kPaintWidth);
        paintZebra(middle.at({0, 0, 3 - kJunction}), 2 * kLaneWidth, 3);
    }
}

void paintSections(Scenery& scenery, const Bay& bay) {
    const Site start = scenery.at(inLane(kWest, kStart, South));
    // The lane heads south, so forwards lowers z: the green runs from z = 30 to 22, the line
    // closes it at 22 and the word follows at 18.5.
    coatLane(start.at(kForward * -4.0f), 8, colorOf(Surface::FloorGreen));
    paintStopLine(start.at(kForward * 4.0f), kPaintWidth);
    paintWords(start.at(kForward * 7.5f), "출발");
    const Site finish = scenery.at(inLane(kWest, kFinish, South));
    paintStopLine(finish, kPaintWidth);
    paintWords(finish.at(kForward * -4.0f), "종료");

    const Site fast = scenery.at(inLane(kEast, kFastFrom, North));
    coatLane(fast, kFastTo - kFastFrom, rgb(0x4F7FB8));
    for (const float along : {0.0f, kFastTo - kFastFrom}) paintStopLine(fast.at(kForward * along), kPaintWidth);
    paintWords(fast.at(kForward * 5.0f), "가속");
    paintWords(fast.at(kForward * (kFastTo - kFastFrom - 4)), "감속");

    const Site mouth = scenery.at(onRoad(Bay::kX, Bay::kMouth, South));
    // Keeps the coat 0.1 m inside the bay's lines: 3.8 m wide and 7.4 m deep for the default bay.
    // Facing south from the mouth, forwards leads into the bay.
    const float x = bay.width / 2 - 0.1f, back = bay.depth - 0.1f;
    addCoating(scenery,
               {mouth.point({-x, 0, 0}), mouth.point({-x, 0, back}), mouth.point({x, 0, back}), mouth.point({x, 0, 0})},
               colorOf(Surface::FloorGreen));
    paintStopLine(mouth.at(kForward * (bay.depth - 2.2f)), 2 * x);
    paintWords(mouth.at(kForward * 2.6f), "주차", 2.2f);
    paintLine(scenery, {plan(kParkingFrom, kNorth), plan(kParkingTo, kNorth)}, lines::kGuide);
}

/// Arrows before each junction, and a dotted line through it.
void paintDirections(Scenery& scenery) {
    const std::pair<Pose, Arrow> arrows[] = {
        {inLane(kWest, 9, South), Arrow::Straight},   {inLane(kWest, -10, South), Arrow::Straight},
        {inLane(-16, kSouth, East), Arrow::Left},     {inLane(0, -44, North), Arrow::Straight},
        {inLane(0, -20, North), Arrow::Straight},     {inLane(0, 40, North), Arrow::Right},
        {inLane(0, 61, North), Arrow::Right},         {inLane(39, kNorth, East), Arrow::Straight},
        {inLane(kEast, 34, South), Arrow::Right},     {inLane(kEast, 19, South), Arrow::Right},
        {inLane(36, 0, West), Arrow::Left},           {inLane(20, 0, West), Arrow::Left},
        {inLane(0, -44, South), Arrow::Left},         {inLane(0, -60, South), Arrow::Left},
        {inLane(28, kSouth, East), Arrow::Straight},  {inLane(kEast, -45, North), Arrow::Straight},
        {inLane(kEast, -16, North), Arrow::Straight}, {inLane(18, kNorth, West), Arrow::Straight},
    };
    for (const auto& [place, arrow] : arrows) paintArrow(scenery.at(place), arrow);

    constexpr float j = kJunction;
    // Both ends must lie on the route, in the order of travel. The heading matters because it
    // picks the lane: the route passes x = 0, z = -66 twice, northwards at x = 2.25 and southwards
    // at x = -2.25, and alongRoute() tells the two apart by which is nearer.
    const std::pair<Pose, Pose> turns[] = {
        {inLane(-j + 2, kSouth, East), inLane(0, kSouth + j, North)},
        {inLane(0, kNorth - j, North), inLane(j, kNorth, East)},
        {inLane(kEast, j, South), inLane(kEast - j, 0, West)},
        {inLane(j - 5, 0, West), inLane(0, 5 - j, South)},
        {inLane(0, kSouth + j, South), inLane(j, kSouth, East)},
    };
    for (const auto& [from, to] : turns) {
        paintLine(scenery, paths::slice(route(), alongRoute(from.position), alongRoute(to.position)),
                  {.color = kBluePaint, .width = 0.4f, .dash = 1.2f, .gap = 0.7f});
    }
}

}  // namespace

// The bay must be the one given to addSigns(), and the gate the one given to addSurroundings(), or
// the signs and the fence will not match the kerbs.
void addRoads(Scenery& scenery, const Bay& bay, std::optional<Gate> gate) {
    addSurfaces(scenery, bay, gate);
    addHillRoad(scenery);
    paintCrossing(scenery);
    paintSections(scenery, bay);
    paintDirections(scenery);
}

}  // namespace kb::course
