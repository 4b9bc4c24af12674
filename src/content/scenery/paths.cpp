/*
 * Builds and measures paths, which are plain lists of points, and turns them into strips of quads.
 * Loops repeat their first point at the end, and neighbours() hides that seam, so that rounded()
 * and offset() treat it like any other corner. The band() function sets two offset edges side by
 * side and counts on offset() returning one point for each point of the path.
 */
#include "content/scenery/paths.h"

#include <algorithm>

namespace kb::paths {
namespace {

constexpr float kSamePoint = 1e-3f;  // metres

// Callers rely on kZero for a leg without horizontal length, such as the one beyond an open end.
Vec3 level(Vec3 direction) {
    return normalized(Vec3(direction.x, 0, direction.z));
}

/// The points before and after one. At an open end that is the point itself.
std::pair<Vec3, Vec3> neighbours(const Path& path, std::size_t i) {
    const std::size_t last = path.size() - 1;
    const bool loops = isLoop(path);
    // The last point of a loop equals the first, so the point before index 0 is `last - 1`, and
    // the one after `last` is index 1.
    return {path[i > 0 ? i - 1 : loops ? last - 1 : 0], path[i < last ? i + 1 : loops ? 1 : last]};
}

void extend(Path& path, Vec3 point) {
    if (path.empty() || distance(path.back(), point) > kSamePoint) path.push_back(point);
}

}  // namespace

Path arc(Vec3 center, float radius, float fromBearing, float toBearing) {
    constexpr float kMostSag = 0.04f;  // metres between a chord and its arc
    // A chord over an angle a sags by about radius * a² / 8, which is solved here for a. At a
    // radius of 8 m that is 0.2 rad or 11.5 degrees, so a quarter circle takes 8 steps.
    const float stepAngle = degrees(std::sqrt(8 * kMostSag / radius));
    const int steps = std::max(static_cast<int>(std::ceil(std::abs(toBearing - fromBearing) / stepAngle)), 1);
    Path path;
    for (int step = 0; step <= steps; ++step)
        path.push_back(center + euler(0, lerp(fromBearing, toBearing, 1.0f * step / steps), 0) * kForward * radius);
    return path;
}

Path rounded(const Path& corners, float radius) {
    const bool loops = isLoop(corners);
    Path path;
    // The closing point of a loop is skipped here and added again at the end from the new path,
    // since rounding may have cut the first corner away.
    for (std::size_t i = 0; i < corners.size() - loops; ++i) {
        const Vec3 corner = corners[i];
        const auto [before, after] = neighbours(corners, i);
        const Vec3 in = level(corner - before), out = level(after - corner);
        // Positive for a turn to the right, which is clockwise from above.
        const float turn = degrees(std::atan2(cross(in, out).y, dot(in, out)));
        if (radius <= 0 || in == kZero || out == kZero || std::abs(turn) < 1) {
            extend(path, corner);
            continue;
        }
        const float tangent = std::tan(radians(std::abs(turn)) / 2);
        // The bend begins and ends this far from the corner. It takes at most half of either leg,
        // so that bends at both ends of a leg can't overlap. For a right angle with a radius of 5
        // m and a leg of 8 m, it is 4 m, and the radius shrinks to 4 m too.
        const float cut = std::min({radius * tangent, distance(before, corner) / 2, distance(corner, after) / 2});
        const Vec3 inwards = cross(kUp, in) * std::copysign(cut / tangent, turn);
        const float bearing = degrees(std::atan2(-inwards.x, -inwards.z));
        const Path bend = arc(corner - in * cut + inwards, cut / tangent, bearing, bearing + turn);
        // The arc itself is flat, so its heights are blended between the points where it leaves
        // one leg and meets the next.
        const float fromHeight = moveTowards(corner, before, cut).y, toHeight = moveTowards(corner, after, cut).y;
        for (std::size_t k = 0; k < bend.size(); ++k)
            extend(path, {bend[k].x, lerp(fromHeight, toHeight, k / (bend.size() - 1.0f)), bend[k].z});
    }
    if (loops) extend(path, path.front());
    return path;
}

Path loop(const Rect& area, float cornerRadius, float height) {
    const auto [min, max] = area;
    const Vec3 first(min.x, height, min.y);
    return rounded({first, {min.x, height, max.y}, {max.x, height, max.y}, {max.x, height, min.y}, first},
                   cornerRadius);
}

Path offset(const Path& path, float right, float up) {
    Path moved;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto [before, after] = neighbours(path, i);
        const Vec3 in = level(path[i] - before), out = level(after - path[i]);
        const Vec3 along = normalized(in + out);
        // Lengthens the shift at a corner so that the edges stay parallel: at a right angle 2 m
        // becomes 2.83 m along the bisector. The floor of 0.4 limits this to 2.5 times at sharp
        // turns.
        const float mitre = 1 / std::max({dot(along, in), dot(along, out), 0.4f});
        moved.push_back(path[i] + cross(kUp, along) * (right * mitre) + kUp * up);
    }
    return moved;
}

Path reversed(Path path) {
    std::ranges::reverse(path);
    return path;
}

bool isLoop(const Path& path) {
    return path.size() > 2 && distance(path.front(), path.back()) <= kSamePoint;
}

float lengthOf(const Path& path) {
    float total = 0;
    for (std::size_t i = 1; i < path.size(); ++i) total += distance(path[i - 1], path[i]);
    return total;
}

Path slice(const Path& path, float from, float to) {
    Path part;
    float begin = 0;
    for (std::size_t i = 1; i < path.size() && begin < to; ++i) {
        const float end = begin + distance(path[i - 1], path[i]);
        if (end > from) {
            // Both distances are tried on each leg in reach, which is right only while
            // inverseLerp() stays within 0 and 1. From 5 to 15 over two legs of 10 m, the first
            // adds 5 and 10, the second 10 and 15; extend() drops the double.
            for (const float along : {from, to})
                extend(part, lerp(path[i - 1], path[i], inverseLerp(begin, end, along)));
        }
        begin = end;
    }
    return part;
}

// Needs at least two points. A distance beyond the end is measured on the last leg.
Pose poseAt(const Path& path, float along) {
    std::size_t i = 1;
    for (; i + 1 < path.size() && along > distance(path[i - 1], path[i]); ++i) along -= distance(path[i - 1], path[i]);
    return {lerp(path[i - 1], path[i], inverseLerp(0, distance(path[i - 1], path[i]), along)),
            lookRotation(level(path[i] - path[i - 1]))};
}

std::vector<Pose> every(const Path& path, float spacing) {
    const float total = lengthOf(path);
    // Rounding the count alters the spacing slightly: 10 m at 3 m gives 3 poses, at 1.67, 5 and
    // 8.33 m. A path shorter than half the spacing gives none.
    const int count = static_cast<int>(std::round(total / spacing));
    std::vector<Pose> poses;
    poses.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) poses.push_back(poseAt(path, total * (i + 0.5f) / count));
    return poses;
}

std::vector<Piece> band(const Path& path, Vec2 left, Vec2 right) {
    constexpr float kLongest = 40;  // metres; a piece belongs to one square of ground, so it must not reach far
    const Path lefts = offset(path, left.x, left.y), rights = offset(path, right.x, right.y);
    std::vector<Piece> pieces;
    float along = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float leg = distance(path[i - 1], path[i]);
        // A leg of 100 m gives 3 pieces; one of no length gives none, so nothing is divided by
        // zero.
        const int count = static_cast<int>(std::ceil(leg / kLongest));
        const auto on = [&](const Path& edge, int cut) { return lerp(edge[i - 1], edge[i], 1.0f * cut / count); };
        for (int cut = 0; cut < count; ++cut, along += leg / count) {
            pieces.push_back({{on(lefts, cut), on(lefts, cut + 1), on(rights, cut + 1), on(rights, cut)},
                              along,
                              along + leg / count});
        }
    }
    return pieces;
}

}  // namespace kb::paths
