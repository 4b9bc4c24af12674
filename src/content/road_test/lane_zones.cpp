// What is judged between the crossings: lanes, lines and speed; and what a driver is warned of there.

#include "content/road_test/test_builders.h"
#include "content/sounds/effects.h"
#include "content/streets/kerb_lines.h"
#include "drivescene/messages.h"
#include "judging/road/crossing_judges.h"
#include "judging/road/lane_judges.h"

namespace kb::road_test {
namespace {

/// A car must have left one strip before it touches the next, even at a steep angle.
constexpr float kStripWidth = 0.2f;

void addStrips(const Zones& zones, const Stage& stage) {
    const Carriageway& way = stage.way;
    // To the judges 0 is no lane at all, so where the route uses the turn lane, that is their first.
    const bool usesTurnLane = stage.laneFor(1) == Carriageway::kTurnLane;
    for (int lane = usesTurnLane ? Carriageway::kTurnLane : 1; lane <= way.lanes(); ++lane) {
        const float from = lane == Carriageway::kTurnLane ? way.median()->to : stage.begin;
        zones.add<CharoChange>(way, {from, way.stopLine() - 2}, about(way.laneOffset(lane), kStripWidth)).CharoColl =
            lane + usesTurnLane;
    }
    if (way.road.underpass) {
        // It declares the car to be in lane 2, so only a car in that lane may touch it.
        zones.add<UnderTunnelFreezone>(way, about(way.own(*way.road.underpass).to), about(way.laneOffset(2)));
    }
}

void addLaneLines(const Zones& zones, const Stage& stage) {
    const Carriageway& way = stage.way;
    const float solidFrom = way.stopLine() - Carriageway::kSolidLength;
    for (int lane = way.turnLane() ? Carriageway::kTurnLane : 1; lane < way.lanes(); ++lane) {
        const Stretch line = about(way.laneOffset(lane) + kLaneWidth / 2);
        const float from = lane == Carriageway::kTurnLane ? way.turnLane()->from : stage.begin;
        zones.addLine(PenaltyLine::LaneLine, way, {from, solidFrom}, line);
        zones.addLine(PenaltyLine::SolidLine, way, {solidFrom + 1, way.stopLine()}, line);
    }
}

/// A car is marked once its body is over the paint, not for touching it.
void addCentreLine(const Zones& zones, const Stage& stage) {
    constexpr float kOver = 0.3f;
    const Carriageway& way = stage.way;
    const float from = way.open().from + Carriageway::kZebraWidth + 3;
    const auto add = [&](Stretch along, float offset) {
        if (along.to > along.from) zones.addLine(PenaltyLine::CentreLine, way, along, about(offset));
    };
    if (!way.turnLane()) return add({from, way.stopLine()}, -kOver);

    // An avenue's median is the oncoming turn lane, then planted, then this way's own.
    const float edge = way.medianWidth() / 2;
    const Stretch planted = *way.median();
    add({from, planted.from - 10}, edge - kOver / 2);
    add({planted.from, planted.to - 10}, 0);
    add({planted.to, stage.end() - (stage.turn == Instruction::TurnAround ? 4 : 0)}, -edge - kOver);
}

/// On the pavement, far enough in that a bumper may swing over the kerb.
void addRoadEdge(const Zones& zones, const Stage& stage) {
    constexpr float kOnPavement = 1;
    const Carriageway& way = stage.way;
    const auto add = [&](Stretch along, float kerb) {
        if (along.to > along.from) zones.addLine(PenaltyLine::RoadEdge, way, along, about(kerb + kOnPavement));
    };
    float from = way.open().from + Carriageway::kZebraWidth;
    for (const auto& [stretch, depth] : baysOf(way)) {
        add({from, stretch.from - kBayTaper}, way.kerbOffset());
        add({stretch.from - kBayTaper, stretch.to + kBayTaper}, way.kerbOffset() + depth);
        from = stretch.to + kBayTaper;
    }
    add({from, way.stopLine()}, way.kerbOffset());
}

template <class Zone>
void addChimingZone(const Zones& zones, const Carriageway& way, Stretch along) {
    auto& zone = zones.add<Zone>(way, along, lanesOf(way, 1, way.lanes()));
    zone.SpeedDing = sounds::addSource(zone.object(), SoundEffect::DingDong);
    zone.SchoolExit = sounds::addSource(zone.object(), SoundEffect::Acknowledge);
}

/// Halfway round the outer ring, where a free driver hears a chime above 100.
std::optional<Stretch> speedCheckOf(const Carriageway& way) {
    if (way.road.schoolZone || way.road.kind != RoadKind::Ring || !way.from.plan.name.starts_with('B')) return {};
    return about(way.length() / 2, 120);
}

/// Across the way, that many metres before a place, but not before the way leaves its junction.
void warn(const Zones& zones, const Carriageway& way, float place, int phrase) {
    constexpr float kNotice = 80;  // metres: four seconds at 70
    const float at = std::max(place - kNotice, way.open().from + Carriageway::kZebraWidth);
    auto& warning = zones.add<ColZoneEnt1>(way, about(at), wholeWidth(way));
    warning.VoiceNum = phrase;
    warning.DingDong = sounds::addSource(warning.object(), SoundEffect::DingDong);
}

}  // namespace

void addLaneZones(const Zones& zones, const Stage& stage, bool afterUTurn) {
    const Carriageway& way = stage.way;
    addStrips(zones, stage);
    addLaneLines(zones, stage);
    addRoadEdge(zones, stage);
    zones.add<StopLinecollider1>(way, {stage.begin - 1, way.open().to}, withTurnLane(way)).InColl =
        StopLinecollider1::kOpenRoad;
    if (afterUTurn) {
        // The road has its centre line from the way out. This forgets the lane that the car turned from.
        zones.add<StopLinecolliderCrossOut>(way, about(stage.begin - 2), wholeWidth(way));
    } else {
        addCentreLine(zones, stage);
    }
}

void addSchoolZones(const Zones& zones, const StreetNetwork& streets) {
    constexpr float kWarning = 50;  // metres
    for (const Carriageway& way : streets.carriageways()) {
        if (way.road.schoolZone) {
            const Stretch school = way.own(*way.road.schoolZone);
            zones.addLine(PenaltyLine::SchoolZone, way, about(school.from - kWarning), wholeWidth(way));
            addChimingZone<SafeZoneEnt>(zones, way, school);
        } else if (const std::optional<Stretch> check = speedCheckOf(way)) {
            addChimingZone<SafeZoneEnt2>(zones, way, *check);
        }
    }
}

void addWarnings(const Zones& zones, const StreetNetwork& streets) {
    for (const Carriageway& way : streets.carriageways()) {
        if (way.road.schoolZone) warn(zones, way, way.own(*way.road.schoolZone).from, Phrase::SchoolZone);
        if (const std::optional<Stretch> check = speedCheckOf(way)) warn(zones, way, check->from, Phrase::SpeedLimit);
        if (way.road.underpass) warn(zones, way, way.own(*way.road.underpass).from, Phrase::Underpass);
        if (way.to.plan.kind == JunctionKind::Roundabout) warn(zones, way, way.stopLine(), Phrase::Roundabout);
    }
}

}  // namespace kb::road_test
