/*
 * Builds the street network from the test city's plan and checks it as geometry and as a graph,
 * with no scene or physics. The first test follows the path of each movement through a junction,
 * the second floods the network from the ways into town, and the third compares the kerbs with the
 * roads that leave. In all of them a carriageway is known by its address within the network, which
 * therefore has to outlive the pointers.
 */
#include "content/streets/street_network.h"

#include <set>

#include "content/city/city_plan.h"
#include "content/streets/kerb_lines.h"
#include "support/game_test.h"

namespace kb {
namespace {

TEST(StreetNetwork, EveryMovementJoinsItsTwoLanesWithoutAKink) {
    const StreetNetwork city(testCityPlan());
    for (const Junction& junction : city.junctions()) {
        for (const auto& [in, inLane, out, outLane, turn, path] : junction.movements) {
            SCOPED_TRACE(in->from.plan.name + " " + junction.plan.name + " " + out->to.plan.name);
            const Pose entry = in->at(in->stopLine(), in->laneOffset(inLane));
            const Pose exit = out->at(out->open().from, out->laneOffset(outLane));
            EXPECT_TRUE(near(path.front(), entry.position, 0.11f));
            EXPECT_TRUE(near(path.back(), exit.position, 0.11f));

            Vec3 heading = entry.rotation * kForward;
            // The exchange stores the new piece's direction and hands back the one before, so each
            // piece is compared with its predecessor, and the first with the lane it comes from.
            for (std::size_t i = 1; i < path.size(); ++i)
                EXPECT_LT(angleBetween(std::exchange(heading, path[i] - path[i - 1]), path[i] - path[i - 1]), 30);
            EXPECT_LT(angleBetween(heading, exit.rotation * kForward), 30);
        }
    }
}

TEST(StreetNetwork, EveryRoadCanBeReachedLawfully) {
    const StreetNetwork city(testCityPlan());
    std::set<const Carriageway*> reached;
    std::vector<const Carriageway*> frontier;  // from every way into town
    for (const Carriageway& way : city.carriageways()) {
        if (way.from.plan.kind == JunctionKind::End) frontier.push_back(&way);
    }
    while (!frontier.empty()) {
        const Carriageway* way = frontier.back();
        frontier.pop_back();
        // A way already reached is not expanded again, which ends the search although the streets
        // form circles.
        if (!reached.insert(way).second) continue;
        for (const Movement& movement : way->to.movements) {
            if (movement.in == way) frontier.push_back(movement.out);
        }
    }
    EXPECT_EQ(reached.size(), city.carriageways().size());
}

/// Each road out of town breaks the kerb round the city, and no kerb crosses its end.
TEST(StreetNetwork, TheKerbRoundTownIsOpenWhereARoadGoesOn) {
    const StreetNetwork city(testCityPlan());
    const KerbLoops loops = kerbLoops(city);
    std::vector<const Carriageway*> onward;
    for (const Carriageway& way : city.carriageways()) {
        if (way.to.plan.onward) onward.push_back(&way);
    }
    ASSERT_EQ(onward.size(), 5u);
    // A closed kerb broken in five places falls into five pieces, so there is one piece for each
    // road out.
    ASSERT_EQ(loops.outside.size(), onward.size());
    for (const Path& piece : loops.outside) {
        EXPECT_GT(distance(piece.front(), piece.back()), 10);
        for (const Carriageway* way : onward) {
            const Vec3 end = way->at(way->length()).position * Vec3(1, 0, 1);
            for (std::size_t i = 1; i < piece.size(); ++i) {
                // The middle of the road's end is never between two points of a kerb.
                const Vec3 a = piece[i - 1], b = piece[i];
                // The share of the piece at which it is nearest to the road's end, held between
                // its two points. The lower bound on the divisor gives 0 instead of NaN when both
                // points coincide.
                const float t = std::clamp(dot(end - a, b - a) / std::max(lengthSquared(b - a), 1e-6f), 0.0f, 1.0f);
                EXPECT_GT(distance(a + (b - a) * t, end), way->kerbOffset() - 0.5f);
            }
        }
    }
}

}  // namespace
}  // namespace kb
