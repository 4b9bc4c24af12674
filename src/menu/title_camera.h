#pragma once

#include "engine/scene/object.h"

namespace kb {

/// The title camera: it flies from way-point to way-point, with a fade at each, and shows the licences earned.
class cameraMoveTest : public Component {
public:
    List<Ref<Object>> ToCamera;  ///< Visited in order, round and round.
    /// Seconds. Each frame covers (time on this leg) / LerpTime of the way that is left, so a leg is far shorter.
    float LerpTime = 100;
    Ref<Object> FadeShowAni;
    Ref<Object> Driverlicense1;  ///< The course test's badge.
    Ref<Object> Driverlicense2;  ///< The road test's.

    /// Heads for the first way-point, and shortly starts a further flight; two at once double the pace.
    void startCouR();
    void stopFlight() { stopRoutines(kFlight); }

private:
    static constexpr std::string_view kFlight = "UpdateMove";

    void onEnable() override;
    void onFrame() override;
    void StartCoInvo() { startRoutine(UpdateMove(), kFlight); }
    Routine UpdateMove();
    void CamFade();

    int i = 0;  ///< The way-point being flown to.
    float currentLerptime = 0;
    bool SWvar = false;  ///< An arrival fade is showing.
};

}  // namespace kb
