#pragma once

#include "content/streets/street_plan.h"
#include "engine/geometry/mesh_builder.h"

namespace kb {

struct Junction;

/// One direction of a road. `along` is metres from the middle of the junction that it leaves, and `offset` metres to
/// the right of the road's centre line. Lanes count from the left, from 1.
class Carriageway {
public:
    static constexpr int kTurnLane = 0;  ///< An avenue's left-turn lane, in its median.
    static constexpr float kTurnLaneLength = 70;
    static constexpr float kTurnLaneTaper = 25;  ///< Before that length, over which it is entered.
    static constexpr float kSolidLength = 30;    ///< Before a stop line, over which lanes may not be changed.
    static constexpr float kZebraWidth = 5;

    const RoadPlan& road;
    const bool forwards;  ///< As the road's plan runs.
    const Junction& from;
    const Junction& to;

    Carriageway(const RoadPlan& plan, bool isForwards, const Junction& start, const Junction& end);

    const Carriageway& opposite() const;
    int lanes() const;
    float medianWidth() const { return road.kind == RoadKind::Avenue ? kLaneWidth : 0; }
    /// Of the middle of a lane; lanes() + 1 is a lay-by.
    float laneOffset(int lane) const { return medianWidth() / 2 + (lane - 0.5f) * kLaneWidth; }
    /// Without any lay-by.
    float kerbOffset() const { return medianWidth() / 2 + lanes() * kLaneWidth; }

    float length() const { return length_; }
    /// Where its kerb runs straight, between the two junctions. Zebra crossings lie just inside both ends.
    Stretch open() const;
    float stopLine() const { return open().to - kZebraWidth - 2; }
    /// The middle of the crossing beyond that line.
    float zebra() const { return open().to - kZebraWidth / 2; }
    std::optional<Stretch> turnLane() const;
    /// Where a car may turn round, if the road allows that.
    Stretch uTurnWindow() const { return {stopLine() - 40, stopLine()}; }
    /// Of an avenue: the planted part, which the turning lanes of both directions leave over.
    std::optional<Stretch> median() const;
    /// Where a bus's nose comes to rest.
    std::optional<float> busStop() const;
    /// A stretch of the road's plan, as this direction counts.
    Stretch own(Stretch planned) const;

    /// On the surface, facing along the road.
    Pose at(float along, float offset = 0) const;
    /// Points no more than `step` apart; where the road is straight and level, a `step` of 0 gives only the ends.
    Path line(Stretch stretch, float offset, float step = 0) const;

private:
    /// On the centre line, by the plan's own distance.
    Vec3 planned(float along) const;

    Vec2 start_;
    Vec2 end_;
    float length_;
};

}  // namespace kb
