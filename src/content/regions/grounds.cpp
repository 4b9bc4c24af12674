// The course-test grounds north of the river, to be driven freely: the course itself, its centre and the town round it,
// with no examiner and no judge. A road comes up from the bridge and in at a gate in the south side.

#include "content/course/builders.h"
#include "content/regions/country_road.h"
#include "content/regions/regions.h"
#include "content/scenery/furniture.h"
#include "content/world/world_map.h"

namespace kb::regions {
namespace {

constexpr float kEntryLength = 160;  // metres from the approach to the gate
constexpr float kFenceOut = 9.5f;    // of the course's fence, beyond its outer kerb
/// From the approach north to the course's crossing: the road, and the ring's south side up to its middle.
constexpr float kRingFromApproach = kEntryLength + (-course::kSouth + course::kHalfRoad + 0.5f);
constexpr course::Gate kGate{2 * kRailOffset + 1, -kRingFromApproach};

/// The course's plan puts its crossing at course::kCrossing; here it stands north of the approach.
Vec3 planOrigin() {
    const Vec2 approach = world::kGroundsApproach.place;
    return Vec3(approach.x, 0, approach.y + kRingFromApproach) - course::kCrossing;
}

/// On the course's plan.
Path entry() {
    return {course::plan(0, kGate.south), course::plan(0, course::kSouth - course::kHalfRoad - 0.5f)};
}

/// From the approach up to the ring, railed all the way, with a gatehouse where it passes the fence.
void addEntry(Scenery& scenery) {
    addCountryRoad(scenery, entry());
    // On the course's plan, as the rest of this scenery is.
    world::Approach edge = world::kGroundsApproach;
    edge.place -= Vec2(planOrigin().x, planOrigin().z);
    addEdgeWalls(scenery, edge);
    const Site gate = scenery.at(course::plan(0, course::kSouth - course::kHalfRoad - kFenceOut - 3));
    for (const float side : {-1.0f, 1.0f}) {
        const Site post = gate.at({side * (kRailOffset + 2.5f), 0, 0});
        addSignboard(post, side < 0 ? "한빛 운전면허시험장" : "Hanbit Driving Test Centre", {6, 1.1f}, 2.2f, kSignBlue);
    }
    addBooth(gate.at({kRailOffset + 5, 0, -6}, -90), "정문");
    addBoomBarrier(gate.at({kRailOffset + 0.8f, 0, -3}), 5, true);
    addGuideSign(scenery.at(course::plan(0, kGate.south + 30)).at({kRailOffset + 1, 0, 0}),
                 {{"기능시험장", "Test course", 0.0f}}, kSignGreen);
}

}  // namespace

Path groundsRing(float right) {
    Path path = course::outerKerb(kGate, right);
    for (Vec3& point : path) point += planOrigin();
    return path;
}

Path groundsEntry() {
    Path path = entry();
    for (Vec3& point : path) point += planOrigin();
    return path;
}

void buildGrounds(Object& top) {
    using namespace course;
    Object& place = top.addChild("Course", planOrigin());
    Scenery scenery(place.addChild("Scenery"));
    const Bay bay{};
    addRoads(scenery, bay, kGate);
    addSigns(scenery, bay);
    // The lights still change, as they do on the day of a test.
    for (const Ref<MeshRenderer>& light : addLights(scenery)) {
        Object& head = light->object();
        const Pose pose = head.pose();
        head.setParent(&scenery.object());
        head.setLocalPosition(pose.position).setLocalRotation(pose.rotation);
    }
    addSurroundings(scenery, kGate);
    addEntry(scenery);
    scenery.finish();
}

}  // namespace kb::regions
