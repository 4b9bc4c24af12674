#include "content/navigation/markers.h"

#include <map>

#include <fmt/core.h>

#include "drivescene/navigation/crossroads.h"

namespace kb {
namespace {

// A turn is spoken when the junction's marker becomes the nearest, and only if the marker after it then lies 40 degrees
// or more to one side. So that one must be further from the junction than the car is at that moment.
constexpr float kAfterJunction = 85;      // metres
constexpr float kBeforeJunction = 145;    // which has the turn spoken about 70 m ahead
constexpr float kOnWayToRoundabout = 60;  // whose entry lies far from its marker
constexpr float kBeforeGate = -20;        // likewise, for a drive that is shorter still
constexpr float kBendSpacing = 52;        // keeps the line on the road, and a bend from passing for a turn
constexpr int kMarkersInBend = 3;

constexpr float kOffset = 3;         // to the right of the centre line
constexpr float kShortOfCentre = 5;  // so that of a junction's markers, each approach is nearest to its own
constexpr float kKerbStub = 40;

struct Chain {
    NavigatorCrossRoadPoint* first = nullptr;
    NavigatorCrossRoadPoint* last = nullptr;
};

Chain addChain(const Map& map, Object& set, const Carriageway& way) {
    std::vector<float> stations = markerStations(way);
    if (way.to.plan.kind != JunctionKind::End) stations.push_back(way.length() - kShortOfCentre);
    Chain chain;
    for (const float along : stations) {
        auto& marker = set.addChild(fmt::format("{}>{} {:.0f}", way.from.plan.name, way.to.plan.name, along))
                           .add<NavigatorCrossRoadPoint>();
        marker.anchoredPosition = map.WorldToMinimapPosition(way.at(along, kOffset).position);
        if (chain.last) chain.last->connectedPoints.push_back(marker);
        chain = {chain.first ? chain.first : &marker, &marker};
    }
    return chain;
}

class Colliders {
public:
    explicit Colliders(const Map& map) : map_(map), parent_(map.object().addChild("Colliders")) {}

    MapCollider& add(std::string_view name, Vec3 from, Vec3 to) {
        auto& collider = parent_.addChild(name).add<MapCollider>();
        collider.from = map_.WorldToMinimapPosition(from);
        collider.to = map_.WorldToMinimapPosition(to);
        return collider;
    }
    void addWall(std::string_view name, const Path& line) {
        for (std::size_t i = 1; i < line.size(); ++i) add(name, line[i - 1], line[i]).object().add<Obstacle>();
    }

private:
    const Map& map_;
    Object& parent_;
};

/// From a junction's centre to the edge of the ground that its movements share.
float reach(const Junction& junction, int arm) {
    return junction.plan.kind == JunctionKind::Roundabout ? Junction::kRoundaboutRadius + 8 : junction.setBack(arm);
}

/// The offset of the line between the two directions at a carriageway's end. The median counts as the carriageway's if
/// its turn lane lies there.
float leftEdge(const Carriageway& way) {
    return (way.turnLane() ? -0.5f : 0.5f) * way.medianWidth();
}

Path centreLine(const Carriageway& way, const Carriageway& back) {
    constexpr float kBendStep = 15;
    if (way.road.corner) return way.line({0, way.length()}, 0, kBendStep);
    const float first = -leftEdge(back), last = leftEdge(way);
    const float middle = way.length() / 2;
    return {way.at(0, first).position, way.at(middle - 5, first).position, way.at(middle + 5, last).position,
            way.at(way.length(), last).position};
}

/// Roads out of town lead off the map.
bool onTheMap(const Carriageway& way) {
    return !way.from.plan.onward && !way.to.plan.onward;
}

}  // namespace

std::vector<float> markerStations(const Carriageway& way) {
    if (way.from.plan.kind == JunctionKind::End) return {kBeforeGate};
    if (way.to.plan.kind == JunctionKind::Roundabout) return {kOnWayToRoundabout};
    const bool mayTurn = std::ranges::any_of(way.to.movements, [&](const Movement& movement) {
        return movement.in == &way && movement.turn != Instruction::Straight;
    });
    std::vector<float> stations{kAfterJunction};
    if (way.road.corner) {
        for (int i = 0; i < kMarkersInBend; ++i) stations.push_back(stations.back() + kBendSpacing);
    } else if (mayTurn && way.length() - kBeforeJunction > kAfterJunction + kBendSpacing) {
        stations.push_back(way.length() - kBeforeJunction);
    }
    return stations;
}

Object& addMarkers(const Map& map, const StreetNetwork& streets) {
    Object& set = map.object().addChild("Freeju_Points").setActive(false);
    std::map<const Carriageway*, Chain> chains;
    for (const Carriageway& way : streets.carriageways()) {
        if (onTheMap(way)) chains[&way] = addChain(map, set, way);
    }
    for (const Junction& junction : streets.junctions()) {
        for (const Movement& movement : junction.movements) {
            if (!onTheMap(*movement.in) || !onTheMap(*movement.out)) continue;
            auto& links = chains[movement.in].last->connectedPoints;
            const Ref<NavigatorCrossRoadPoint> next = chains[movement.out].first;
            if (std::ranges::count(links, next) == 0) links.push_back(next);
        }
        // Right round and back: the only way into town from the side of a ring road that has every stem on its left.
        if (junction.plan.kind != JunctionKind::Roundabout) continue;
        for (const Junction::Arm& arm : junction.arms) {
            if (!arm.in || arm.in->road.kind != RoadKind::Ring) continue;
            chains[arm.in].last->connectedPoints.push_back(chains[arm.out].first);
        }
    }
    return set;
}

Object& addMarkers(const Map& map, const TestRoute& route) {
    Object& set = map.object().addChild("JuTest1_Points").setActive(false);
    Chain before;
    for (const Stage& stage : route.stages) {
        const Chain chain = addChain(map, set, stage.way);
        if (before.last) before.last->connectedPoints.push_back(chain.first);
        before = chain;
    }
    return set;
}

void addMapColliders(const Map& map, const StreetNetwork& streets) {
    Colliders colliders(map);
    // Inside a junction the car sees no marker at all, so its route stays as it is until it has chosen an exit.
    for (const Junction& junction : streets.junctions()) {
        if (junction.plan.kind == JunctionKind::End) continue;
        // Arms 1 to 4 lie south, west, north and east; each window lies on the box's edge.
        const float west = reach(junction, 2), east = reach(junction, 4);
        const Vec3 middle = junction.centre() + kRight * ((east - west) / 2);
        MapCollider& box =
            colliders.add("Junction", middle - kForward * reach(junction, 1), middle + kForward * reach(junction, 3));
        const Vec3 across = kRight * ((east + west) / 2);
        box.width = distance(map.WorldToMinimapPosition(across), map.WorldToMinimapPosition(-across));
        box.object().add<Obstacle>();
    }
    for (const Carriageway& way : streets.carriageways()) {
        if (way.forwards) colliders.addWall("Median", centreLine(way, streets.way(way.road.to, way.road.from)));
        if (way.to.plan.kind == JunctionKind::End) continue;
        // Only through this window is the marker in the junction seen, and the stub keeps the line off the corner.
        const float edge = way.length() - reach(way.to, way.to.armOf(way));
        const float kerb = way.kerbOffset() + kLaneWidth;
        colliders.add("Window", way.at(edge, leftEdge(way)).position, way.at(edge, kerb).position).width = 1;
        colliders.addWall("Kerb", {way.at(edge - kKerbStub, kerb).position, way.at(edge, kerb).position});
    }
}

}  // namespace kb
