#pragma once

#include <array>
#include <future>
#include <memory>
#include <string>

#include "drivescene/navigation/paths_graph.h"
#include "engine/ui/ui_rect.h"

namespace kb {

class DemoHelper;
class Map;

/// The navigator's phrases; each is the term "Nvoice" with its number.
namespace NaviPhrase {
enum Code : int { Start = 1, Off, Arrived, Right, Left, Straight, Rerouted };
}  // namespace NaviPhrase

/// Finds the route to the destination, draws it on the Map of the same object, and speaks the turns. All places and
/// distances are on the map. The markers and colliders are objects under its own.
class Navigator : public Component {
public:
    List<Ref<Object>> JuTest1_Points;  ///< The markers of the road test, switched off.
    List<Ref<Object>> Freeju_Points;   ///< Those of free driving, likewise.
    Ref<Object> NaviUi1, NaviUi2;      ///< What the road test hides.
    Ref<Object> debugTargetPoint;      ///< A destination to begin with. May be unset.
    List<Ref<UiRect>> LineOBJ;         ///< The pool of lines. A route of n markers needs n + 1; the rest is not drawn.

    PointTable navigatorPoints;
    Vec2 targetUIPoint{0, 0};  ///< The destination; (0, 0) for none.
    std::optional<PathsGraph::Path> currentPath;

    // The guidance's state, which the map and the destinations reset.
    bool FirstTimeAngle = false;  ///< Whether a change of the route's first bearing counts as a turn yet.
    bool FirstVoice = false;      ///< Holds "straight on" back while the full map is open.
    bool GoGochk = false;         ///< "Straight on" has been said since the last turn.

    void SetTargetPoint(Vec3 worldPosition);
    void StopNavigation();
    bool hasDestination() const { return targetUIPoint != Vec2(0); }
    bool searching() const { return search_.valid(); }
    int drawnLines() const { return drawnLines_; }
    void SpeakGuide(NaviPhrase::Code phrase);

    /// Empty if none qualifies.
    Ref<NavigatorCrossRoadPoint> GetNearestCrossRoadPointToUIPosition(Vec2 position, bool checkObstacles) const;
    bool IsObstaclesBetween(Vec2 a, Vec2 b) const;
    /// Degrees anticlockwise from the map's x axis, in 0..360.
    static float GetAngleBetweenPoints(Vec2 a, Vec2 b);

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // navigator.cpp
    void DestInvoke();
    void rebuild();
    void DoCheckPath();
    void takeResult();

    // route_line.cpp
    void DoDrawWork();
    void RedrawLines(const PointTable& route);
    void DrawLine(Vec2 from, Vec2 to);
    void ClearLines();

    // turn_guidance.cpp
    void guide(const PointTable& route);
    void announceTurn(float A0, float A1, float wrapsFrom, float delay);
    void NaviRightInvoke() { SpeakGuide(NaviPhrase::Right); }
    void NaviLeftInvoke() { SpeakGuide(NaviPhrase::Left); }
    void NaviGoGoInvoke() { SpeakGuide(NaviPhrase::Straight); }
    void NaviRefineInvoke() { SpeakGuide(NaviPhrase::Rerouted); }

    Ref<Map> map;
    Ref<DemoHelper> demoHelper;
    List<Ref<MapCollider>> colliders_;
    int SceneChk2 = 0;  ///< The play mode.

    std::shared_ptr<const PathsGraph> graph_;
    std::future<std::optional<PathsGraph::Path>> search_;  ///< Going out of scope, it waits for the worker.
    float timerToNextCheck = 0.5f;
    Ref<NavigatorCrossRoadPoint> nearestToCarPoint, nearestToTargetPoint;
    Ref<NavigatorCrossRoadPoint> lastNearestPointToCar, lastNearestPointToTarget;

    int drawnLines_ = 0;
    bool drawLineFromCarToSecondPoint = false;

    std::string LangData;
    std::array<std::string, NaviPhrase::Rerouted + 1> NvoiceText;
    float DistanceOld = 0;     ///< From the car to the route's second marker, at the redraw before.
    float NewAngleBefore = 0;  ///< The bearing of the route's first segment when a turn was last looked for.
    std::string point0_old, point1_old;
};

}  // namespace kb
