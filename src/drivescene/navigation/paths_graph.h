#pragma once

#include <optional>
#include <vector>

#include "drivescene/navigation/crossroads.h"

namespace kb {

using PointTable = List<Ref<NavigatorCrossRoadPoint>>;

/// -1 for a marker that is not in the table.
int GetIndex(const PointTable& points, const Ref<NavigatorCrossRoadPoint>& point);

/// A copy of the markers and their links that never changes, so a worker thread may search it whatever becomes of the
/// scene. Markers are known by their index in the table.
class PathsGraph {
public:
    static constexpr int checkedPointsLimit = 60;  ///< The most markers of a route.

    struct Path {
        std::vector<int> pathPointsIds;  ///< With both ends.
        float length = 0;                ///< Map units.
        float averageWeight = 0;
    };

    PathsGraph() = default;
    explicit PathsGraph(const PointTable& points);

    /// None if the target cannot be reached within the limit.
    std::optional<Path> findPath(int start, int target) const;

private:
    class Search;

    struct PointsDistance {
        int pointId;
        float distance;
    };
    struct Point {
        Vec2 position;
        int weight;
        std::vector<PointsDistance> links;
    };

    std::vector<Point> points_;
};

}  // namespace kb
