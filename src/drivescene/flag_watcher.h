#pragma once

#include "drivescene/gear_swich.h"

namespace kb {

/// Tells when one of the cockpit's flags changes, whoever changed it. It is how a buckle, a ratchet or a door is heard.
class FlagWatcher : public Component {
public:
    Event<bool> onChange;

    FlagWatcher(GearSwich& hub, int CockpitState::*flag) : hub_(hub), flag_(flag), last_(hub.*flag) {}

private:
    void onAfterFrame() override {
        const int now = *hub_.*flag_;
        if (std::exchange(last_, now) != now) onChange.raise(now != 0);
    }

    Ref<GearSwich> hub_;
    int CockpitState::*flag_;
    int last_;
};

}  // namespace kb
