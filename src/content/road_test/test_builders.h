#pragma once

// The steps of addRoadTest.

#include "content/road_test/road_test.h"
#include "content/road_test/test_route.h"
#include "judging/course/zones.h"
#include "judging/road/line_judges.h"
#include "judging/road/route_zones.h"

namespace kb::road_test {

/// Metres before a stop line in which a car counts as waiting for the signal.
inline constexpr float kApproach = 100;

/// Lays triggers on the road, each with a judge that is wired to the scorer.
class Zones {
public:
    Zones(Object& parent, SceneJuhang& scorer) : parent_(parent), hub_(*scorer.imt3), scorer_(scorer) {}
    /// For free driving, where nothing is marked and the zones have no scorer.
    Zones(Object& parent, GearSwich& hub) : parent_(parent), hub_(hub) {}

    SceneJuhang& scorer() const { return *scorer_; }
    Object& addMarker(std::string_view name, const Pose& pose) const;

    /// `size` is width and length.
    template <class Judge, class... Args>
    Judge& add(const Pose& middle, Vec2 size, Args&&... args) const {
        auto& judge = addTrigger(middle, size).add<Judge>(std::forward<Args>(args)...);
        wire(judge);
        return judge;
    }
    /// On a straight road, between two distances along it and two offsets from its centre line.
    template <class Judge, class... Args>
    Judge& add(const Carriageway& way, Stretch along, Stretch across, Args&&... args) const {
        Pose middle = way.at(middleOf(along), middleOf(across));
        middle = {{middle.position.x, 0, middle.position.z}, way.at(0).rotation};
        return add<Judge>(middle, {across.to - across.from, along.to - along.from}, std::forward<Args>(args)...);
    }
    GamjumLinecollider& addLine(PenaltyLine::Code code, const Carriageway& way, Stretch along, Stretch across) const;

    static float middleOf(Stretch stretch) { return (stretch.from + stretch.to) / 2; }

private:
    Object& addTrigger(const Pose& middle, Vec2 size) const;
    void wire(RoadJudge& judge) const;
    void wire(CourseZone& zone) const { zone.imt3 = hub_; }

    Object& parent_;
    GearSwich& hub_;
    Ref<SceneJuhang> scorer_;
};

/// As thin as a painted line, unless a width is given.
inline Stretch about(float middle, float width = 0.1f) {
    return {middle - width / 2, middle + width / 2};
}
/// The offsets from one lane's left edge to another's right edge.
inline Stretch lanesOf(const Carriageway& way, int first, int last) {
    return {way.laneOffset(first) - kLaneWidth / 2, way.laneOffset(last) + kLaneWidth / 2};
}
/// A way's lanes and any lay-by. It keeps clear of the median, where oncoming cars wait to turn.
inline Stretch wholeWidth(const Carriageway& way) {
    return {way.laneOffset(1) - 1, way.kerbOffset() + kLaneWidth};
}
/// The same with the median, for where that is the way's own turn lane.
inline Stretch withTurnLane(const Carriageway& way) {
    return {0, wholeWidth(way).to};
}

/// What the guidance zones show.
struct DistancePanel {
    Ref<Object> panel;
    Ref<Animator> slide;
    Ref<Text> figure;
    Ref<Image> picture;
    List<Sprite> sprites;
};

// test_hud.cpp
void addScorerHud(SceneJuhang& scorer, const DriveSettings& settings);
DistancePanel addDistancePanel(GearSwich& hub);

// lane_zones.cpp
void addLaneZones(const Zones& zones, const Stage& stage, bool afterUTurn);
void addSchoolZones(const Zones& zones, const StreetNetwork& streets);
/// Spoken warnings, for a free driver, of a school zone, a speed check, an underpass or a roundabout ahead.
void addWarnings(const Zones& zones, const StreetNetwork& streets);

// crossing_zones.cpp
void addCrossingZones(const Zones& zones, const TestRoute& route, const StreetSignals& signals);

// route_guidance.cpp
void addGuidance(const Zones& zones, const TestRoute& route, const DistancePanel& panel);
void addLaneSigns(Object& parent, const TestRoute& route);

// kerbside_zones.cpp
void addStartZones(const Zones& zones, const TestRoute& route);
void addFinishZones(const Zones& zones, const TestRoute& route);
void addStoppedTrucks(const Zones& zones, const TestRoute& route);

}  // namespace kb::road_test
