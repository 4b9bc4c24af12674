#include "content/streets/street_traffic.h"

#include <set>

#include "engine/game.h"
#include "world/traffic/activation.h"

namespace kb {
namespace {

constexpr float kSpacing = 95;  // metres between the cars of a lane, as they lie asleep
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
        for (std::size_t i = 0; i < route.size(); ++i) {
            // Routes share the ring road; the first to come along a lane fills it.
            if (filled_.insert({route[i].way, route[i].lane}).second) fill(route[i], path, firsts[i]);
        }
    }

private:
    const List<Ref<Object>>& waypointsFor(const RouteLeg& leg, int nextLane) {
        List<Ref<Object>>& list = byLeg_[leg];
        if (list.count() > 0) return list;
        for (const Vec3 point : waypointsOf(leg, nextLane)) list.push_back(waypoints_.addChild("Waypoint", point));
        return list;
    }

    /// Nobody starts on a slope, or where the road test sets off.
    void fill(const RouteLeg& leg, const List<Ref<Object>>& path, int first) {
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
            AICAR& car = addManagedCar(start, stops ? TrafficKind::Bus : kind);
            if (car.Bus) car.Busstop = stops ? addBusStop(fleet_, way) : fleet_.addChild("NoStop");
            car.path = path;
            car.currentPathObj = first;
            while (car.object().pointToLocal(path[car.currentPathObj]->position()).z < car.distFromPath ||
                   distance(path[car.currentPathObj]->position(), start.position) > 20)
                ++car.currentPathObj;
        }
    }

    /// The ring road is the trucks' way round the town, and they are always seen to be on it: they wake much
    /// further off than other traffic.
    AICAR& addManagedCar(const Pose& start, TrafficKind kind) {
        AICAR& car = addTrafficCar(fleet_, start, kind, random_);
        car.MainCar = player_;
        Object& place = fleet_.addChild("Start").setPose(car.object().pose());
        AICARM& manager = kind == TrafficKind::DumpTruck ? place.add<AICARM_RingWay>() : place.add<AICARM>();
        manager.MainCar = player_;
        manager.AICarObject = car.object().setActive(false);
        return car;
    }

    Object& waypoints_;
    Object& fleet_;
    Object& player_;
    Random random_{static_cast<std::uint64_t>(player_.scene().game().random().index(1 << 30))};
    std::map<RouteLeg, List<Ref<Object>>> byLeg_;
    std::set<std::pair<const Carriageway*, int>> filled_;
};

}  // namespace

void addTraffic(Object& parent, const StreetNetwork& streets, const StreetSignals& signals, Object& player) {
    const std::vector<TrafficRoute> routes = trafficRoutes(streets);
    addTrafficControls(parent.addChild("Controls"), routes, signals);
    TrafficBuilder builder(parent, player);
    for (const TrafficRoute& route : routes) builder.addRoute(route);
}

}  // namespace kb
