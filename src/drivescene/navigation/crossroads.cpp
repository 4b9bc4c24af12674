/*
 * Finds where a segment first enters a strip of the map by clipping it against the strip's length
 * and width in turn.
 */
#include "drivescene/navigation/crossroads.h"

namespace kb {

std::optional<float> MapCollider::hit(Vec2 a, Vec2 b) const {
    const Vec2 along = normalized(to - from);
    const Vec2 middle = (from + to) / 2.0f;
    // A strip from (0, 0) to (10, 0), 2 wide, crossed from (5, -5) to (5, 5), narrows this to
    // 0.4..0.6 and gives 0.4.
    float enter = 0, leave = 1;
    for (const auto& [axis, reach] :
         {std::pair{along, distance(from, to) / 2}, std::pair{Vec2(along.y, -along.x), width / 2}}) {
        const float start = dot(a - middle, axis), travel = dot(b - a, axis);
        // There is no movement along this axis to divide by: the segment is within reach for its
        // whole length or misses.
        if (travel == 0) {
            if (std::abs(start) > reach) return std::nullopt;
            continue;
        }
        const float first = (-reach - start) / travel, second = (reach - start) / travel;
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace kb
