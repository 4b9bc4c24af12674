// How a candidate learns the way: the examiner's directions, advice on the help line, and signs.

#include "content/road_test/test_builders.h"
#include "content/scenery/signs.h"

namespace kb::road_test {
namespace {

using enum Instruction::Code;

struct Announcement {
    float distance;  ///< Metres before the turn.
    int code;        ///< Its NaviColl::CollN.
    ArrowStyle::Code style;
};
constexpr Announcement kAnnouncements[] = {
    {300, 300, ArrowStyle::Far}, {100, 150, ArrowStyle::Near}, {10, 10, ArrowStyle::Near}};

/// Metres before a stop line. Any nearer, and the help line would hide the signals.
constexpr Stretch kAdviceWindow{85, 20};
constexpr float kLastLaneChange = 45;

void addAnnouncements(const Zones& zones, const Stage& stage, const DistancePanel& panel) {
    constexpr float kMostlyTrue = 50;  // metres by which an announcement may come late
    for (const Announcement& announcement : kAnnouncements) {
        const float wanted = stage.end() - announcement.distance;
        if (wanted < stage.begin - kMostlyTrue) continue;
        const Stretch across = announcement.style == ArrowStyle::Near ? withTurnLane(stage.way) : wholeWidth(stage.way);
        auto& zone = zones.add<NaviColl>(stage.way, about(std::max(wanted, stage.begin + 2)), across);
        zone.NaviNum = stage.turn;
        zone.CollN = announcement.code;
        // Near, the route arrow would show a U-turn as a left turn. Far, it leaves it to the distance panel.
        zone.Navi2 = stage.turn == TurnAround ? ArrowStyle::Far : announcement.style;
        zone.NaviObject2 = panel.panel;
        zone.NaviAnim = panel.slide;
        zone.Mtext = panel.figure;
        zone.NaviObject = panel.picture;
        zone.NaviSprites = panel.sprites;
    }
}

RouteAdvice& advise(const Zones& zones, const Stage& stage, Stretch along, Stretch across, std::string_view key) {
    auto& zone = zones.add<RouteAdvice>(stage.way, along, across);
    zone.advice = term("road." + std::string(key));
    return zone;
}

/// Shown only to a car that is in the wrong lane, and only where it may still change.
void addLaneAdvice(const Zones& zones, const Stage& stage, float until) {
    const Carriageway& way = stage.way;
    const auto inLanes = [&](int first, int last, float from, std::string_view key) {
        advise(zones, stage, {from, until}, {way.laneOffset(first) - 0.1f, way.laneOffset(last) + 0.1f}, key);
    };
    const float from = stage.begin + 5;
    const int last = way.lanes();
    if (stage.turn == Straight) return inLanes(last, last, from, "leaveKerbLane");
    if (stage.turn == Right || stage.turn == None) return inLanes(1, last - 1, from, "moveRight");
    inLanes(2, last, from, "moveLeft");
    if (way.turnLane()) inLanes(1, 1, way.turnLane()->from - 90, "enterTurnLane");
}

void addAdviceAtLine(const Zones& zones, const Stage& stage) {
    const Carriageway& way = stage.way;
    const Stretch atLine{way.stopLine() - kAdviceWindow.from, std::min(way.stopLine() - kAdviceWindow.to, stage.end())};
    if (stage.turn == Straight) {
        zones.addLine(PenaltyLine::Crossing, way, about(atLine.from), wholeWidth(way));
        return;
    }
    const std::string_view key = stage.turn == Right ? "turnRight" : stage.turn == Left ? "turnLeft" : "turnRound";
    advise(zones, stage, atLine, about(way.laneOffset(stage.laneFor(1))), key);
}

/// The arrow and the distance panel have no voice for a U-turn.
void addUTurnCalls(const Zones& zones, const Stage& stage) {
    for (const Stretch along : {Stretch{stage.begin + 2, stage.begin + 70}, about(stage.end() - 105, 20)}) {
        advise(zones, stage, along, wholeWidth(stage.way), "uTurnAhead").phrase = Phrase::TurnRound;
    }
}

Destination signFor(const Stage& stage) {
    switch (stage.turn) {
        case Left:
            return stage.way.turnLane() ? Destination{"좌회전 전용차로", "Left: turn lane", -90}
                                        : Destination{"좌회전 1차로", "Left: lane 1", -90};
        case Right: return {"우회전 3차로", "Right: lane 3", 90};
        case Straight: return {"직진 1·2차로", "Ahead: lanes 1, 2", 0};
        case TurnAround: return {"유턴 전용차로", "U-turn: turn lane", 180};
        default: return {"종료 지점 우측", "Finish: keep right", 45};
    }
}

}  // namespace

void addGuidance(const Zones& zones, const TestRoute& route, const DistancePanel& panel) {
    for (const Stage& stage : route.stages) {
        if (stage.turn == None) {
            addLaneAdvice(zones, stage, route.finish().to - 10);
            continue;
        }
        addAnnouncements(zones, stage, panel);
        addLaneAdvice(zones, stage, stage.way.stopLine() - kLastLaneChange);
        addAdviceAtLine(zones, stage);
        if (stage.turn == TurnAround) addUTurnCalls(zones, stage);
    }
}

void addLaneSigns(Object& parent, const TestRoute& route) {
    constexpr Color kTestBoard = rgb(0xB45A12);
    Scenery signs(parent);
    for (const Stage& stage : route.stages) {
        const Carriageway& way = stage.way;
        const float along = &stage == &route.stages.front() ? route.startPlace() + 50 : stage.begin + 28;
        addDirectionSign(signs.at(way.at(along, way.kerbOffset() + 0.8f)),
                         {{"도로주행 시험", "Road test", {}}, signFor(stage)}, kTestBoard);
    }
    signs.finish();
}

}  // namespace kb::road_test
