// The course's zones. Their codes are in the order that raises nothing on the route, and something on every other way.

#include "content/course/builders.h"
#include "engine/physics/collider.h"
#include "judging/course/zones.h"

namespace kb::course {
namespace {

/// No car in the lane can miss it, and none in the other lane can touch it.
constexpr Vec2 kAcrossLane{1.8f, 0.4f};
constexpr Vec2 kAcrossRoad{2 * kLaneWidth, 0.4f};
/// From a junction's middle: clear of whatever swings out in a turn.
constexpr float kClear = kJunction + 3;

struct CodedZone {
    Pose middle;
    int in;
    int out;
    Vec2 size = kAcrossLane;
};

/// Upright, between two distances from the hill's foot.
CodedZone hillZone(float from, float to, int in, int out) {
    return {inLane(kWest, kHillFoot - (from + to) / 2, South), in, out, {kLaneWidth, to - from}};
}

std::vector<CodedZone> codedZones(const Bay& bay) {
    namespace In = InCode;
    namespace Out = OutCode;
    const auto bayZone = [&](float from, float to, int in, int out) {
        return CodedZone{onRoad(Bay::kX, Bay::kMouth - (from + to) / 2, North), in, out, {bay.width, to - from}};
    };
    constexpr float kShortestCar = 3.5f;
    return {
        hillZone(1, 1.2f, In::None, Out::HillFoot),
        hillZone(kHillBoxFrom - 1.2f, kHillBoxFrom - 1, In::None, Out::BelowHillBox),
        // A car that stands anywhere within the painted box is in both of these.
        hillZone(kHillBoxFrom, kHillBoxTo - kShortestCar + 0.5f, In::HillBoxLower, Out::None),
        hillZone(kHillBoxFrom + kShortestCar - 0.5f, kHillBoxTo, In::HillBoxUpper, Out::None),
        hillZone(kHillClimb + 1, kHillClimb + 1.4f, In::None, Out::HillTop),
        {inLane(kWest, kSouth + kJunction, South), In::AfterHill, Out::None},
        {inLane(-kClear, kSouth, East), In::None, Out::BeforeTurnIn},
        {inLane(0, kSouth + kClear, North), In::OffRing, Out::None},
        {onRoad(0, 0, North), In::Crossing, Out::None, Vec2(2 * kLaneWidth + 4)},
        {inLane(0, kClear, North), In::None, Out::Exit3},
        {inLane(0, kNorth - kClear, North), In::None, Out::Exit3},  // for the stage that begins in between

        {onRoad(kParkingFrom, kNorth, East), In::ParkingArea, Out::None, kAcrossRoad},
        {onRoad(Bay::kX + bay.width / 2 + 3.5f, kNorth, East), In::PastBay, Out::None, kAcrossRoad},
        bayZone(0, 0.4f, In::None, Out::BayMouth),
        bayZone(2, bay.depth, In::Bay, Out::None),
        bayZone(bay.depth - 2.4f, bay.depth, In::BayEnd, Out::None),
        // Once more, or a mere touch of the bay's mouth would excuse the parking.
        {inLane(kEast, kNorth - kJunction, South), In::None, Out::Exit3},
        {inLane(kEast, 58, South), In::None, Out::ParkingPassed},
        {inLane(kEast, 55, South), In::None, Out::Turn1},
        {inLane(kEast, 36, South), In::None, Out::Turn2},
        {inLane(kEast - kJunction, 0, West), In::SecondArm, Out::Turn3},
        // So far into the crossing that the steering has not yet cancelled the signal.
        {inLane(0, -6, South), In::None, Out::Exit1},
        {inLane(0, kSouth + kClear, South), In::None, Out::BeforeTurnOut},
        {inLane(kClear, kSouth, East), In::BackOnRing, Out::None},
        {inLane(kEast - kClear, kSouth, East), In::None, Out::Turn4},
        {inLane(kEast, -kClear, North), In::None, Out::Turn5},
        {inLane(kEast, (kFastFrom + kFastTo) / 2, North),
         In::Acceleration,
         Out::None,
         {kAcrossLane.x, kFastTo - kFastFrom}},
        // On the route only once the parking is done; before that, it is the wrong way out of the third arm.
        {inLane(-kClear, kNorth, West), In::None, Out::ParkingPassed},

        // The lanes that the route never takes.
        {inLane(kClear, 0, East), In::None, Out::Exit2},
        {inLane(0, kNorth - kClear, South), In::StopLine3, Out::None},
        {inLane(-kClear, 0, West), In::None, Out::WrongWay},
        {inLane(-kClear, 0, East), In::WrongWay, Out::None},
        {inLane(-kClear, kSouth, West), In::WrongWay, Out::None},
        {inLane(kEast, -kClear, South), In::WrongWay, Out::None},
        {inLane(kWest, kClear, North), In::WrongWay, Out::None},
    };
}

void addCodedZones(SceneGinung& marker, Object& parent, const Bay& bay, const Lights& lights) {
    const auto add = [&](const CodedZone& zone) -> GStopLinecollider& {
        auto& judge = addZone(parent, zone.middle, zone.size).add<GStopLinecollider>();
        judge.InColl = zone.in;
        judge.OutColl = zone.out;
        judge.imt3 = marker.imt3;
        judge.imt4 = marker;
        return judge;
    };
    for (const CodedZone& zone : codedZones(bay)) add(zone);
    for (const int pass : {0, 1}) {
        Pose line = stopLines()[pass];
        line.position += line.rotation * kForward * 0.5f;  // a bumper over the paint is not yet across
        add({line, pass == 0 ? InCode::StopLine1 : InCode::StopLine2, OutCode::None}).UpC = lights[pass];
    }
}

void addSmallZones(GearSwich& hub, Object& parent) {
    for (const float z : {kStart - 1, kStart - 14, kHillFoot + 8}) {
        addZone(parent, inLane(kWest, z, South), {kLaneWidth, 1}).add<StartColGinung>().imt3 = hub;
    }
    for (const int variant : {0, 1}) {
        auto& zone = addZone(parent, suddenStops()[variant], kAcrossLane).add<DolBalColl>();
        zone.imt3 = hub;
        zone.DolBalChk = variant;
    }
    // After the last bend, whose end would cancel the signal that it asks for.
    addZone(parent, onRoad(kWest, kFinish + 19, South), kAcrossRoad).add<endboxcollider>().imt3 = hub;
    addZone(parent, onRoad(kWest, kFinish, South), kAcrossRoad).add<EndCol2>().imt3 = hub;

    const std::pair<Pose, std::string> notices[] = {
        {inLane(kWest, kHillFoot + 4, South), "hill"},
        {inLane(kWest, kHillFoot - kHillClimb - 4, South), "downhill"},
        {inLane(kWest + kJunction - 1, kSouth, East), "left"},
        {inLane(0, -46, North), "straight"},
        {inLane(0, kJunction, North), ""},
        {inLane(0, 55, North), "right"},
        {inLane(kParkingFrom - 1, kNorth, East), "park"},
        {inLane(kEast, 62, South), ""},
        {inLane(kEast, 34, South), "right"},
        {inLane(kEast - kClear, 0, West), "crossingLeft"},
        {inLane(0, -kJunction, South), ""},
        {inLane(0, -56, South), "left"},
        {inLane(kClear, kSouth, East), ""},
        {inLane(kEast, -12, North), "fastAhead"},
        {inLane(kEast, kFastFrom + 0.5f, North), "fast"},
        {inLane(kEast, kFastTo - 6, North), "slow"},
        {inLane(kParkingFrom - 5, kNorth, West), "finish"},
    };
    for (const auto& [place, key] : notices) {
        auto& notice = addZone(parent, place, kAcrossLane).add<CourseNotice>();
        notice.imt3 = hub;
        if (!key.empty()) notice.words = term("course.notice." + key);
    }
}

/// A trigger for the wheels along each straight length of a path.
std::vector<Object*> addStrips(Object& parent, const Path& path) {
    constexpr float kWidth = 0.05f;
    std::vector<Object*> strips;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Pose middle{(path[i - 1] + path[i]) / 2.0f, lookRotation(path[i] - path[i - 1])};
        strips.push_back(&addZone(parent, middle, {kWidth, distance(path[i - 1], path[i])}).setLayer(Layer::KerbZone));
    }
    return strips;
}

void addLineJudges(GearSwich& hub, Object& parent, const Bay& bay) {
    LineJudge& onRoads = parent.add<YellowLineColl>();
    LineJudge& inParking = parent.add<T_YellowLineColl>();
    onRoads.imt3 = inParking.imt3 = hub;
    const Rect parking{{kParkingFrom, Bay::kMouth - bay.depth - 1}, {kParkingTo, kNorth}};

    std::vector<Path> kerbs = lawns(bay), lines = centreLines();
    kerbs.push_back(outerKerb());
    for (const Path& kerb : kerbs) {
        for (Object* strip : addStrips(parent, paths::offset(kerb, 0.1f))) strip->add<StonTuchiColl>().imt3 = hub;
        lines.push_back(paths::offset(kerb, -kShoulder));
    }
    for (const Path& line : lines) {
        for (Object* strip : addStrips(parent, line)) {
            const Vec3 place = strip->position() - kCrossing;
            strip->add<LinePiece>().judge = parking.contains({place.x, place.z}) ? inParking : onRoads;
        }
    }
}

}  // namespace

Object& addZone(Object& parent, const Pose& middle, Vec2 size) {
    constexpr float kHeight = 8;  // half of it above the ground, which is enough for the hill
    Object& zone = parent.addChild("Zone", middle.position, middle.rotation).setLayer(Layer::Zone);
    zone.add<BoxCollider>(Vec3(size.x, kHeight, size.y)).setTrigger(true);
    return zone;
}

void addJudges(SceneGinung& marker, const Bay& bay, const Lights& lights) {
    Object& parent = marker.object().addChild("Judges");
    addCodedZones(marker, parent, bay, lights);
    addSmallZones(*marker.imt3, parent);
    addLineJudges(*marker.imt3, parent, bay);
}

}  // namespace kb::course
