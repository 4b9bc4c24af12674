/*
 * Builds small graphs of road markers and checks which route PathsGraph finds through them. Points
 * are known by their index in the table, which add returns and link and find take.
 */
#include <gmock/gmock.h>

#include "drivescene/navigation/paths_graph.h"
#include "support/game_test.h"

namespace kb {
namespace {

using testing::ElementsAre;

class RouteSearch : public GameTest {
protected:
    int add(Vec2 position, int weight = 127) {
        auto& point = scene().add("Point").add<NavigatorCrossRoadPoint>();
        point.anchoredPosition = position;
        point.weight = weight;
        points.push_back(point);
        return points.count() - 1;
    }
    void link(int from, int to) { points[from]->connectedPoints.push_back(points[to]); }
    // A search without a result becomes an empty list, which is how the tests recognise that there
    // is no route.
    std::vector<int> find(int from, int to) const {
        return PathsGraph(points).findPath(from, to).value_or(PathsGraph::Path{}).pathPointsIds;
    }

    PointTable points;
};

TEST_F(RouteSearch, TheLighterOfTheShortRoutesWinsAndLinksAreOneWay) {
    const int start = add({0, 0}), target = add({100, 0});
    // The longer of these is found first, since it begins nearer the target.
    const int longer = add({90, 30}, 10), shorter = add({50, 5});
    for (const int via : {longer, shorter}) {
        link(start, via);
        link(via, target);
    }
    // An empty link must be passed over without ending the search.
    points[start]->connectedPoints.push_back(nullptr);
    EXPECT_THAT(find(start, target), ElementsAre(start, longer, target));
    points[longer]->weight = 127;
    EXPECT_THAT(find(start, target), ElementsAre(start, shorter, target));
    EXPECT_THAT(find(target, start), ElementsAre());
}

TEST_F(RouteSearch, ARouteHasAtMostSixtyMarkers) {
    add({0, 0});
    // Sixty links join 61 points, so the route to 59 has exactly 60 markers and the one to 60 has
    // one too many.
    for (int i = 1; i <= 60; ++i) link(i - 1, add({i, 0}));
    EXPECT_EQ(find(0, 59).size(), 60u);
    EXPECT_THAT(find(0, 60), ElementsAre());
}

// Trying every route through this grid would take years.
TEST_F(RouteSearch, AnUnreachableTargetEndsTheSearchAtOnce) {
    constexpr int kSide = 12;
    for (int id = 0; id < kSide * kSide; ++id) {
        add({id % kSide, id / kSide});
        for (const int neighbour : {id % kSide > 0 ? id - 1 : -1, id - kSide}) {
            if (neighbour < 0) continue;
            link(id, neighbour);
            link(neighbour, id);
        }
    }
    const int island = add({50, 50});
    // The link leads away from the island only, so nothing in the grid reaches it.
    link(island, 0);
    EXPECT_THAT(find(0, island), ElementsAre());
}

}  // namespace
}  // namespace kb
