#include "content/streets/street_traffic.h"

#include <set>

#include "common/layers.h"
#include "content/streets/traffic_packs.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "world/traffic/activation.h"
#include "world/traffic/traffic_tags.h"

namespace kb {
namespace {

constexpr float kSpacing = 95;         // metres between the cars of a lane, as they lie asleep
constexpr float kHoldingBrake = 8000;  // N m a wheel
constexpr TrafficKind kCars[] = {TrafficKind::Saloon, TrafficKind::Saloon,      TrafficKind::Hatchback,
                                 TrafficKind::Suv,    TrafficKind::LargeSaloon, TrafficKind::Minivan,
                                 TrafficKind::Suv,    TrafficKind::Truck};

class TrafficBuilder {
public:
    TrafficBuilder(Object& parent, Object& player)
        : waypoints_(parent.addChild("Waypoints")), fleet_(parent.addChild("Fleet")), player_(player) {}

    void addRoute(const TrafficRoute& route) {
        List<Ref<Object>> path;
        std::vector<int> firsts;
        for (std::size_t i = 0; i < route.size(); ++i) {
            firsts.push_back(path.count());
            for (const Ref<Object>& waypoint : waypointsFor(route[i], route[(i + 1) % route.size()].lane))
                path.push_back(waypoint);
        }
        const std::optional<Bounds> block = blockOf(route, path);
        vanOut_ = false;
        for (std::size_t i = 0; i < route.size(); ++i) {
            // Routes share the ring road; the first to come along a lane fills it.
            if (filled_.insert({route[i].way, route[i].lane}).second) fill(route[i], path, firsts[i], block);
        }
    }

    /// While the player is on the roundabout, traffic keeps to the inside of it, by the island.
    void keepInside(const Junction& roundabout) {
        constexpr float kInside = Junction::kIslandRadius + 2.5f;  // metres from the middle
        const float outer = 2 * Junction::kRoundaboutRadius - Junction::kIslandRadius;
        const Vec3 middle = roundabout.centre();
        Object& zone = fleet_.addChild("Roundabout", middle).setLayer(Layer::DetectorZone);
        zone.add<SphereCollider>(outer).setTrigger(true);
        auto& diverter = zone.add<RoundaboutChk>();
        for (const std::unique_ptr<Object>& waypoint : waypoints_.children()) {
            const Vec3 out = projectOnPlane(waypoint->position() - middle, kUp);
            if (std::abs(length(out) - Junction::kRoundaboutRadius) > 0.5f) continue;
            // Children of the zone, which stands in the middle.
            Object& inside = zone.addChild("Inside", normalize(out) * kInside + kUp * waypoint->position().y);
            diverter.diversions.push_back({*waypoint, inside});
        }
    }

    void addPacks(const StreetNetwork& streets, const std::vector<TrafficRoute>& routes) {
        addTrafficPacks(fleet_, streets, routes, starts_, player_, random_);
    }

private:
    /// The ground round a route that goes round one block, within which the player may see its cars.
    static std::optional<Bounds> blockOf(const TrafficRoute& route, const List<Ref<Object>>& path) {
        constexpr float kOutOfSight = 150;  // metres; traffic is drawn to 125
        const bool roundABlock = route.size() == 4 && std::ranges::all_of(route, [&](const RouteLeg& leg) {
                                     return leg.turn != Instruction::Straight && leg.turn == route.front().turn;
                                 });
        if (!roundABlock) return std::nullopt;
        Bounds bounds;
        for (const Ref<Object>& waypoint : path) bounds.add(waypoint->position());
        const Vec3 margin(kOutOfSight, 20, kOutOfSight);
        return Bounds{bounds.min - margin, bounds.max + margin};
    }

    const List<Ref<Object>>& waypointsFor(const RouteLeg& leg, int nextLane) {
        List<Ref<Object>>& list = byLeg_[leg];
        if (list.count() > 0) return list;
        for (const Vec3 point : waypointsOf(leg, nextLane)) list.push_back(waypoints_.addChild("Waypoint", point));
        return list;
    }

    /// Nobody starts on a slope, or where the road test sets off.
    void fill(const RouteLeg& leg, const List<Ref<Object>>& path, int first, const std::optional<Bounds>& block) {
        const Carriageway& way = *leg.way;
        const bool besideStart = std::ranges::any_of(way.road.layBys, [&](const LayBy& layBy) {
            return way.from.plan.kind == JunctionKind::Tee && layBy.forwards == way.forwards;
        });
        if (besideStart) return;
        bool busDue = way.busStop() && leg.lane == way.lanes();
        const float last = leg.lastLane() == leg.lane ? way.stopLine() - 20 : way.median()->to;
        for (float along = way.open().from + random_.range(20, 60); along < last;
             along += kSpacing * random_.range(0.7f, 1.2f)) {
            const Pose start = way.at(along, way.laneOffset(leg.lane));
            if (start.position.y < 0) continue;
            TrafficKind kind = pick(random_, kCars);
            if (leg.turn != Instruction::Right && leg.lane == 2 && random_.chance(0.14f))
                kind = way.road.kind == RoadKind::Avenue ? TrafficKind::Bus : TrafficKind::DumpTruck;
            const bool stops = std::exchange(busDue, false);
            if (stops) kind = TrafficKind::Bus;
            AICAR& car = addTrafficCar(fleet_, start, kind, random_);
            starts_.push_back(start.position);
            car.MainCar = player_;
            if (car.Bus) car.Busstop = stops ? addBusStop(fleet_, way) : fleet_.addChild("NoStop");
            car.path = path;
            car.currentPathObj = first;
            while (car.object().pointToLocal(path[car.currentPathObj]->position()).z < car.distFromPath ||
                   distance(path[car.currentPathObj]->position(), start.position) > 20)
                ++car.currentPathObj;

            // Buses keep to their timetable out of sight; delivery vans stay about their block.
            if (stops) {
                glide(car, start);
            } else if (kind == TrafficKind::Truck && block && vansOut_ < kVansOut && !std::exchange(vanOut_, true)) {
                ++vansOut_;
                keepOut(car, *block);
            } else {
                manage(car);
            }
        }
    }

    /// The ring road is the trucks' way round the town, and a few of them are always seen to be on it: they wake
    /// much further off than other traffic. Each costs as much as a car near the player, wherever that is.
    void manage(AICAR& car) {
        constexpr int kTrucksOnTheRing = 2;
        Object& place = fleet_.addChild("Start").setPose(car.object().pose());
        const bool onTheRing = car.DumpTruck && trucksOnTheRing_ < kTrucksOnTheRing;
        trucksOnTheRing_ += onTheRing;
        AICARM& manager = onTheRing ? place.add<AICARM_RingWay>() : place.add<AICARM>();
        manager.MainCar = player_;
        manager.AICarObject = car.object().setActive(false);
    }

    void keepOut(AICAR& car, const Bounds& block) {
        car.setEnabled(false);
        for (const Ref<WheelCollider>& wheel : car.wheels) wheel->brakeTorque = kHoldingBrake;
        Object& zone = fleet_.addChild("Block", block.center()).setLayer(Layer::DetectorZone);
        zone.add<BoxCollider>(block.size()).setTrigger(true);
        zone.add<ScripOnOff>().CARscript = car;
    }

    void glide(AICAR& car, const Pose& start) {
        constexpr float kWakeWithin = 135;  // metres: just beyond where it would be drawn
        auto& pair = fleet_.addChild("Bus", car.object().position()).setLayer(Layer::DetectorZone).add<AICarOnOff>();
        pair.object().add<SphereCollider>(kWakeWithin).setTrigger(true);
        pair.AICarBody = car.object().setActive(false);
        pair.imt7 = car;
        pair.currentPathObj = car.currentPathObj;
        pair.distFromPath = 3;  // so that it keeps to its lane round corners, and is woken on the road
        // The same route, at the height at which the hidden bus is carried along it.
        const Vec3 lift = kUp * (car.object().position().y - start.position.y);
        pair.pathGroup2 = fleet_.addChild("BusRoute");
        for (const Ref<Object>& waypoint : car.path) pair.pathGroup2->addChild("Waypoint", waypoint->position() + lift);
    }

    Object& waypoints_;
    Object& fleet_;
    Object& player_;
    Random random_{static_cast<std::uint64_t>(player_.scene().game().random().index(1 << 30))};
    std::map<RouteLeg, List<Ref<Object>>> byLeg_;
    std::set<std::pair<const Carriageway*, int>> filled_;
    std::vector<Vec3> starts_;  ///< Of every car.
    /// Vans stand about their blocks, on their wheels, all the time, and each costs as much as a car near the player.
    static constexpr int kVansOut = 2;
    bool vanOut_ = false;  ///< The route being filled has its van.
    int vansOut_ = 0;
    int trucksOnTheRing_ = 0;
};

}  // namespace

void addTrafficDetector(Object& player) {
    Object& detector = player.addChild("TrafficDetector").setLayer(Layer::Detector);
    detector.tag = tags::kTrafficDetector;
    detector.add<BoxCollider>(Vec3(2, 2, 4), kUp).setTrigger(true);
}

void addTraffic(Object& parent, const StreetNetwork& streets, const StreetSignals& signals, Object& player) {
    const std::vector<TrafficRoute> routes = trafficRoutes(streets);
    addTrafficControls(parent.addChild("Controls"), routes, signals);
    TrafficBuilder builder(parent, player);
    for (const TrafficRoute& route : routes) builder.addRoute(route);
    builder.addPacks(streets, routes);
    for (const Junction& junction : streets.junctions()) {
        if (junction.plan.kind == JunctionKind::Roundabout) builder.keepInside(junction);
    }
}

}  // namespace kb
