#pragma once

#include "engine/render/mesh_renderer.h"
#include "judging/road/scene_juhang.h"
#include "judging/signals/signal.h"

namespace kb {

/// The values of a penalty line's `CollName`.
namespace PenaltyLine {
enum Code : int {
    SchoolZone = 30,
    Crossing = 40,
    WrongStreet = 41,
    Finish = 153,
    StopLine = 222,
    LaneLine = 555,
    RoadEdge = 666,
    UTurn = 701,
    WrongUTurn = 703,
    SolidLine = 888,
    CentreLine = 999,
    Waiting = 1000,
};
}  // namespace PenaltyLine

/// A line or zone that marks a fault or gives a hint when the car touches it.
class GamjumLinecollider : public RoadJudge {
public:
    int CollName = 0;  ///< A PenaltyLine.

protected:
    virtual void entered(const Collider& other);
    virtual void left(const Collider& other);

private:
    virtual bool heeds(const Collider& /*other*/) const { return true; }
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void WayLightChk2();

    float mytimer5 = 5;  ///< Seconds until straddling a lane line is marked.
    float mytimer6 = 5;  ///< Seconds until waiting in gear is marked.
};

/// The same for the last stretch. It heeds only a candidate, and announces the finish.
class GamjumLinecolliderEnd : public GamjumLinecollider {
public:
    Ref<Object> EndJucha;  ///< Marks where to park.

private:
    bool heeds(const Collider& other) const override { return isCandidate(other); }
    void entered(const Collider& other) override;
    void left(const Collider& other) override;
};

/// The stretch before a stop line: a car that stops there must wait in neutral with the brake on, and go on green.
class StopCheck : public RoadJudge {
public:
    /// The values of `CollName2`: which phase the car must not sit through.
    enum TimedPhase : int { kUnused = 1, kLeftArrow = 2, kGreen = 3 };

    struct Kind {
        float patience;  ///< Seconds.
        bool needsNeutral;
        bool grantsTurnOnRed;
        bool candidateOnly = false;
    };

    int CollName = PenaltyLine::Waiting;  ///< With any other value it does nothing.
    int CollName2 = 0;
    Ref<Signal> imtS;
    Ref<MeshRenderer> UpC;  ///< Instead: a light that shows its phase by its texture's offset.

    explicit StopCheck(const Kind& kind) : kind_(kind), mytimer20(kind.patience) {}

private:
    bool heeds(const Collider& other) const;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    bool showsTimedPhase() const;

    Kind kind_;
    float mytimer6 = 5;  ///< Seconds until waiting in gear is marked.
    float mytimer20;     ///< Seconds until sitting through the phase is marked.
};

namespace stop_checks {
inline constexpr StopCheck::Kind GamjumLinecollider1{20, true, false, true};
inline constexpr StopCheck::Kind GamjumLinecolliderNChk1{30, true, true};   ///< At the general light.
inline constexpr StopCheck::Kind GamjumLinecolliderNChk2{30, true, true};   ///< At the first simultaneous light.
inline constexpr StopCheck::Kind GamjumLinecolliderNChk3{30, false, true};  ///< At the second.
}  // namespace stop_checks

}  // namespace kb
