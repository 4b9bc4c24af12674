#include "content/streets/traffic_packs.h"

#include <span>

#include "common/layers.h"
#include "engine/physics/collider.h"
#include "world/traffic/activation.h"

namespace kb {
namespace {

constexpr int kCarsInAPack = 3;
constexpr float kClearOfOthers = 25;  // metres from any car of the streets' own at the places a pack may go
constexpr TrafficKind kPackCars[] = {TrafficKind::Saloon, TrafficKind::Hatchback, TrafficKind::Suv,
                                     TrafficKind::LargeSaloon, TrafficKind::Minivan};

/// The inner blocks that a pack may be brought to: those whose every side has its route round the block, and so its
/// signals and zones. They are alike but for where they lie, so a pack goes from one to another by a move alone.
struct Place {
    Vec3 offset;  ///< From the block where the packs are made.
    Vec3 middle;
    Ref<Object> anchor;
};

/// The route round the block whose corner nearest the city's south-west is `corner`.
const TrafficRoute* routeRound(const std::vector<TrafficRoute>& routes, const Junction& corner,
                               Instruction::Code turn) {
    for (const TrafficRoute& route : routes) {
        if (route.size() != 4 || route.front().turn != turn) continue;
        const bool cornered = std::ranges::any_of(route, [&](const RouteLeg& leg) { return &leg.way->to == &corner; });
        const bool insideIt = std::ranges::all_of(route, [&](const RouteLeg& leg) {
            const Vec3 at = leg.way->to.centre() - corner.centre();
            return at.x >= 0 && at.z >= 0;
        });
        if (cornered && insideIt) return &route;
    }
    return nullptr;
}

class PackBuilder {
public:
    PackBuilder(Object& fleet, Object& player, const std::vector<Vec3>& taken, Random& random)
        : fleet_(fleet), player_(player), taken_(taken), random_(random) {}

    Ref<Object> addPack(const TrafficRoute& route, std::span<const Place> places) {
        Object& pack = fleet_.addChild("CarPack");
        List<Ref<Object>> path;
        std::vector<int> firsts;
        for (std::size_t i = 0; i < route.size(); ++i) {
            firsts.push_back(path.count());
            for (const Vec3 point : waypointsOf(route[i], route[(i + 1) % route.size()].lane))
                path.push_back(pack.addChild("Waypoint", point));
        }
        int cars = 0;
        for (int attempt = 0; attempt < 400 && cars < kCarsInAPack; ++attempt) {
            const std::size_t leg = random_.index(static_cast<int>(route.size()));
            const Carriageway& way = *route[leg].way;
            // The streets may sink into an underpass where a pack is brought; the avenues do not.
            if (way.road.kind != RoadKind::Avenue) continue;
            const float along = random_.range(way.open().from + 20, way.stopLine() - 40);
            const Pose start = way.at(along, way.laneOffset(route[leg].lane));
            if (!clear(start, places)) continue;
            addCar(pack, start, path, firsts[leg]);
            placed_.push_back(start.position);
            ++cars;
        }
        return pack;
    }

private:
    /// Nobody of the same lane within reach, ahead or behind.
    bool clear(const Pose& at, std::span<const Place> places) const {
        const auto near = [&](Vec3 other) {
            const Vec3 apart = other - at.position;
            const Vec3 forward = at.rotation * kForward;
            const float along = dot(apart, forward);
            return std::abs(along) < kClearOfOthers && length(apart - along * forward) < kLaneWidth / 2;
        };
        if (std::ranges::any_of(placed_, near)) return false;
        return std::ranges::none_of(places, [&](const Place& place) {
            return std::ranges::any_of(taken_, [&](Vec3 other) { return near(other - place.offset); });
        });
    }

    /// Asleep at its start, as the streets' own cars are, under a manager that stands there too.
    void addCar(Object& pack, const Pose& start, const List<Ref<Object>>& path, int first) {
        AICAR& car = addTrafficCar(pack, start, pick(random_, kPackCars), random_);
        car.MainCar = player_;
        car.Busstop = pack.addChild("NoStop");
        car.path = path;
        car.currentPathObj = first;
        while (car.object().pointToLocal(path[car.currentPathObj]->position()).z < car.distFromPath)
            ++car.currentPathObj;
        auto& manager = pack.addChild("Start").setPose(car.object().pose()).add<AICARM>();
        manager.MainCar = player_;
        manager.AICarObject = car.object().setActive(false);
    }

    Object& fleet_;
    Object& player_;
    const std::vector<Vec3>& taken_;
    Random& random_;
    std::vector<Vec3> placed_;
};

/// A zone across the lanes of a ring road, short of a T-junction, that brings the packs to the blocks either side of
/// the way into town. From there they are far out of sight, and so is wherever they were.
void addEntry(Object& parent, const Carriageway& way, std::span<const Place> places, Vec3 half,
              const Ref<Object>& packX, const Ref<Object>& packY) {
    const Junction& tee = way.to;
    const Carriageway& inwards = *tee.arm(tee.stem()).out;
    const Vec3 into = normalize(inwards.to.centre() - tee.centre());
    const Vec3 left = cross(into, kUp);  // in this left-handed space
    const auto blockOn = [&](float side) -> Ref<Object> {
        // The block's middle lies half a block on along the way in, and half a block to the side.
        const Vec3 middle =
            inwards.to.centre() + into * std::abs(dot(into, half)) + side * left * std::abs(dot(left, half));
        const auto found =
            std::ranges::find_if(places, [&](const Place& place) { return distance(place.middle, middle) < 1; });
        return found == places.end() ? Ref<Object>{} : found->anchor;
    };
    const float middleOffset = (way.laneOffset(1) + way.laneOffset(way.lanes())) / 2;
    Object& zone = parent.addChild("CrossOnOff").setPose(way.at(way.stopLine() - 40, middleOffset));
    zone.setLayer(Layer::Zone);
    zone.add<BoxCollider>(Vec3(way.lanes() * kLaneWidth, 3, 4), kUp * 1.5f).setTrigger(true);
    auto& entry = zone.add<CrossOnOff>();
    entry.CarPack_X = {packX, blockOn(1)};
    entry.CarPack_Y = {packY, blockOn(-1)};
}

}  // namespace

void addTrafficPacks(Object& fleet, const StreetNetwork& streets, const std::vector<TrafficRoute>& routes,
                     const std::vector<Vec3>& taken, Object& player, Random& random) {
    const std::optional<PackBlocks>& blocks = streets.packBlocks();
    if (!blocks) return;
    const Junction& home = streets.junction(blocks->home);
    const TrafficRoute* right = routeRound(routes, home, Instruction::Right);
    const TrafficRoute* left = routeRound(routes, home, Instruction::Left);
    const Junction* diagonal = nullptr;  // the first block's far corner, which gives its size
    for (const Junction& junction : streets.junctions()) {
        const Vec3 apart = junction.centre() - home.centre();
        if (junction.plan.kind == JunctionKind::Crossing && apart.x > 0 && apart.z > 0 &&
            (!diagonal || lengthSquared(apart) < lengthSquared(diagonal->centre() - home.centre())))
            diagonal = &junction;
    }
    if (!right || !left || !diagonal) return;

    const Vec3 half = (diagonal->centre() - home.centre()) / 2.0f;
    std::vector<Place> places;
    for (const Vec2 shift : blocks->offsets) {
        const Vec3 offset(shift.x, 0, shift.y);
        places.push_back({offset, home.centre() + offset + half, fleet.addChild("PackPlace", offset)});
    }
    PackBuilder builder(fleet, player, taken, random);
    const Ref<Object> packX = builder.addPack(*right, places);
    const Ref<Object> packY = builder.addPack(*left, places);
    // Along the ring road, short of each junction with a street into town.
    const auto intoTown = [](const Junction& junction) {
        return std::ranges::any_of(junction.arms, [](const Junction::Arm& arm) {
            return arm.out && (arm.out->road.kind == RoadKind::Street || arm.out->road.kind == RoadKind::Avenue);
        });
    };
    for (const Carriageway& way : streets.carriageways()) {
        if (way.road.kind == RoadKind::Ring && !way.from.plan.onward && intoTown(way.to))
            addEntry(fleet, way, places, half, packX, packY);
    }
}

}  // namespace kb
