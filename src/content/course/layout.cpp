/*
 * Works out the geometry of the course: poses on its roads and hill, the outlines of lawns and
 * kerbs, the painted centre lines, the route and the ends of each stage. Outlines are given as
 * right-angled corners with a radius, and through() turns them into paths of points. Positions are
 * measured from the middle of the crossing, x to the east and z to the north, and plan() places
 * them in the world. Other parts draw and judge from these same shapes, so a change here moves
 * both.
 */
#include "content/course/layout.h"

#include <limits>

#include "common/car_index.h"

namespace kb::course {
namespace {

constexpr float kHalfLane = kLaneWidth / 2;
// A lawn's corner lies kHalfRoad from the junction's middle lines, so with this radius its curve
// ends exactly kJunction from the middle.
constexpr float kLawnRadius = kJunction - kHalfRoad;

struct Corner {
    float x, z;
    float radius = 0;
};

/// Joins right-angled corners by quarter circles. The ends of an open path have no radius.
Path through(const std::vector<Corner>& corners, bool closed) {
    Path path;
    // The index wraps round, so the first corner has the last as its predecessor. In an open path
    // that gives a meaningless direction at both ends, which does no harm because their radius is
    // 0.
    const auto point = [&](std::size_t i) {
        return plan(corners[i % corners.size()].x, corners[i % corners.size()].z);
    };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const float radius = corners[i].radius;
        const Vec3 in = normalized(point(i) - point(i + corners.size() - 1)), out = normalized(point(i + 1) - point(i));
        // A radius of 0 gives one point, the corner itself; 1 gives four points and 11 gives nine.
        const int steps = radius == 0 ? 0 : radius < 3 ? 3 : 8;
        for (int step = 0; step <= steps; ++step) {
            const float angle = radians(90) * static_cast<float>(step) / static_cast<float>(std::max(steps, 1));
            // Starts one radius before the corner and ends one radius after it. Halfway, at 45
            // degrees, the point lies about 0.29 of the radius back along the way in and as far
            // along the way out.
            path.push_back(point(i) + (in * (std::sin(angle) - 1) + out * (1 - std::cos(angle))) * radius);
        }
    }
    if (closed) path.push_back(path.front());
    return path;
}

/// Clockwise from the south-west.
std::vector<Corner> cornersOf(const Rect& area, float radius) {
    const auto [min, max] = area;
    return {{min.x, min.y, radius}, {min.x, max.y, radius}, {max.x, max.y, radius}, {max.x, min.y, radius}};
}

constexpr Rect kRing{{kWest, kSouth}, {kEast, kNorth}};

}  // namespace

Pose onRoad(float x, float z, Heading heading) {
    return {plan(x, z), euler(0, static_cast<float>(heading), 0)};
}

Pose inLane(float x, float z, Heading heading) {
    const Pose middle = onRoad(x, z, heading);
    // To the right of the heading, so the same x and z give opposite lanes for opposite headings:
    // on a north-south road, North moves east and South moves west.
    return {middle.position + middle.rotation * kRight * kHalfLane, middle.rotation};
}

Pose onHill(float along) {
    // The distance to the nearer foot, capped at kHillClimb, sets the height, so both slopes come
    // from one formula and the top between them is level.
    const float height = kGradient * std::clamp(std::min(along, kHillLength - along), 0.0f, kHillClimb);
    const float slope = along < kHillClimb ? kGradient : along > kHillLength - kHillClimb ? -kGradient : 0;
    return {plan(kWest - kHalfLane, kHillFoot - along, height), euler(-degrees(std::atan(slope)), South, 0)};
}

Path hillProfile() {
    Path profile;
    for (const float along : {0.0f, kHillClimb, kHillLength - kHillClimb, kHillLength}) {
        // Undoes the half lane to the west in onHill(), which puts the profile on the middle of
        // the road.
        profile.push_back(onHill(along).position + kRight * kHalfLane);
    }
    return profile;
}

Bay bayFor(int car) {
    return car == Car::Bus ? Bay{6, 14} : Bay{};
}

// The order counts: the route meets the northbound line first and the westbound one later, and the
// lights and judges are matched by index.
std::array<Pose, 2> stopLines() {
    return {inLane(0, -kJunction, North), inLane(kJunction, 0, West)};
}

std::array<Pose, 2> suddenStops() {
    return {inLane(0, 30, North), inLane(0, -27, South)};
}

std::vector<Path> lawns(const Bay& bay) {
    const auto lawn = [](Vec2 min, Vec2 max) { return cornersOf(grown({min, max}, -kHalfRoad), kLawnRadius); };
    std::vector<Corner> northEast = lawn({0, 0}, {kEast, kNorth});
    // The kerbs stand one shoulder outside the painted bay on both sides and at the back. A bus
    // bay 6 wide therefore has its kerbs 6 plus two shoulders apart.
    const float left = Bay::kX - bay.width / 2 - kShoulder, right = Bay::kX + bay.width / 2 + kShoulder;
    const float kerb = Bay::kMouth - kShoulder, back = kerb - bay.depth;
    // Goes in between the north-west and north-east corners, so the outline dips into the bay on
    // its way east. The kerb must lie on the lawn's north edge, or these corners would not be
    // right-angled.
    northEast.insert(northEast.begin() + 2, {{left, kerb, 1}, {left, back}, {right, back}, {right, kerb, 1}});
    return {through(northEast, true), through(lawn({0, kSouth}, {kEast, 0}), true),
            through(lawn({kWest, kSouth}, {0, 0}), true), through(lawn({kWest, 0}, {0, kNorth}), true)};
}

Path outerKerb() {
    // Lawns run clockwise and this runs anticlockwise, so the road is on the left of both. A
    // single sign of offset then leads onto the road from any kerb, as the line judges need.
    return paths::reversed(through(cornersOf(grown(kRing, kHalfRoad), kJunction + kHalfRoad), true));
}

Path outerKerb(const Gate& gate, float right) {
    // Runs from one side of the gap round to the other; anticlockwise, the south side runs east.
    const Path loop = paths::offset(outerKerb(), right);
    const float length = paths::lengthOf(loop);
    float gateAt = 0, nearest = std::numeric_limits<float>::max();
    for (float along = 0; along < length; along += 0.25f) {
        const Vec3 point = paths::poseAt(loop, along).position;
        // Points north of the crossing are handicapped by the whole length, so the nearest one is
        // found on the south side, to within the 0.25 step.
        const float away = std::abs(point.x - kCrossing.x) + (point.z > kCrossing.z ? length : 0);
        if (away < nearest) nearest = away, gateAt = along;
    }
    const float half = gate.width / 2;
    Path path = paths::slice(loop, gateAt + half, length);
    const Path rest = paths::slice(loop, 0, gateAt - half);
    // The loop's first point repeats its last, so it is skipped where the two slices join. The
    // result is an open path from the east side of the gap round to the west side.
    path.insert(path.end(), rest.begin() + 1, rest.end());
    return path;
}

std::vector<Path> centreLines() {
    constexpr float j = kJunction;
    // The lines stop kJunction short of each junction's middle, and the north side has none along
    // the parking bay. The extra 0.5 there keeps the line's first point apart from the start of
    // the bend.
    const std::vector<Corner> lines[] = {
        {{kWest, j}, {kWest, kNorth, j}, {-j, kNorth}},
        {{kEast - j - 0.5f, kNorth}, {kEast, kNorth, j}, {kEast, j}},
        {{kEast, -j}, {kEast, kSouth, j}, {j, kSouth}},
        {{-j, kSouth}, {kWest, kSouth, j}, {kWest, -j}},
        {{0, kSouth + j}, {0, -j}},
        {{0, j}, {0, kNorth - j}},
        {{j, 0}, {kEast - j, 0}},
        {{kWest + j, 0}, {-j, 0}},
    };
    std::vector<Path> result;
    for (const auto& line : lines) result.push_back(through(line, false));
    return result;
}

std::vector<Path> roads() {
    return {through(cornersOf(kRing, kJunction), true),
            {plan(0, kSouth), plan(0, kNorth)},
            {plan(kWest, 0), plan(kEast, 0)}};
}

const Path& route() {
    // Bends on the outer lane of the ring are half a lane wider than the middle line's curve, and
    // right turns half a lane tighter.
    constexpr float h = kHalfLane, kBend = kJunction + h, kRightTurn = kJunction - h, kLeftTurn = 11;
    // The route starts 2 north of kStart and its last point is 6 north of it, so the ends do not
    // overlap and the start is not taken for the finish.
    static const Path kRoute = through({{kWest - h, kStart + 2},
                                        {kWest - h, kSouth - h, kBend},
                                        {h, kSouth - h, kLeftTurn},
                                        {h, kNorth - h, kRightTurn},
                                        {kEast - h, kNorth - h, kRightTurn},
                                        {kEast - h, h, kRightTurn},
                                        {-h, h, kLeftTurn},
                                        {-h, kSouth - h, kLeftTurn},
                                        {kEast + h, kSouth - h, kBend},
                                        {kEast + h, kNorth + h, kBend},
                                        {kWest - h, kNorth + h, kBend},
                                        {kWest - h, kStart + 6}},
                                       false);
    return kRoute;
}

float alongRoute(Vec3 point) {
    const Path& path = route();
    float least = std::numeric_limits<float>::max(), best = 0, start = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float length = distance(path[i - 1], path[i]);
        const Vec3 way = normalized(path[i] - path[i - 1]);
        // Kept within the piece, so a point beyond either end of the route counts as that end. A
        // car at kStart, 2 before the route's first point, gives 0.
        const float along = std::clamp(dot(point - path[i - 1], way), 0.0f, length);
        const float off = distance(point, path[i - 1] + way * along);
        // On a tie the earlier piece wins, which matters where the route crosses its own path.
        if (off < least) {
            least = off;
            best = start + along;
        }
        start += length;
    }
    return best;
}

// The table is in the order of CourseStage::Number, which indexes it unchecked, so a new stage
// needs its row in the same place. The last row is the full course, up to the finish line.
Stage stage(CourseStage::Number number) {
    const Pose start = inLane(kWest, kStart, South);
    const Stage stages[] = {
        {start, start},
        {start, inLane(kWest, kHillFoot + 1, South)},
        {inLane(kWest, 10, South), inLane(kWest, -62, South)},
        {inLane(kWest, -64, South), inLane(0, -52, North)},
        {inLane(0, -52, North), inLane(0, 24, North)},
        {inLane(0, 48, North), inLane(kEast, 52, South)},
        {inLane(kEast, 42, South), inLane(0, -62, South)},
        {inLane(kEast, -24, North), inLane(kEast, 65.5f, North)},
        {start, inLane(kWest, kFinish, South)},
    };
    return stages[number];
}

}  // namespace kb::course
