/*
 * Keeps a route from the car to the destination up to date. At intervals of
 * rebuildLineEverySeconds, rebuild finds the marker nearest to each of the two; if either has
 * changed, DoCheckPath starts a search, otherwise the present route is redrawn. onFrame collects a
 * search in the following frame, ahead of its timer, and draws the result. Route ids are indices
 * into navigatorPoints, so that table has to keep its order once onStart has built the graph from
 * it.
 */
#include "drivescene/navigation/navigator.h"

#include <limits>

#include <fmt/core.h>

#include "common/play_mode.h"
#include "common/settings.h"
#include "drivescene/navigation/destinations.h"
#include "drivescene/navigation/map.h"
#include "engine/game.h"
#include "engine/platform/locale.h"

namespace kb {

void Navigator::onCreate() {
    map = object().get<Map>();
    demoHelper = scene().find<DemoHelper>();
    SceneChk2 = game().store().get(keys::kPlayMode);
    const bool roadTest = SceneChk2 == PlayMode::RoadTest;
    if (roadTest) {
        NaviUi1->setActive(false);
        NaviUi2->setActive(false);
        callAfter("DestInvoke", 1, &Navigator::DestInvoke);
    }
    // The markers must be switched on before the loop below, which collects those active in the
    // scene; in the other order this mode's markers would be missing from the table.
    for (const Ref<Object>& markers : roadTest ? JuTest1_Points : Freeju_Points) markers->setActive(true);
    for (NavigatorCrossRoadPoint* point : object().getAllBelow<NavigatorCrossRoadPoint>()) {
        if (point->object().activeInScene()) navigatorPoints.push_back(point);
    }
    for (MapCollider* collider : object().getAllBelow<MapCollider>()) colliders_.push_back(collider);
}

void Navigator::onStart() {
    graph_ = std::make_shared<PathsGraph>(navigatorPoints);
    LangData = game().store().get(keys::kLanguageName);
    for (int phrase = NaviPhrase::Start; phrase <= NaviPhrase::Rerouted; ++phrase) {
        NvoiceText[phrase] = game().locale().text(fmt::format("Nvoice{}", phrase));
    }
}

void Navigator::DestInvoke() {
    demoHelper->SetNewDestination(0);
}

void Navigator::SetTargetPoint(Vec3 worldPosition) {
    targetUIPoint = map->WorldToMinimapPosition(worldPosition);
}

// Leaves currentPath and the last markers as they are, so a later destination with the same two
// markers is drawn without a new search. A search still under way is collected, but takeResult
// draws nothing without a destination.
void Navigator::StopNavigation() {
    targetUIPoint = {0, 0};
    ClearLines();
}

void Navigator::onFrame() {
    if (searching()) takeResult();
    if (timerToNextCheck > 0) {
        timerToNextCheck -= frameTime();
        return;
    }
    timerToNextCheck = map->storage.rebuildLineEverySeconds;
    rebuild();
}

void Navigator::rebuild() {
    // The exchange empties debugTargetPoint, so it serves once and does not return after
    // StopNavigation.
    if (debugTargetPoint && !hasDestination()) SetTargetPoint(std::exchange(debugTargetPoint, nullptr)->position());
    if (!hasDestination()) return ClearLines();

    nearestToCarPoint = GetNearestCrossRoadPointToUIPosition(map->carUIPosition, true);
    nearestToTargetPoint = GetNearestCrossRoadPointToUIPosition(targetUIPoint, false);
    if (nearestToCarPoint != lastNearestPointToCar || nearestToTargetPoint != lastNearestPointToTarget) {
        DoCheckPath();
    } else {
        DoDrawWork();
    }
}

void Navigator::DoCheckPath() {
    lastNearestPointToCar = nearestToCarPoint;
    lastNearestPointToTarget = nearestToTargetPoint;
    if (!nearestToCarPoint) return currentPath.reset();
    // The task holds its own copy of graph_, which keeps the graph alive for the worker. Deferred,
    // the search runs inside get() in takeResult, on the caller's thread.
    search_ = std::async(map->storage.useThreadingForOptimization ? std::launch::async : std::launch::deferred,
                         &PathsGraph::findPath, graph_, GetIndex(navigatorPoints, nearestToCarPoint),
                         GetIndex(navigatorPoints, nearestToTargetPoint));
}

/// Always in the frame after the search began, waiting for it if need be, so that a run never depends on the worker's
/// speed.
void Navigator::takeResult() {
    // get() also makes search_ invalid, which turns searching() false until the next search. An
    // empty result keeps the route from before.
    if (std::optional<PathsGraph::Path> found = search_.get()) currentPath = std::move(found);
    if (hasDestination()) DoDrawWork();
}

Ref<NavigatorCrossRoadPoint> Navigator::GetNearestCrossRoadPointToUIPosition(Vec2 position, bool checkObstacles) const {
    // Nearest first, since the obstacle test costs far more than sorting.
    std::vector<std::pair<float, int>> order;
    order.reserve(navigatorPoints.size());
    for (int id = 0; id < navigatorPoints.count(); ++id) {
        order.emplace_back(distance(position, navigatorPoints[id]->anchoredPosition), id);
    }
    // Pairs compare by distance, then by index, so of two markers equally far the earlier in the
    // table wins.
    std::ranges::sort(order);
    for (const auto& [away, id] : order) {
        const auto& point = navigatorPoints[id];
        if (!checkObstacles || !IsObstaclesBetween(position, point->anchoredPosition)) return point;
    }
    return {};
}

// The collider hit first decides: with hits at 0.2 on a plain one and at 0.6 on an Obstacle, the
// answer is no. Nothing can come before 0, so the loop may stop there.
bool Navigator::IsObstaclesBetween(Vec2 a, Vec2 b) const {
    const MapCollider* first = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<MapCollider>& collider : colliders_) {
        const std::optional<float> hit = collider->hit(a, b);
        if (!hit || *hit >= nearest) continue;
        first = collider.get();
        nearest = *hit;
        if (nearest == 0) break;
    }
    return first && first->object().tryGet<Obstacle>();
}

}  // namespace kb
