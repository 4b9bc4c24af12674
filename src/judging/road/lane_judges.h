#pragma once

#include "judging/road/scene_juhang.h"

namespace kb {

/// A strip along one lane. From the order in which the car enters and leaves the strips it judges each change of lane.
class CharoChange : public RoadJudge {
public:
    int CharoColl = 0;  ///< The lane, counted from the left.

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    bool judged() const { return imt4->CRvarOut != 0 && imt4->GvarOut != RoadProgress::kUTurning; }
    void judgeSignal(bool toRight);

    /// Has the signal been left on?
    void CharoC();
    /// Has the car crossed two lanes at once?
    void DoubleCk();
    /// The U-turn is over.
    void Uturn() { imt4->GvarOut = 0; }

    /// Seconds in lane after which the next change is a separate one.
    static constexpr float kSettlingTime = 4;

    float mytimer62 = kSettlingTime;
};

/// The end of the underpass, where the car counts as settled in lane 2.
class UnderTunnelFreezone : public RoadJudge {
    void onTriggerExit(Collider& other) override;
};

}  // namespace kb
