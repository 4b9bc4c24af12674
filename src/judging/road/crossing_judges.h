#pragma once

// The judges of a signalled crossing. A lane's code is its arm's digit and then its own, counted from the left: the
// general arms 1 and 3 have four lanes in, the simultaneous arms 2 and 4 have three, and each arm has three lanes out.

#include "judging/road/scene_juhang.h"
#include "judging/signals/signal.h"

namespace kb {

/// Lies across a stop line, an exit lane, or the far side of an arm, and reads a pedestrian signal or none.
class StopLineJudge : public RoadJudge {
public:
    int InColl = 0;                      ///< An entry lane; or on the far side the arm, 1 to 4.
    int OutColl = 0;                     ///< An exit lane.
    Ref<Signal> imtS;                    ///< Unset for an exit lane.
    float StopLineY = WalkPhase::kWait;  ///< The phase last seen.

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    virtual void judgeTurnOnRed() {}
    void judgeExit();
    void judgeFarSide();
    void WayLightChk() { imt4->Gamjum(RoadFault::TurnNotSignalled); }
};

/// The same for a vehicle light. On a right-turn lane it requires a full stop before a turn on red.
class LightJudge : public StopLineJudge {
    void judgeTurnOnRed() override;
};

// The kinds differ only in the signal that the scene gives them.
using StopLinecolliderIlban = LightJudge;
using StopLinecolliderDongSi1 = LightJudge;
using StopLinecolliderDongSi2 = LightJudge;
using StopLinecolliderIlbanWalk = StopLineJudge;
using StopLinecolliderIlbanWalk2 = StopLineJudge;
using StopLinecolliderDongSiWalk1 = StopLineJudge;
using StopLinecolliderDongSiWalk2 = StopLineJudge;
using StopLinecolliderCrossOut = StopLineJudge;

/// Watches the speed, and the lane taken after a turn.
class StopLinecollider1 : public RoadJudge {
public:
    /// For the lanes in which that turn from that arm must not end.
    static constexpr int wrongLaneCode(int arm, int turn) {
        return turn == Instruction::Left ? 110 + armAfter(arm, turn) : 210 + arm;
    }
    static constexpr int kInTurn = 0;
    static constexpr int kOpenRoad = 100;

    int InColl = kInTurn;  ///< One of those.

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
};

/// Checks that the car leaves a crossing by the arm that the route asks for.
class CourseOutCk : public RoadJudge {
public:
    static constexpr int kTurnAround = 5;  ///< Stands for the arm at a U-turn place.

    int CollInN = 0;   ///< The arm, if this marks the way in.
    int CollOutN = 0;  ///< The arm, if this marks the way out.

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// Disqualifies a U-turn into oncoming traffic that has green.
class UturnLinecolliderIlban_1 : public RoadJudge {
public:
    Ref<Object> C_Left;   ///< The general light's left arrow.
    Ref<Object> H_Green;  ///< Its green.

private:
    void onTriggerEnter(Collider& other) override;
    void UturnGam() { imt4->Gamjum(RoadFault::RanTheSignal); }
};

}  // namespace kb
