/*
 * Traces the kerbs on the right of the carriageways and joins them into outlines. For each
 * carriageway, kerbLoops() adds the straight part from kerbAlong(), then the corner from
 * kerbCorner(), and goes on to the one that nextAlongKerb() picks, until it meets one already
 * walked. The direction in which a finished loop turns decides whether it bounds a block or the
 * land outside.
 */
#include "content/streets/kerb_lines.h"

#include <set>

#include "content/scenery/paths.h"

namespace kb {
namespace {

// Height is zeroed so that the kerb stays at ground level where the carriageway dips into an
// underpass.
Vec3 onKerb(const Carriageway& way, float along, float depth = 0) {
    return way.at(along, way.kerbOffset() + depth).position * Vec3(1, 0, 1);
}

// Skipping points within 5 cm of the last lets neighbouring pieces both include their shared end.
void extend(Path& path, const Path& more) {
    for (const Vec3 point : more) {
        if (path.empty() || distance(path.back(), point) > 0.05f) path.push_back(point);
    }
}

/// It follows the first exit's path, standing further back in the middle to leave room for long vehicles.
Path roundaboutCorner(const Carriageway& way) {
    constexpr float kExtraRoom = 2.2f;
    // The result is used unchecked, so each arm of a roundabout must have a right-turn movement
    // from this carriageway.
    const auto turn = std::ranges::find_if(
        way.to.movements, [&](const Movement& each) { return each.in == &way && each.turn == Instruction::Right; });
    const Path lane(turn->path.begin() + 1, turn->path.end());
    // The sine below blends from near to far and back: with five lane points, the middle one gets
    // all of the extra 2.2 m and its neighbours about 71% of it.
    const Path near = paths::offset(lane, kLaneWidth / 2), far = paths::offset(lane, kLaneWidth / 2 + kExtraRoom);
    Path kerb{onKerb(way, way.open().to)};
    for (std::size_t i = 1; i + 1 < lane.size(); ++i)
        kerb.push_back(lerp(near[i], far[i], std::sin(kPi * i / (lane.size() - 1))));
    kerb.push_back(onKerb(*turn->out, turn->out->open().from));
    return kerb;
}

bool runsClockwise(const Path& loop) {
    // Adds up to twice the signed area, so the loop must be closed, with its first point repeated
    // at the end.
    float turning = 0;
    for (std::size_t i = 1; i < loop.size(); ++i) turning += cross(loop[i - 1], loop[i]).y;
    return turning > 0;
}

}  // namespace

std::vector<Bay> baysOf(const Carriageway& way) {
    std::vector<Bay> bays;
    for (const LayBy& layBy : way.road.layBys) {
        if (layBy.forwards == way.forwards && layBy.use != LayBy::BusStop)
            bays.push_back({way.own(layBy.stretch), layBy.depth});
    }
    if (way.road.underpass) bays.push_back({way.own(*way.road.underpass), kTrenchMargin});
    // The kerb is drawn in order of travel, but a reversed direction turns the plan's order round
    // and the underpass was added last.
    std::ranges::sort(bays, {}, [](const Bay& bay) { return bay.stretch.from; });
    return bays;
}

Path kerbAlong(const Carriageway& way) {
    const Stretch open = way.open();
    if (way.road.corner) return way.line(open, way.kerbOffset());
    Path kerb{onKerb(way, open.from)};
    for (const auto& [stretch, depth] : baysOf(way)) {
        extend(kerb, {onKerb(way, std::max(stretch.from - kBayTaper, open.from)), onKerb(way, stretch.from, depth),
                      onKerb(way, stretch.to, depth), onKerb(way, std::min(stretch.to + kBayTaper, open.to))});
    }
    extend(kerb, {onKerb(way, open.to)});
    return kerb;
}

// Tries the road on the right first, then steps back arm by arm. The last resort is the road it
// arrived by, so at a dead end the kerb returns along the opposite carriageway.
const Carriageway& nextAlongKerb(const Carriageway& way) {
    int number = way.to.armOf(way) + 3;
    while (!way.to.arm(number).out) --number;
    return *way.to.arm(number).out;
}

Path kerbCorner(const Carriageway& way) {
    if (way.to.plan.kind == JunctionKind::Roundabout) return roundaboutCorner(way);
    const Carriageway& next = nextAlongKerb(way);
    if (&next != way.to.arm(way.to.armOf(way) + 3).out)
        return {onKerb(way, way.open().to), onKerb(next, next.open().from)};
    // Straight on while the road on the right lies further off than its kerb radius, where it is narrower than the
    // one on the left, then round.
    const float turn = way.length() - next.kerbOffset() - Junction::kKerbRadius;
    const float heading = eulerAngles(way.at(turn).rotation).y;
    Path corner{onKerb(way, way.open().to)};
    // The arc's centre lies one radius beyond both kerb lines, so it meets each without a kink
    // where the roads cross at right angles.
    extend(corner, paths::arc(onKerb(way, turn, Junction::kKerbRadius), Junction::kKerbRadius, heading - 90, heading));
    return corner;
}

KerbLoops kerbLoops(const StreetNetwork& streets) {
    KerbLoops loops;
    std::set<const Carriageway*> done;
    for (const Carriageway& first : streets.carriageways()) {
        Path loop;
        std::vector<std::size_t> breaks;  // where the loop crosses the end of a road that goes on
        for (const Carriageway* way = &first; done.insert(way).second; way = &nextAlongKerb(*way)) {
            extend(loop, kerbAlong(*way));
            if (way->to.plan.onward) breaks.push_back(loop.size());
            extend(loop, kerbCorner(*way));
        }
        if (loop.empty()) continue;
        // Closes the loop exactly, which runsClockwise() and the wrapping index below both rely
        // on.
        loop.back() = loop.front();
        if (runsClockwise(loop)) {
            loops.blocks.push_back(std::move(loop));
        } else if (breaks.empty()) {
            loops.outside.push_back(std::move(loop));
        } else {
            // From each end that goes on to the next, the last running on round the start.
            for (std::size_t i = 0; i < breaks.size(); ++i) {
                Path& piece = loops.outside.emplace_back();
                // With 11 points, the last repeating the first, and breaks at 3 and 7, the pieces
                // take 3 to 6, then 7 to 12, which wraps to 7, 8, 9, 0, 1, 2. A single break gives
                // one piece, open at that road's end.
                const std::size_t to = i + 1 < breaks.size() ? breaks[i + 1] : breaks.front() + loop.size() - 1;
                for (std::size_t at = breaks[i]; at < to; ++at) {
                    const Vec3 point = loop[at % (loop.size() - 1)];
                    if (piece.empty() || distance(piece.back(), point) > 0.05f) piece.push_back(point);
                }
            }
        }
    }
    return loops;
}

}  // namespace kb
