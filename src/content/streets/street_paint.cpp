/*
 * Paints each carriageway's own half of the road, from its start to its stop line, then the lines
 * inside the junctions. Positions are a distance along the carriageway and an offset to the right
 * of the road's middle, so a negative offset lies on the other direction's side. What both
 * directions share must be painted by one of them only. Arrows and guide lines are read from the
 * junctions' movements, so they change with the lanes' lawful turns.
 */
#include "content/roads/markings.h"
#include "content/scenery/ground.h"
#include "content/scenery/signs.h"
#include "content/streets/kerb_lines.h"
#include "content/streets/street_surfaces.h"

namespace kb {
namespace {

constexpr LineStyle kShortDashes{.dash = 1, .gap = 1};

/// Where its lines begin: behind the zebra crossing, level with the other direction's stop line.
float linesFrom(const Carriageway& way) {
    // The opposite stop line is measured from the other end: on 200 m of road, one at 170 there is
    // at 30 here.
    return way.length() - way.opposite().stopLine();
}

void paintCentre(Scenery& scenery, const Carriageway& way) {
    const float half = way.medianWidth() / 2, stop = way.stopLine();
    if (!way.median()) {
        // Both directions share this line, so only the forward one paints it. With a median, each
        // paints the edge on its own side.
        if (way.forwards) paintLine(scenery, way.line({linesFrom(way), stop}, 0), lines::kCentre);
        return;
    }
    const Stretch median = *way.median();
    paintLine(scenery, way.line(median, half), lines::kYellow);
    if (!way.turnLane()) return;

    // The centre line swings across the median, which opens the lane for turning left.
    const float opened = median.to + Carriageway::kTurnLaneTaper / 2;
    const bool uTurn = way.road.uTurn && way.forwards;
    // Where U-turns are allowed, the centre line stops at the window, and short dashes take over
    // up to the stop line.
    const float solidTo = uTurn ? way.uTurnWindow().from : stop;
    paintLine(scenery, {way.at(median.to, half).position, way.at(opened, -half).position}, lines::kYellow);
    paintLine(scenery, way.line({median.to, solidTo}, -half), lines::kCentre);
    if (uTurn) paintLine(scenery, way.line({solidTo, stop}, -half), {.width = 0.35f, .dash = 0.6f, .gap = 0.6f});
    paintLine(scenery, way.line({median.to, stop - Carriageway::kSolidLength}, half), lines::kLane);
    paintLine(scenery, way.line({stop - Carriageway::kSolidLength, stop}, half));
}

void paintLanes(Scenery& scenery, const Carriageway& way) {
    const float stop = way.stopLine(), solidFrom = stop - Carriageway::kSolidLength;
    for (int lane = 1; lane < way.lanes(); ++lane) {
        const float offset = way.laneOffset(lane) + kLaneWidth / 2;
        paintLine(scenery, way.line({linesFrom(way), solidFrom}, offset), lines::kLane);
        paintLine(scenery, way.line({solidFrom, stop}, offset));
    }
    // The yellow line at the kerb forbids stopping, so it breaks off for each lay-by.
    const float edge = way.kerbOffset() - 0.45f;
    // Moves along the kerb from bay to bay, so it needs baysOf's order. A bay from 100 to 130
    // breaks the yellow line from 92 to 138, tapers included, with short dashes across its mouth.
    // A bay shallower than a lane is passed over, and the yellow line runs on beside it.
    float from = linesFrom(way);
    for (const auto& [stretch, depth] : baysOf(way)) {
        if (depth < kLaneWidth) continue;
        const Stretch mouth{stretch.from - kBayTaper, stretch.to + kBayTaper};
        if (from < mouth.from) paintLine(scenery, way.line({from, mouth.from}, edge), lines::kYellow);
        paintLine(scenery, way.line(stretch, way.kerbOffset()), kShortDashes);
        from = mouth.to;
    }
    if (from < stop) paintLine(scenery, way.line({from, stop}, edge), lines::kYellow);
}

// Gives nothing for a lane that no movement starts from, and the caller then paints no arrow
// there. If a lane may go all three ways, the arrow shows straight and left.
std::optional<Arrow> arrowFor(const Carriageway& way, int lane) {
    const auto may = [&](Instruction::Code turn) {
        return std::ranges::any_of(way.to.movements, [&](const Movement& each) {
            return each.in == &way && each.inLane == lane && each.turn == turn;
        });
    };
    const bool left = may(Instruction::Left), right = may(Instruction::Right);
    if (may(Instruction::Straight)) return left ? Arrow::StraightLeft : right ? Arrow::StraightRight : Arrow::Straight;
    if (left) return right ? Arrow::LeftRight : Arrow::Left;
    return right ? std::optional(Arrow::Right) : std::nullopt;
}

void paintApproach(Scenery& scenery, const Carriageway& way) {
    const float stop = way.stopLine(), half = way.medianWidth() / 2;
    // With a turning lane the approach reaches across the median to its far edge, so the stop line
    // is longer and its middle lies further left.
    const float left = way.turnLane() ? -half : half, right = way.kerbOffset();
    if (way.to.plan.kind == JunctionKind::Roundabout) {
        const float giveWay = way.open().to;
        paintLine(scenery, {way.at(giveWay, left).position, way.at(giveWay, right).position},
                  {.width = 0.4f, .dash = 0.6f, .gap = 0.5f});
        for (int lane = 1; lane <= way.lanes(); ++lane)
            paintWords(scenery.at(way.at(stop - 3, way.laneOffset(lane))), "양보");
    }
    if (!way.to.signalled()) return;

    paintStopLine(scenery.at(way.at(stop, (left + right) / 2)), right - left);
    if (way.to.hasZebra(way.to.armOf(way)))
        paintZebra(scenery.at(way.at(way.zebra())), 2 * right - 1, Carriageway::kZebraWidth);
    for (int lane = way.turnLane() ? Carriageway::kTurnLane : 1; lane <= way.lanes(); ++lane) {
        const auto before = [&](float metres) { return scenery.at(way.at(stop - metres, way.laneOffset(lane))); };
        const std::optional<Arrow> arrow = arrowFor(way, lane);
        const bool uTurn = lane == Carriageway::kTurnLane && way.road.uTurn && way.forwards;
        if (arrow) paintArrow(before(7), *arrow);
        // On a U-turn lane, the arrow further back shows the U-turn and the nearer one the lane's
        // ordinary turn.
        if (arrow) paintArrow(before(32), uTurn ? Arrow::UTurn : *arrow);
        paintDiamond(before(50));
    }
}

void paintSchoolZone(Scenery& scenery, const Carriageway& way) {
    // The plan gives one zone for the whole road; here it is needed in this direction's own
    // distances. The caller must have checked that there is one.
    const Stretch zone = way.own(*way.road.schoolZone);
    for (const paths::Piece& piece : paths::band(way.line(zone, 0), {0, 0}, {way.kerbOffset() - 0.35f, 0}))
        addCoating(scenery, {piece.corners.begin(), piece.corners.end()}, colorOf(Surface::SchoolRed));
    for (int lane = 1; lane <= way.lanes(); ++lane) {
        const Site entry = scenery.at(way.at(zone.from, way.laneOffset(lane)));
        paintWords(entry.at(kForward * 5.0f), "어린이");
        paintWords(entry.at(kForward * 10.0f), "보호구역", 3);
        addStencil(entry.at(kForward * 22.0f), Sign::Limit30, {2.4f, 4.5f});
    }
}

void paintBusStop(Scenery& scenery, const Carriageway& way, float along) {
    const Site stop = scenery.at(way.at(along - 7, way.laneOffset(way.lanes()) - 0.15f));
    paintBay(stop, {2.7f, 18}, false, kBluePaint);
    paintWords(stop, "버스", 2.2f);
}

/// Dotted lines lead the left turns across.
void paintJunction(Scenery& scenery, const Junction& junction) {
    if (junction.plan.kind == JunctionKind::Roundabout)
        paintLine(scenery, paths::arc(junction.centre(), Junction::kIslandRadius + 0.7f, 0, 360), lines::kYellow);
    if (!junction.signalled()) return;
    for (const Movement& movement : junction.movements) {
        // Skips the second left-turn lane of a T-junction's stem, so each approach gets a single
        // guide line.
        if (movement.turn != Instruction::Left || movement.inLane > 1) continue;
        // Drops the stop line, the path's first point, so that the dots start with the curve and
        // not across the zebra crossing.
        const Path turn(movement.path.begin() + 1, movement.path.end());
        paintLine(scenery, paths::offset(turn, kLaneWidth / 2), {.width = 0.12f, .dash = 0.6f, .gap = 1.2f});
    }
}

}  // namespace

void paintStreets(Scenery& scenery, const StreetNetwork& streets) {
    for (const Carriageway& way : streets.carriageways()) {
        paintCentre(scenery, way);
        paintLanes(scenery, way);
        paintApproach(scenery, way);
        if (way.road.schoolZone) paintSchoolZone(scenery, way);
        if (way.busStop()) paintBusStop(scenery, way, *way.busStop());
    }
    for (const Junction& junction : streets.junctions()) paintJunction(scenery, junction);
}

}  // namespace kb
