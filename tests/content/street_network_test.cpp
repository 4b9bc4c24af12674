#include "content/streets/street_network.h"

#include <set>

#include "content/city/city_plan.h"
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
            for (std::size_t i = 1; i < path.size(); ++i)
                EXPECT_LT(angleBetween(std::exchange(heading, path[i] - path[i - 1]), path[i] - path[i - 1]), 30);
            EXPECT_LT(angleBetween(heading, exit.rotation * kForward), 30);
        }
    }
}

TEST(StreetNetwork, EveryRoadCanBeReachedLawfully) {
    const StreetNetwork city(testCityPlan());
    std::set<const Carriageway*> reached;
    std::vector<const Carriageway*> frontier{&city.way("CarPark", "Roundabout"), &city.way("Playground", "Roundabout")};
    while (!frontier.empty()) {
        const Carriageway* way = frontier.back();
        frontier.pop_back();
        if (!reached.insert(way).second) continue;
        for (const Movement& movement : way->to.movements) {
            if (movement.in == way) frontier.push_back(movement.out);
        }
    }
    EXPECT_EQ(reached.size(), city.carriageways().size());
}

}  // namespace
}  // namespace kb
