/*
 * Lays out the route by walking the street network from one fixed road: each turn in the list
 * makes a stage, and the movement or U-turn at its end gives the road, lane and distance at which
 * the next begins. The start, finish and bay are then measured from lay-bys on the first and last
 * stages. Stages refer to the network's own carriageways, so the network must outlive the route.
 */
#include "content/road_test/test_route.h"

namespace kb {
namespace {

using enum Instruction::Code;

constexpr std::pair<std::string_view, std::string_view> kFirstRoad{"A0", "A1"};
constexpr Instruction::Code kTurns[] = {Right, Straight, Left, Straight, TurnAround, Right, Right, Left, Left, None};

constexpr float kRoomToStraighten = 15;  // metres after a turn

}  // namespace

float Stage::end() const {
    return turn == TurnAround ? way.uTurnWindow().from : way.stopLine();
}

int Stage::laneFor(int lane) const {
    switch (turn) {
        case Left:
        case TurnAround: return way.turnLane() ? Carriageway::kTurnLane : 1;
        // Keeps the car's lane but stays out of the last one: of four lanes, 4 becomes 3 and 2
        // stays 2.
        case Straight: return std::clamp(lane, 1, way.lanes() - 1);
        default: return way.lanes();
    }
}

const Movement* Stage::movementFrom(int lane) const {
    for (const Movement& movement : way.to.movements) {
        if (movement.in == &way && movement.inLane == lane && movement.turn == turn) return &movement;
    }
    return nullptr;
}

std::vector<Stretch> layBysOf(const Carriageway& way, LayBy::Use use) {
    std::vector<Stretch> found;
    for (const LayBy& layBy : way.road.layBys) {
        if (layBy.use == use && layBy.forwards == way.forwards) found.push_back(way.own(layBy.stretch));
    }
    return found;
}

TestRoute::TestRoute(const StreetNetwork& streets) {
    const Carriageway* way = &streets.way(kFirstRoad.first, kFirstRoad.second);
    float begin = way->open().from;
    int lane = way->lanes();
    for (const Instruction::Code turn : kTurns) {
        const Stage& stage = stages.emplace_back(Stage{*way, turn, begin, lane});
        if (turn == TurnAround) {
            // The opposite way counts from the other end: turning at 150 on a 200 m road gives 200
            // - 150 + 15 = 65.
            begin = way->length() - way->uTurnWindow().from + kRoomToStraighten;
            way = &way->opposite();
            lane = way->lanes();
        } else if (const Movement* movement = stage.movementFrom(stage.laneFor(lane))) {
            way = movement->out;
            begin = way->open().from + kRoomToStraighten;
            lane = movement->outLane;
        }
    }
}

float TestRoute::startPlace() const {
    return layBysOf(stages.front().way, LayBy::Parking).front().from + 15;
}

Pose TestRoute::start() const {
    const Carriageway& way = stages.front().way;
    return way.at(startPlace(), way.laneOffset(way.lanes() + 1));
}

Stretch TestRoute::finish() const {
    // With a lay-by from 300 to 400 the bay is 330 to 380, and this is 150 to 250.
    return {bay().from - 180, bay().from - 80};
}

Stretch TestRoute::bay() const {
    const Stretch layBy = layBysOf(stages.back().way, LayBy::Parking).front();
    return {layBy.from + 30, layBy.to - 20};
}

}  // namespace kb
