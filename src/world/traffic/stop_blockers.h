#pragma once

#include "judging/signals/traffic_lights.h"

namespace kb {

/// How traffic names the lanes at a signal. The road test's judges have a numbering of their own.
namespace TrafficLane {
enum Code : int {
    SimultaneousLeft = 31,
    SimultaneousStraight = 32,
    SimultaneousRight = 33,
    GeneralLeft = 41,
    GeneralStraight = 42,
    GeneralStraightOuter = 43,
    GeneralRight = 44,
};
}  // namespace TrafficLane

/// Traffic does not read signals. It stops for a wall at the stop line, which this puts up and takes down.
class StopBlocker : public Component {
public:
    Ref<Object> CollinderN;  ///< The wall.
    int CollName = 0;        ///< The TrafficLane.

private:
    void onStart() override { repeat("Corout", 0.1f, 0.3f, &StopBlocker::Corout); }
    virtual void Corout() = 0;
};

/// At a general light.
class AiCarStopCollUp : public StopBlocker {
public:
    Ref<TrafficLight> imtS;

private:
    void Corout() override;
};
/// At the two simultaneous lights.
using AiCarStopCollUp2 = AiCarStopCollUp;
using AiCarStopCollUp3 = AiCarStopCollUp;

/// At either light of a T-junction.
class AiCarStopCollUp3Way4_2 : public StopBlocker {
public:
    Ref<TrafficLight> imtS;

private:
    void Corout() override;
};

/// Holds a right turn while pedestrians walk.
class AiCarStopColl : public StopBlocker {
public:
    Ref<Object> WalkSignDown;  ///< Their wait lamp.

private:
    void Corout() override;
};

}  // namespace kb
