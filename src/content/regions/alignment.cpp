/*
 * Chains legs into one line of points, each leg starting at the point and heading where the one
 * before it ended.
 */
#include "content/regions/alignment.h"

namespace kb::regions {
namespace {

constexpr float kStep = 8;  // metres between points, at most

Vec3 direction(float heading) {
    return euler(0, heading, 0) * kForward;
}

}  // namespace

Alignment lay(Vec3 start, float heading, std::span<const Leg> legs) {
    Alignment alignment{{start}, heading};
    Path& path = alignment.middle;
    for (const Leg& leg : legs) {
        const Vec3 from = path.back();
        // A 20 m leg gets 3 steps of about 6.7 m; one of no length still adds a point, repeating
        // the last.
        const int steps = std::max(1, static_cast<int>(std::ceil(leg.length / kStep)));
        const float side = leg.turn > 0 ? 1.0f : -1.0f;
        // Arc length over angle in radians: 157 m through 90 degrees gives about 100 m.
        const float radius = leg.turn == 0 ? 0 : leg.length / (std::abs(leg.turn) * kPi / 180);
        const Vec3 centre = from + direction(alignment.heading + 90 * side) * radius;
        for (int step = 1; step <= steps; ++step) {
            const float part = static_cast<float>(step) / steps;
            Vec3 point = leg.turn == 0 ? from + direction(alignment.heading) * (leg.length * part)
                                       : centre - direction(alignment.heading + leg.turn * part + 90 * side) * radius;
            // Height climbs evenly with distance along the leg, arc included, whatever the flat
            // geometry gave.
            point.y = from.y + leg.grade * leg.length * part;
            path.push_back(point);
        }
        // Must follow the loop, whose points measure their angles from the leg's starting heading.
        alignment.heading += leg.turn;
    }
    return alignment;
}

}  // namespace kb::regions
