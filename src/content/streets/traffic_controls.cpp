#include <set>

#include "content/streets/street_traffic.h"
#include "world/traffic/stop_blockers.h"
#include "world/traffic/traffic_tags.h"

namespace kb {
namespace {

/// A car creeps on until its ray, which starts just behind its nose, finds a wall 7.5 m off.
constexpr float kWallBeyond = 3.6f;

/// A trigger over a part of a carriageway; `across` is in offsets.
Object& addBox(Object& parent, std::string_view tag, const Carriageway& way, Stretch along, Stretch across,
               Layer::Index layer = Layer::TrafficZone) {
    // Measured from the near end, since the far one may lie beyond the road's.
    Object& box = parent.addChild(tag).setPose(way.at(along.from, (across.from + across.to) / 2)).setLayer(layer);
    box.tag = tag;
    const Vec3 size(across.to - across.from, 4, along.to - along.from);
    box.add<BoxCollider>(size, Vec3(0, 1.5f, size.z / 2)).setTrigger(true);
    return box;
}

Stretch widthOf(const Carriageway& way, int lane, float half) {
    return {way.laneOffset(lane) - half, way.laneOffset(lane) + half};
}

template <class Blocker>
Blocker& addBlocker(Object& parent, const Carriageway& way, float along, Stretch across, int code) {
    auto& blocker = parent.addChild("Blocker").add<Blocker>();
    blocker.CollinderN = addBox(blocker.object(), tags::kStopWall, way, {along, along + 0.3f}, across, Layer::StopWall);
    blocker.CollName = code;
    return blocker;
}

int laneCode(const RouteLeg& leg) {
    using namespace TrafficLane;
    const bool simultaneous = hasSimultaneousSignals(*leg.way);
    if (leg.turn == Instruction::Left) return simultaneous ? SimultaneousLeft : GeneralLeft;
    if (leg.turn == Instruction::Right) return simultaneous ? SimultaneousRight : GeneralRight;
    return simultaneous ? SimultaneousStraight : GeneralStraight;
}

void addBlockers(Object& parent, const RouteLeg& leg, const StreetSignals& signals) {
    const Carriageway& way = *leg.way;
    const float line = way.stopLine() + kWallBeyond;
    const Stretch lane = widthOf(way, leg.lastLane(), kLaneWidth / 2 - 0.05f);
    const int code = laneCode(leg);
    const bool turnsRight = leg.turn == Instruction::Right;
    if (way.to.plan.kind == JunctionKind::Tee) {
        // The ring road's kerb lane also goes straight on, and has its wall already.
        if (!turnsRight)
            addBlocker<AiCarStopCollUp3Way4_2>(parent, way, line, lane, code).imtS = signals.ahead(way).light;
    } else if (turnsRight) {
        addBlocker<AiCarStopColl>(parent, way, line, lane, code).WalkSignDown = signals.ahead(way).walk->HidenSignDown;
    } else {
        addBlocker<AiCarStopCollUp>(parent, way, line, lane, code).imtS = signals.ahead(way).light;
    }
    if (!turnsRight) return;
    // Half way round the corner it meets a second zebra crossing.
    const Carriageway& out = leg.nextWay();
    addBlocker<AiCarStopColl>(parent, out, out.open().from + 2, {out.laneOffset(1), out.kerbOffset() + 2}, code)
        .WalkSignDown = signals.ahead(out.opposite()).walk->HidenSignDown;
}

void addTurnZones(Object& parent, const RouteLeg& leg) {
    constexpr float kApproach = 55;
    const Carriageway& way = *leg.way;
    const float from = way.stopLine() - kApproach, corner = way.open().to;
    if (leg.turn == Instruction::TurnAround) {
        addBox(parent, tags::kSlowZone, way, {from, way.length() + 30}, {-30, 30});
    } else if (leg.turn == Instruction::Left) {
        // They end before the first lane of the road across.
        const Stretch lane = widthOf(way, leg.lastLane(), 1.5f), along{from, corner + 8};
        addBox(parent, laneCode(leg) == TrafficLane::GeneralLeft ? tags::kLane41 : tags::kLane31, way, along, lane);
        addBox(parent, tags::kSignalZone, way, along, lane);
    } else if (leg.turn == Instruction::Right) {
        // On the ring road they touch only the cars that keep right.
        const float middle = way.laneOffset(leg.lane), edge = way.road.kind == RoadKind::Ring ? 1.25f : 0;
        for (const std::string_view tag : {tags::kRightSignalZone, tags::kSlowZone})
            addBox(parent, tag, way, {from, corner + Junction::kKerbRadius + 1}, {middle + edge, middle + 10});
    }
}

}  // namespace

void addTrafficControls(Object& parent, const std::vector<TrafficRoute>& routes, const StreetSignals& signals) {
    std::set<RouteLeg> legs;
    std::set<const Carriageway*> ways;
    for (const TrafficRoute& route : routes) {
        for (const RouteLeg& leg : route) {
            if (!legs.insert(leg).second) continue;
            const Carriageway& way = *leg.way;
            if (way.to.signalled()) addBlockers(parent, leg, signals);
            addTurnZones(parent, leg);
            if (!ways.insert(&way).second || !way.road.schoolZone) continue;
            const Stretch zone = way.own(*way.road.schoolZone);
            addBox(parent, tags::kSlowZone, way, {zone.from - 45, zone.to}, {0.5f, way.kerbOffset()});
        }
    }
}

Object& addBusStop(Object& parent, const Carriageway& way) {
    const float nose = *way.busStop();
    const Stretch lane = widthOf(way, way.lanes(), 1.7f);
    addBox(parent, tags::kBusBay, way, {nose - 12, nose + 2}, lane);
    return addBox(parent, tags::kBusStop, way, {nose + kWallBeyond, nose + kWallBeyond + 0.3f}, lane, Layer::StopWall);
}

}  // namespace kb
