#include "drivescene/navigation/paths_graph.h"

#include <algorithm>
#include <limits>

namespace kb {
namespace {

/// Rounded so that sums are exact. Otherwise the choice between two equal routes could change at every marker.
float linkLength(Vec2 from, Vec2 to) {
    constexpr float kSteps = 64;
    return std::round(distance(from, to) * kSteps) / kSteps;
}

}  // namespace

/// Goes depth first through the routes without loops, towards the target first, so that an early short one prunes the
/// rest.
class PathsGraph::Search {
public:
    Search(const std::vector<Point>& points, int target) : points_(points), target_(target) { countLinksLeft(); }

    std::optional<Path> from(int start) {
        CheckForPath(start, 0);
        if (foundPathes.empty()) return std::nullopt;
        std::ranges::stable_sort(foundPathes, {}, &Path::length);
        foundPathes.resize(std::min(foundPathes.size(), kShortlist));
        return *std::ranges::min_element(foundPathes, {}, &Path::averageWeight);
    }

private:
    static constexpr int kArrivalLimit = 75;
    static constexpr std::size_t kShortlist = 3;

    /// Knowing these, the search never enters a part of the graph from which the target is out of reach.
    void countLinksLeft() {
        linksLeft_.assign(points_.size(), checkedPointsLimit);
        linksLeft_[target_] = 0;
        for (bool changed = true; std::exchange(changed, false);) {
            for (std::size_t id = 0; id < points_.size(); ++id) {
                for (const PointsDistance& link : points_[id].links) {
                    if (linksLeft_[link.pointId] + 1 >= linksLeft_[id]) continue;
                    linksLeft_[id] = linksLeft_[link.pointId] + 1;
                    changed = true;
                }
            }
        }
    }

    void CheckForPath(int current, float length) {
        const int checkedPoints = static_cast<int>(checkingPathPointsIds.size()) + 1;
        if (checkedPoints + linksLeft_[current] > checkedPointsLimit || pathsChecked >= kArrivalLimit) return;
        if (current == target_) ++pathsChecked;
        if (!foundPathes.empty() && foundPathes.back().length < length) return;  // the last found is the shortest

        checkingPathPointsIds.push_back(current);
        if (current == target_) {
            foundPathes.push_back({checkingPathPointsIds, length, GetAverageWeight()});
        } else {
            for (const PointsDistance& link : candidates(current)) CheckForPath(link.pointId, length + link.distance);
        }
        checkingPathPointsIds.pop_back();
    }

    std::vector<PointsDistance> candidates(int current) const {
        std::vector<PointsDistance> links = points_[current].links;
        std::erase_if(links, [&](const PointsDistance& link) {
            return std::ranges::count(checkingPathPointsIds, link.pointId) > 0;
        });
        std::ranges::stable_sort(links, {}, [&](const PointsDistance& link) {
            return distance(points_[link.pointId].position, points_[target_].position);
        });
        return links;
    }

    float GetAverageWeight() const {
        float sum = 0;
        for (const int id : checkingPathPointsIds) sum += points_[id].weight;
        return sum / checkingPathPointsIds.size();
    }

    const std::vector<Point>& points_;
    const int target_;
    std::vector<int> linksLeft_;  ///< For each marker, the fewest links to the target.
    std::vector<int> checkingPathPointsIds;
    std::vector<Path> foundPathes;
    int pathsChecked = 0;
};

int GetIndex(const PointTable& points, const Ref<NavigatorCrossRoadPoint>& point) {
    const auto found = std::ranges::find(points, point);
    return found == points.end() ? -1 : static_cast<int>(found - points.begin());
}

PathsGraph::PathsGraph(const PointTable& points) {
    for (const auto& marker : points) {
        Point& point = points_.emplace_back(Point{marker->anchoredPosition, marker->weight});
        for (const auto& next : marker->connectedPoints) {
            const int id = GetIndex(points, next);
            if (id >= 0) point.links.push_back({id, linkLength(point.position, next->anchoredPosition)});
        }
    }
}

std::optional<PathsGraph::Path> PathsGraph::findPath(int start, int target) const {
    return Search(points_, target).from(start);
}

}  // namespace kb
