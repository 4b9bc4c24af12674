// What happens at the kerb: pulling out, the stopped trucks, and parking at the end.

#include "common/settings.h"
#include "content/road_test/test_builders.h"
#include "content/roads/markings.h"
#include "content/scenery/signs.h"
#include "content/vehicles/vehicle_model.h"
#include "engine/game.h"
#include "judging/road/lane_judges.h"
#include "world/traffic/activation.h"

namespace kb::road_test {
namespace {

// Lays the triggers and scenery of the kerb along the route, treating the lay-by as one more lane
// beyond the kerb lane. The first two stages get the zones for pulling out, the last gets the
// finish, the bay and its marker, and a loading lay-by gets a solid truck with judges round it.
// The trucks need Zones made with a scorer, because they take the player's car from it.
constexpr Color kBayPaint = rgb(0x35D07F);

float layByOffset(const Carriageway& way) {
    return way.laneOffset(way.lanes() + 1);
}

void addStoppedTruck(const Zones& zones, const Pose& place) {
    constexpr float kClearance = 0.6f;  // metres
    Object& truck = zones.addMarker("StoppedTruck", place);
    Object& mount = truck.addChild("Model");
    const VehicleModel model = addTrafficVehicle(mount, TrafficKind::Truck);
    const VehicleLayout& layout = model.layout;
    // The model's origin need not be on the ground or at its middle. This puts the ground at
    // height 0 and the body's centre lengthwise over `place`, where the triggers are centred.
    mount.setLocalPosition({0, -layout.groundY, -layout.body.center().z});

    const Vec2 size(layout.body.size().x, layout.body.size().z);
    Scenery ground(truck);
    ground.at(kZero).solid(kZero, {size.x, layout.body.max.y - layout.groundY, size.y});
    ground.at(kZero).shade(size - 0.5f, 0.75f, 0.62f);
    ground.finish();

    // It is drawn only when the player is near.
    auto& shown = zones.addMarker("StoppedTruckShown", place).add<StopTruckOnOff>();
    shown.MainCar = zones.scorer().MainCar;
    shown.AICarBody = truck;

    zones.add<StopTruck2>(place, size + 2 * kClearance);
    // Reaches 5 cm past the body on each side, so a car that the solid box stops still touches it.
    // The zone above reaches 60 cm, so a close pass touches that one alone.
    auto& hit = zones.add<StopTruck>(place, size + 0.1f);
    hit.CollName = StopTruck::kHit;
    for (const char* lens : {"SignalFL", "SignalFR", "SignalRL", "SignalRR"})
        hit.lenses.push_back(model.body->find(lens));
}

/// Hidden until the end is announced.
Object& addBayMarker(const Zones& zones, const Carriageway& way, Stretch bay) {
    const float length = bay.to - bay.from;
    Object& marker = zones.addMarker("EndJucha", way.at(Zones::middleOf(bay), layByOffset(way)));
    Scenery scenery(marker);
    const Site middle = scenery.at(kZero);
    // For a bay of 12 m, `end` is 6: the white line closes the far end at +6, and the letters
    // stand at -2 and 0.
    const float side = kLaneWidth / 2 - 0.3f, end = length / 2;
    for (const float x : {-side, side}) paintLine(middle, {{x, 0, -end}, {x, 0, end}}, {kBayPaint, 0.3f});
    paintLine(middle, {{-side, 0, end}, {side, 0, end}}, {kWhitePaint, 0.45f});
    for (const float z : {-end + 4, 0.0f}) paintWords(middle.at({0, 0, z}), "P", 1.8f, kBayPaint);
    addGuideSign(middle.at({kLaneWidth / 2 + 2, 0, -end}), {{"시험 종료", "Finish", -90}}, kSignGreen);
    addSign(middle.at({kLaneWidth / 2 + 0.8f, 0, end}), Sign::Parking);
    scenery.finish();
    return marker.setActive(false);
}

}  // namespace

void addStartZones(const Zones& zones, const TestRoute& route) {
    const Stage& first = route.stages.front();
    const Carriageway& way = first.way;
    const Carriageway& next = route.stages[1].way;
    const float start = route.startPlace();
    // Only 1 m wide, but it runs from 8 m behind the start place to 5 m past it, so a car leaves
    // it sideways when it pulls out.
    zones.add<StartCol>(way, {start - 8, start + 5}, about(layByOffset(way), 1));
    // A reminder to switch the signal off, the check that it is, and the two round the first turn.
    for (const float along : {start + 35, start + 80, way.open().to}) {
        zones.add<StartCol>(way, about(along), withTurnLane(way));
    }
    zones.add<StartCol>(next, about(route.stages[1].begin), wholeWidth(next));
}

void addFinishZones(const Zones& zones, const TestRoute& route) {
    const Carriageway& way = route.stages.back().way;
    const Stretch bay = route.bay();
    auto& finish = zones.add<GamjumLinecolliderEnd>(way, route.finish(), wholeWidth(way));
    finish.CollName = PenaltyLine::Finish;
    finish.EndJucha = addBayMarker(zones, way, bay);

    // The truck and the bus must end in lane 3, so for them the lay-by is a part of that lane.
    const bool manual = hasManualGearbox(storedCar(finish.game().store()));
    const float middle = layByOffset(way);
    const Stretch layBy = layBysOf(way, LayBy::Parking).front();
    // With 3 lanes, a manual car gets 3, the kerb lane's own number, and an automatic gets 4. The
    // gearbox is read once, while the zones are laid.
    zones.add<CharoChange>(way, layBy, Stretch{middle - 0.7f, middle + 1}).CharoColl = way.lanes() + !manual;
    zones.add<ParkingCol>(way, about(bay.to), about(middle, 2));
    zones.addLine(PenaltyLine::WrongStreet, way, about(way.open().to), withTurnLane(way));
}

void addStoppedTrucks(const Zones& zones, const TestRoute& route) {
    for (const Stage& stage : route.stages) {
        for (const Stretch& layBy : layBysOf(stage.way, LayBy::Loading)) {
            addStoppedTruck(zones, stage.way.at(Zones::middleOf(layBy), layByOffset(stage.way)));
        }
    }
}

}  // namespace kb::road_test
