/*
 * Draws the current route with lines from the LineOBJ pool and then hands the route to the spoken
 * guidance. The first drawnLines_ entries of the pool are the ones showing: DrawLine takes the
 * next, ClearLines gives them all back, and each redraw starts from none.
 */
#include "drivescene/navigation/map.h"
#include "drivescene/navigation/navigator.h"

namespace kb {
namespace {

constexpr float kLineWidth = 4;
constexpr int kSegmentsInSmallView = 2;

}  // namespace

float Navigator::GetAngleBetweenPoints(Vec2 a, Vec2 b) {
    // atan2 gives -180 to 180, so negative bearings are lifted by 360: straight down is -90 and
    // becomes 270.
    const float bearing = degrees(std::atan2(b.y - a.y, b.x - a.x));
    return bearing < 0 ? bearing + 360 : bearing;
}

void Navigator::DoDrawWork() {
    if (!currentPath) return;
    const Vec2 car = map->carUIPosition;
    if (distance(car, targetUIPoint) < distance(nearestToTargetPoint->anchoredPosition, targetUIPoint)) {
        return ClearLines();
    }

    PointTable route;
    for (const int id : currentPath->pathPointsIds) route.push_back(navigatorPoints[id]);
    drawLineFromCarToSecondPoint = false;
    if (route.count() > 1) {
        const Vec2 second = route[1]->anchoredPosition;
        // The first marker is left out once the car has passed it, say 60 units from the second
        // when the first is 100 away, provided no obstacle lies between.
        drawLineFromCarToSecondPoint = distance(car, second) < distance(nearestToCarPoint->anchoredPosition, second) &&
                                       !IsObstaclesBetween(car, second);
    }
    RedrawLines(route);
    guide(route);
}

void Navigator::RedrawLines(const PointTable& route) {
    ClearLines();
    const int first = drawLineFromCarToSecondPoint ? 1 : 0;
    // Six markers give two segments and the two end lines in the small view, four in all; with
    // Mapchk at 1 they give five and two.
    const int last = map->Mapchk == 1 ? route.count() - 1 : std::min(route.count() - 1, kSegmentsInSmallView);
    for (int i = first; i < last; ++i) DrawLine(route[i]->anchoredPosition, route[i + 1]->anchoredPosition);
    DrawLine(route.back()->anchoredPosition, targetUIPoint);
    DrawLine(map->carUIPosition, route[first]->anchoredPosition);
}

void Navigator::DrawLine(Vec2 from, Vec2 to) {
    if (!LineOBJ.has(drawnLines_)) return;
    UiRect& line = *LineOBJ[drawnLines_++];
    line.setPlace(around(kBottomLeft, (from + to) / 2.0f, {distance(from, to), kLineWidth}));
    line.object().setLocalRotation(euler(0, 0, GetAngleBetweenPoints(from, to))).setActive(true);
}

void Navigator::ClearLines() {
    while (drawnLines_ > 0) LineOBJ[--drawnLines_]->object().setActive(false);
}

}  // namespace kb
