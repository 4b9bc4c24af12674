// Turns are told from the bearings A0, A1 and A2 from the car to the route's first three markers.

#include "common/play_mode.h"
#include "drivescene/navigation/map.h"
#include "drivescene/navigation/navigator.h"
#include "engine/audio/speech.h"
#include "engine/game.h"

namespace kb {
namespace {

constexpr float kStraightOnWithin = 110;  // map units from the second marker

// Degrees between two bearings.
constexpr float kBetweenMarkers = 170;
constexpr float kInLine = 10;
constexpr float kLeastTurn = 40;
constexpr float kSharpestTurn = 120;
constexpr float kWrapsAfterReroute = 180;  // from here the two lie on either side of 0
constexpr float kWraps = 200;

}  // namespace

// Runs after each redraw and compares the route's first two markers and the car's distance with
// those saved at the redraw before.
void Navigator::guide(const PointTable& route) {
    const auto marker = [&](int index) -> const NavigatorCrossRoadPoint& {
        // Past the end the last marker is used again, so a route of one or two markers still
        // yields three bearings; the test on names below then rules out "straight on".
        return *route[std::min(index, route.count() - 1)];
    };
    const Vec2 car = map->carUIPosition;
    const auto bearing = [&](int index) { return GetAngleBetweenPoints(car, marker(index).anchoredPosition); };
    const std::string &name0 = marker(0).object().name, &name1 = marker(1).object().name;
    const float A0 = bearing(0), A1 = bearing(1), A2 = bearing(2);
    const float DistanceNew = distance(car, marker(1).anchoredPosition);
    const bool approaching = DistanceNew <= DistanceOld;

    // The car is between the first two markers, which lie in nearly opposite directions, and the
    // third is in line: bearings of 180, 2 and 5 differ by 178 and 3. GoGochk is set at once, so
    // redraws during the one-second delay do not queue the phrase again.
    if (!FirstVoice && !GoGochk && approaching && name1 == point1_old && name1 != marker(2).object().name &&
        DistanceNew <= kStraightOnWithin && std::abs(A0 - A1) >= kBetweenMarkers && std::abs(A1 - A2) <= kInLine) {
        callAfter("NaviGoGoInvoke", 1, &Navigator::NaviGoGoInvoke);
        GoGochk = true;
    }

    const auto known = [&](const std::string& name) { return name == point0_old || name == point1_old; };
    // Moving on along a route makes its old second marker the first, which is known; two unknown
    // names mean another route. Clearing FirstTimeAngle keeps the block below from announcing the
    // turn a second time, and the 2.5 seconds let it follow the notice given at 0.2.
    if (FirstTimeAngle && !known(name0) && !known(name1)) {
        FirstTimeAngle = false;
        callAfter("NaviRefineInvoke", 0.2f, &Navigator::NaviRefineInvoke);
        GoGochk = true;
        announceTurn(A0, A1, kWrapsAfterReroute, 2.5f);
    }

    // When the route moves on to a farther second marker, DistanceNew exceeds DistanceOld, so the
    // new segment waits for a later redraw that finds the car closer.
    if (route.count() > 1 && approaching) {
        const float segment = GetAngleBetweenPoints(marker(0).anchoredPosition, marker(1).anchoredPosition);
        if (FirstTimeAngle && segment != NewAngleBefore) announceTurn(A0, A1, kWraps, 0.1f);
        NewAngleBefore = segment;
        FirstTimeAngle = true;
    }

    point0_old = name0;
    point1_old = name1;
    DistanceOld = DistanceNew;
}

void Navigator::announceTurn(float A0, float A1, float wrapsFrom, float delay) {
    const float difference = std::abs(A0 - A1);
    const bool wraps = difference >= wrapsFrom;
    // Bearings of 359 and 1 are as good as one, like any others so close.
    if (std::abs(deltaAngle(A0, A1)) < kLeastTurn || (!wraps && difference > kSharpestTurn)) return;
    // A larger bearing lies to the left unless the two straddle 0: from 90 to 30 is right, from
    // 350 to 60 left, from 20 to 300 right.
    if (wraps ? A1 >= kWraps : A0 >= A1) {
        callAfter("NaviRightInvoke", delay, &Navigator::NaviRightInvoke);
    } else {
        callAfter("NaviLeftInvoke", delay, &Navigator::NaviLeftInvoke);
    }
    GoGochk = false;
}

// The conditions are tested when the phrase is due, not when it was queued, so a waiting phrase is
// dropped if CulAvailable has gone false meanwhile.
void Navigator::SpeakGuide(NaviPhrase::Code phrase) {
    Speech& speech = game().speech();
    if (!map->CulAvailable || SceneChk2 == PlayMode::RoadTest || !speech.hasVoice(LangData)) return;
    speech.speak(NvoiceText[phrase], LangData);
    speech.setMuted(false);
}

}  // namespace kb
